/*
 * Answers a chosen name by folding its case and looking for it in a table, with a plain question
 * for names that are not listed.
 */
#include "overworld/title/special_names.h"

#include <utility>

namespace mossgloom {
namespace {

constexpr bool kRefused = false;

constexpr NameAnswer kBrandAnswer{"Ooh, free publicity!&Are you on my payroll?!"};

// Keys must be in lower case and no longer than the naming screen allows, or they never match.
constexpr std::pair<std::string_view, NameAnswer> kSpecialNames[] = {
    {"aaaaaa", {"Ran out of ideas at A?"}},
    {"ostrin", {"P-p-please, any but that.", kRefused}},
    {"ostri", {"Well... if you must."}},
    {"belmar", {"Certainly not.", kRefused}},
    {"quenda", {"A borrowed coat never fits,&dear. Go and&sew your own.", kRefused}},
    {"corvel", {"...", kRefused}},
    {"thimbo", {"Too slow, sprout!&I had that one first.", kRefused}},
    {"tolv", {"mine.", kRefused}},
    {"gorvik", {"HA! A NAME WITH ROOTS!"}},
    {"saphel", {"Thief! Go dig up your own!", kRefused}},
    {"nvk", kBrandAnswer},
    {"nivka", kBrandAnswer},
    {"nivk", kBrandAnswer},
    {"wenda", {"The moss knows it is true."}},
};

}  // namespace

NameAnswer AnswerToName(std::string name) {
  for (char& letter : name) {
    // Changes ASCII capitals only.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  for (const auto& [special, answer] : kSpecialNames) {
    // Compares whole names, so ostri is allowed although ostrin is refused. The title views a
    // string literal and outlives this call.
    if (special == name) return answer;
  }
  return {"Is this name correct?"};
}

}  // namespace mossgloom
