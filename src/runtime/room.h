// Rooms: which one this is, and going to another.
#pragma once

#include <string_view>

#include "runtime/asset_ids.h"
#include "runtime/geometry.h"

namespace mossgloom {

RoomId Room_Current();
Size Room_Size();
bool Room_Exists(RoomId room);
/// kNoRoom when no room has the name.
RoomId Room_Find(std::string_view name);
std::string_view Room_Name(RoomId room);

/// The room changes when the frame ends; the last request counts.
void Room_Goto(RoomId room);
void Room_GotoNext();
/// Whether the current room keeps its instances when it is left, and has them back on return.
void Room_SetPersistent(bool persistent);

}  // namespace mossgloom
