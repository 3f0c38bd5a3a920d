/*
 * Runs the rooms of one game and the order of events in them. Start fills the first room; from
 * then on Update moves the instances, Draw shows them, and FinishFrame sweeps the list and carries
 * out a room change. A change is only noted in next_room until then, so no event sees its room
 * replaced halfway through a frame. A persistent room is set aside when left and restored on
 * return, while others are filled again from their placements.
 */
#include "runtime/game.h"

#include <utility>

#include "runtime/assets/assets.h"
#include "runtime/collision.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/screen.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/room.h"
#include "runtime/service.h"
#include "runtime/view.h"

namespace mossgloom {
namespace {

Game* current_game = nullptr;  // the program's only mutable static

}  // namespace

Game& CurrentGame() {
  if (!current_game) Fatal("No game is running.");
  return *current_game;
}

// The first request for a key makes an empty slot. Slots belong to the game, so a new game starts
// without the services of the last.
std::shared_ptr<void>& ServiceSlot(const void* key) { return CurrentGame().services[key]; }

Game::Game(Host& owner) : host(owner) { current_game = this; }

// The pointer is cleared before the members are destroyed, so their destructors must not call
// CurrentGame(). The old game must also be gone before another is made, or this would clear the
// new one's pointer.
Game::~Game() { current_game = nullptr; }

void Game::Start() {
  FillRoom();
  instances.ForEach([](Instance& it) { it.OnGameStart(); });
  instances.ForEach([](Instance& it) { it.OnRoomStart(); });
  FinishFrame();
}

void Game::Update() {
  instances.ForEach([](Instance& it) { it.previous_position = it.Position(); });
  instances.ForEach([](Instance& it) { it.OnBeginStep(); });
  instances.ForEach([](Instance& it) { it.CountTimersDown(); });
  // A pass of its own: a timer that is set while others fire is not counted down until the next
  // frame.
  instances.ForEach([](Instance& it) { it.FireTimers(); });
  RunInputEvents();
  instances.ForEach([](Instance& it) { it.OnStep(); });
  instances.ForEach([](Instance& it) { it.Move(); });
  // Runs once every instance has moved, so that contacts are not tested against a mixture of old
  // and new positions.
  RunContactEvents();
  instances.ForEach([](Instance& it) { it.OnEndStep(); });
  instances.ForEach([](Instance& it) { it.Animate(); });
  CurrentView().Follow();
}

void Game::RunInputEvents() {
  for (int key = 0; key < kKeyCount; ++key) {
    if (host.input.Key(key).IsPressed())
      instances.ForEach([=](Instance& it) { it.OnKeyPress(key); });
  }
  for (const Vec2 tap : host.input.Taps()) {
    const Vec2 position = Screen_WindowToRoom(tap);
    instances.ForEach([=](Instance& it) { it.OnTap(position); });
  }
}

void Game::RunContactEvents() {
  const Rect room_area = Rect::Of(Room_Size());
  instances.ForEach([&](Instance& it) {
    if (Collision_IsOutside(it, room_area)) it.OnOutsideRoom();
    if (!it.collides_with) return;
    for (Instance& other : Instance_All(*it.collides_with)) {
      // Existence is tested anew for each pair, because an earlier event may have ended the
      // instance. Only the side whose collides_with names the other gets the event.
      if (it.Exists() && &other != &it && Collision_Overlap(it, other)) it.OnCollision(other);
    }
  });
}

void Game::Draw() {
  const InstanceList::Layers& layers = instances.SortIntoLayers();
  const auto run = [&](void (Instance::*event)()) {
    for (const auto& [depth, layer] : layers) {
      for (Instance* instance : layer) {
        // Asked again for each event, since an earlier one may have hidden or ended the instance.
        if (instance->visible && instance->Exists()) (instance->*event)();
      }
    }
  };
  Canvas& canvas = *host.canvas;
  Screen& screen = CurrentScreen();

  canvas.state = {};
  canvas.Clear(kWindowSurface, Pixel::Of(kBlack, 1));
  canvas.Clear(screen.game_image.Id(), Pixel::Of(kBlack, 1));
  run(&Instance::OnPreDraw);

  canvas.state = {.target = screen.game_image.Id(), .transform = CurrentView().RoomToScreen()};
  Draw_Sprite(host.assets.rooms[room].background, 0, 0);
  run(&Instance::OnDrawBegin);
  run(&Instance::OnDraw);

  canvas.state = {};
  // Comes before the GUI state is set, because showing the image updates gui_to_window. When it is
  // off, the mapping set last stays in force.
  if (screen.shows_game_image) screen.ShowGameImage();
  run(&Instance::OnPostDraw);

  canvas.state = {.transform = screen.gui_to_window};
  run(&Instance::OnDrawGui);
  canvas.FlushWindow();
}

void Game::FinishFrame() {
  instances.Sweep();
  // A wanted restart takes precedence: the room is neither left nor filled.
  if (next_room == kNoRoom || restart_wanted) return;
  LeaveRoom();
  room = std::exchange(next_room, kNoRoom);
  // Looked up after LeaveRoom, so that a persistent room that leads to itself finds the instances
  // it has just stored.
  auto kept = _kept_rooms.extract(room);
  room_persistent = !kept.empty();
  if (kept) {
    instances.Restore(std::move(kept.mapped()));
  } else {
    FillRoom();
  }
  instances.ForEach([](Instance& it) { it.OnRoomStart(); });
}

void Game::LeaveRoom() {
  if (room_persistent) {
    _kept_rooms[room] = instances.TakeRoom();
    return;
  }
  instances.ForEach([](Instance& it) {
    if (!it.persistent) it.End(false);
  });
  instances.TakeRoom();
}

void Game::FillRoom() {
  for (const Placement& placement : host.assets.rooms[room].instances) Place(placement);
}

void Game::Place(const Placement& placement) {
  const ObjectType* type = Object_Find(placement.object);
  if (!type) Fatal("{0} holds the unknown object \"{1}\".", Room_Name(room), placement.object);
  Instance& instance = instances.Add(*type, placement.position, 0);
  instance.image.scale_x = placement.scale.x;
  instance.image.scale_y = placement.scale.y;
  instance.image.angle = placement.angle;
  // The creation event already sees position, scale and angle. The settings follow it, and so
  // override the values it assigned.
  instance.OnCreate();

  for (const auto& [name, value] : placement.settings) {
    const Field* field = type->FindField(name);
    const auto* text = std::get_if<std::string>(&value);
    // Text needs a text setter and a number a numeric one; an unknown name or the wrong kind ends
    // in the error below.
    if (field && text && field->set_text) {
      field->set_text(instance, *text);
    } else if (field && !text && field->set) {
      field->set(instance, std::get<double>(value));
    } else {
      Fatal("{0} gives {1} the bad setting \"{2}\".", Room_Name(room), type->name, name);
    }
  }
}

void Game::End() {
  instances.ForEach([](Instance& it) { it.OnGameEnd(); });
  // Brings back the instances of rooms set aside, so that they are ended as well; they get no
  // game-end event.
  for (auto& [id, kept] : std::exchange(_kept_rooms, {})) instances.Restore(std::move(kept));
  instances.ForEach([](Instance& it) { it.End(false); });
}

}  // namespace mossgloom
