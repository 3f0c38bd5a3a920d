// This game's encounters. There is one: number 0, against Kestro.
#pragma once

namespace mossgloom {

void Encounter_Custom();

}  // namespace mossgloom
