#include "core/markup_escape.h"

#include "runtime/numbers.h"

namespace mossgloom {
namespace {

std::string WithBackslashes(std::string_view text, std::string_view special) {
  std::string escaped;
  for (const char byte : text) {
    if (special.find(byte) != std::string_view::npos) escaped += '\\';
    escaped += byte;
  }
  return escaped;
}

std::string Define(std::string_view macro, const std::string& argument) {
  return "{define " + Markup_Quote(macro) + " " + argument + "}";
}

}  // namespace

std::string Markup_Escape(std::string_view text) { return WithBackslashes(text, "\\{&"); }

std::string Markup_Quote(std::string_view text) { return '`' + WithBackslashes(text, "\\`") + '`'; }

// Escaped twice, since it is read twice: as an argument here, and as markup where it is inserted.
std::string Markup_Define(std::string_view macro, std::string_view text) {
  return Define(macro, Markup_Quote(Markup_Escape(text)));
}

std::string Markup_Define(std::string_view macro, double number) {
  return Define(macro, NumberToText(number));
}

}  // namespace mossgloom
