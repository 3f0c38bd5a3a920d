/*
 * Turns the keys of a run into text and back, and plays them into a window. One table of bit,
 * letter and key code serves all three, so Format and Parse agree on the letters and their order.
 * Format joins equal neighbouring frames into one word, which Parse expands again.
 */
#include "support/key_script.h"

#include <algorithm>
#include <sstream>

#include "support/test_game.h"

namespace mossgloom {
namespace {

struct NamedKey {
  Keys bit;
  char letter;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {kUpKey, 'U', kKeyUp},       {kDownKey, 'D', kKeyDown}, {kLeftKey, 'L', kKeyLeft},
    {kRightKey, 'R', kKeyRight}, {kConfirmKey, 'Z', 'Z'},   {kCancelKey, 'X', 'X'},
};
constexpr int kWordsInLine = 20;

}  // namespace

void HoldOnly(TestGame& game, Keys keys) { HoldOnly(game.window, game.host.input, keys); }

void HoldOnly(HeadlessWindow& window, const InputDevices& input, Keys keys) {
  for (const NamedKey& key : kNamedKeys) {
    const bool down = keys & key.bit;
    // Only changes are sent, so a key that stays down is not pressed anew.
    if (down != input.Key(key.code).IsHeld()) window.SendKey(key.code, down);
  }
}

std::string KeyScript::Format() const {
  std::string text = fmt::format("seed {0}", seed);
  int words = 0;
  for (auto from = frames.begin(); from != frames.end();) {
    const auto to = std::find_if(from, frames.end(), [&](Keys keys) { return keys != *from; });
    text += words++ % kWordsInLine == 0 ? '\n' : ' ';
    text += std::to_string(to - from);
    for (const NamedKey& key : kNamedKeys) {
      if (*from & key.bit) text += key.letter;
    }
    from = to;
  }
  return text + '\n';
}

KeyScript KeyScript::Parse(const std::string& text) {
  std::istringstream words(text);
  KeyScript script;
  std::string heading;
  if (!(words >> heading >> script.seed) || heading != "seed") Fatal("The keys name no seed.");
  // Blanks are skipped before the test, so the newline that Format ends with is not taken for a
  // word.
  while (!(words >> std::ws).eof()) {
    int count = 0;
    if (!(words >> count) || count < 1) Fatal("The keys end in an unreadable word.");
    Keys keys = kNoKeys;
    // Letters are taken in table order: "3UL" is read whole, while "3LU" leaves the U behind,
    // which then fails as the next word's number.
    for (const NamedKey& key : kNamedKeys) {
      if (words.peek() != key.letter) continue;
      words.ignore();
      keys |= key.bit;
    }
    script.frames.insert(script.frames.end(), count, keys);
  }
  return script;
}

}  // namespace mossgloom
