// One run of the headless game as the player has it: it presses keys and looks, and nothing else.
#pragma once

#include <span>

#include "battle/battle_api.h"
#include "battle/souls/battle_soul_blue.h"
#include "support/key_script.h"

namespace mossgloom {

enum class Scene { Splash, Title, Fight, EndScreen, GameOver, Other };

struct SoulSight {
  Vec2 position{};
  bool steered = false;
  bool falls = false;  ///< it is blue; the rest is only for that one
  double gravity = 0, fall_speed = 0;
  JumpState jump = JumpState::Standing;
  bool has_air_jump = false;
};

/// What there is to see between two frames.
struct Sight {
  Scene scene = Scene::Other;
  BattleState state = BattleState::NotStarted;
  BattleMenu menu = BattleMenu::None;
  BattleButton button = BattleButton::Fight;
  int turn_number = 0;
  int turn_frame = 0;
  bool speech = false;
  int items = 0;
  int hp = 0;
  int hp_lost = 0;   ///< since the run began, whatever was healed
  bool hit = false;  ///< in the last frame; the next one takes the HP for it
  SoulSight soul{};
};

/// Starts at the splash. All of it is rewound by a Snapshot.
class Run {
 public:
  explicit Run(std::uint32_t seed);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  /// One frame with these keys down.
  void Play(Keys keys);
  void Play(std::span<const Keys> frames);
  Sight Look() const;

 private:
  struct State;
  State* _state;  ///< in the game's memory
};

}  // namespace mossgloom
