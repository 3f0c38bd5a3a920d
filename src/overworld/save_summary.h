// The summary of the last save, as the title and the save window show it.
#pragma once

#include <string>

namespace mossgloom {

/// Each is markup that types its text as it stands.
struct SaveSummary {
  std::string name, lv, time, room;
};

/// Of the info storage as it is in memory.
SaveSummary SaveSummary_Get();
/// Reads the info storage anew from its file first. Without one, the summary is the empty one.
SaveSummary SaveSummary_Load();

}  // namespace mossgloom
