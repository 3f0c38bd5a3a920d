// The one place where the folders meet: object types are registered and upward links connected.
#pragma once

namespace mossgloom {

/// Readies a new game, before its first room is made. This is what a Host is given.
void SetUpGame();

// One for each folder: what it offers to rooms, and to the folders below it.
void WireCore();
void WireText();
void WireBattle();
void WireFight();
void WireOverworld();

}  // namespace mossgloom
