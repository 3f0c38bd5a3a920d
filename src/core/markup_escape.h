// Putting names and numbers into markup, so that they are typed as they stand.
#pragma once

#include <string>
#include <string_view>

namespace mossgloom {

/// Markup that types exactly this text.
std::string Markup_Escape(std::string_view text);
/// A command's argument, backticks included, whose value is exactly this text.
std::string Markup_Quote(std::string_view text);

/// A {define} command after which {insert macro} types exactly this text or number.
std::string Markup_Define(std::string_view macro, std::string_view text);
std::string Markup_Define(std::string_view macro, double number);

}  // namespace mossgloom
