// The lists that the menus write into the battle box.
#pragma once

namespace mossgloom {

// A choice that lies beyond its list goes back to the first entry.
void ShowTargetList();
void ShowActList();
void ShowMercyList();
/// The rows that the list is scrolled to.
void ShowItemList();

int CountMercyLines();

}  // namespace mossgloom
