/*
 * Answers questions about rooms from the current assets and game state, and records a requested
 * room change without carrying it out.
 */
#include "runtime/room.h"

#include "runtime/assets/assets.h"
#include "runtime/game.h"
#include "runtime/messages.h"

namespace mossgloom {

RoomId Room_Current() { return CurrentGame().room; }
Size Room_Size() { return CurrentAssets().rooms[Room_Current()].size; }
bool Room_Exists(RoomId room) { return CurrentAssets().rooms.Has(room); }
RoomId Room_Find(std::string_view name) { return CurrentAssets().rooms.Find(name); }
std::string_view Room_Name(RoomId room) { return CurrentAssets().rooms.Name(room); }

void Room_Goto(RoomId room) {
  if (!Room_Exists(room)) Fatal("There is no room {0}.", static_cast<int>(room));
  CurrentGame().next_room = room;
}

// The next room is simply the next id. Where no room has that id, the check in Room_Goto ends in
// Fatal.
void Room_GotoNext() { Room_Goto(RoomId{Room_Current() + 1}); }
void Room_SetPersistent(bool persistent) { CurrentGame().room_persistent = persistent; }

}  // namespace mossgloom
