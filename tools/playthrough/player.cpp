/*
 * Plays one game from the splash on and records its keys. The loop looks at the run, lets that
 * sight choose between dodging, the menu, speech and idling, and then looks again. Every key goes
 * through Press, which feeds the run and the script together, so the two cannot drift apart.
 */
#include "playthrough/player.h"

#include "playthrough/dodge.h"
#include "playthrough/run.h"

namespace mossgloom {
namespace {

constexpr int kHungryBelow = 50;              ///< HP
constexpr std::size_t kMostFrames = 100'000;  ///< several times a whole fight

class Player {
 public:
  explicit Player(std::uint32_t seed) : _run(seed), _script{.seed = seed} {}

  KeyScript Play() {
    BeginGame();
    while (!IsOver()) {
      const Sight sight = _run.Look();
      if (sight.state == BattleState::Turn) {
        if (!PlayTurn()) break;
      } else if (sight.state == BattleState::Menu && sight.menu == BattleMenu::Buttons) {
        Choose(sight);
      } else if (sight.speech || sight.state == BattleState::Dialog) {
        Tap({kCancelKey, kConfirmKey});
      } else {
        Press(kNoKeys);
      }
    }
    return _script;
  }

 private:
  bool IsOver() const {
    // The count is checked between actions, so the script can end somewhat longer than
    // kMostFrames.
    return _run.Look().scene != Scene::Fight || _script.frames.size() > kMostFrames;
  }

  void Press(Keys keys) {
    _run.Play(keys);
    _script.frames.push_back(keys);
  }

  // The empty frame lets go of the key; without it, the same key twice in a row would be one long
  // press.
  void Tap(std::initializer_list<Keys> taps) {
    for (const Keys keys : taps) {
      Press(keys);
      Press(kNoKeys);
    }
  }

  void Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) Press(kNoKeys);
  }

  // Gives up quietly at the frame limit; IsOver then ends Play.
  void WaitFor(Scene scene) {
    while (_run.Look().scene != scene && _script.frames.size() <= kMostFrames) Press(kNoKeys);
  }

  void BeginGame() {
    WaitFor(Scene::Splash);
    Tap({kConfirmKey});
    WaitFor(Scene::Title);
    Wait(5);
    // Begin Game, the name "A", Done, Yes.
    Tap({kConfirmKey, kConfirmKey, kUpKey, kRightKey, kRightKey, kConfirmKey, kRightKey,
         kConfirmKey});
    WaitFor(Scene::Fight);
  }

  void Choose(const Sight& sight) {
    // The first item is the cigarette, which is no food.
    const bool eats = sight.hp < kHungryBelow && sight.items > 1;
    // Moves one step per call; Play looks again and calls until the wanted button is reached.
    if (sight.button != (eats ? BattleButton::Item : BattleButton::Fight)) {
      Tap({kRightKey});
    } else if (eats) {
      Tap({kConfirmKey, kDownKey, kConfirmKey});
    } else {
      Tap({kConfirmKey, kConfirmKey});
      Wait(40);
      Tap({kConfirmKey});
    }
  }

  /// False when it found no way to the turn's end.
  bool PlayTurn() {
    for (const Keys keys : Dodge(_run)) Press(keys);
    // Read before the idle frame below, so that frame has no say in the result.
    const bool through = _run.Look().state != BattleState::Turn;
    Press(kNoKeys);
    return through;
  }

  Run _run;
  KeyScript _script;
};

}  // namespace

KeyScript FindKeys(std::uint32_t seed) { return Player(seed).Play(); }

}  // namespace mossgloom
