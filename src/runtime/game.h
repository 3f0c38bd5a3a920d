// One run of the game, from its start to its end or restart. It owns everything that changes.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "runtime/host.h"
#include "runtime/objects/instance_list.h"

namespace mossgloom {

struct Placement;

/// Game code reaches this through the runtime's functions (Room_Goto, Instance_Create, ...).
class Game {
 public:
  /// Becomes the current game.
  explicit Game(Host& owner);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  /// Makes the first room, and runs the game-start and room-start events.
  void Start();
  /// A frame, in its three stages.
  void Update();
  void Draw();
  void FinishFrame();
  /// Runs the game-end events and cleans every instance up.
  void End();

  Host& host;
  std::unordered_map<const void*, std::shared_ptr<void>> services;
  InstanceList instances;
  RoomId room{0};
  RoomId next_room = kNoRoom;
  bool room_persistent = false;
  bool restart_wanted = false;
  bool draw_events = true;
  double speed = 60;

 private:
  void RunInputEvents();
  void RunContactEvents();
  void LeaveRoom();
  void FillRoom();
  void Place(const Placement& placement);

  std::map<RoomId, InstanceList::Owned> _kept_rooms;
};

Game& CurrentGame();

}  // namespace mossgloom
