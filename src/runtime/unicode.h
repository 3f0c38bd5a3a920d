// Between UTF-8, in which all texts are kept, and single characters.
#pragma once

#include <string>
#include <string_view>

namespace mossgloom {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
/// The characters must be valid ones, as those of DecodeUtf8 are.
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace mossgloom
