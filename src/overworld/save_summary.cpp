/*
 * Turns the info storage's flags into display texts, with defaults for a missing name or room.
 */
#include "overworld/save_summary.h"

#include <algorithm>

#include "core/markup_escape.h"
#include "core/player/player.h"
#include "core/storage/storages.h"
#include "runtime/messages.h"
#include "runtime/room.h"

namespace mossgloom {

SaveSummary SaveSummary_Get() {
  // Negative times count as 0. Minutes do not roll over into hours: 3725 seconds read 62:05.
  const int seconds = std::max(ToInt(Storage_GetInfoFlag("time")), 0);
  return {
      .name = Markup_Escape(Storage_GetInfoFlag("name", "EMPTY")),
      .lv = fmt::format("LV {0}", NumberToText(Storage_GetInfoFlag("lv"))),
      .time = fmt::format("{0}:{1:02}", seconds / 60, seconds % 60),
      .room = Markup_Escape(Player_GetRoomName(Room_Find(Storage_GetInfoFlag("room", "")))),
  };
}

SaveSummary SaveSummary_Load() {
  // Cleared first, so that no old value outlives a missing file.
  Storage_GetInfo().ClearData();
  Storage_GetInfo().LoadFromFile();
  return SaveSummary_Get();
}

}  // namespace mossgloom
