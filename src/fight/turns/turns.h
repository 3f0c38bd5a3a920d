// The object types of the fight's turns. Each class is private to its own file.
#pragma once

#include "runtime/objects/object_type.h"

namespace mossgloom {

// Lets other code name a turn by its object type without seeing its class. turn_test shows the
// pattern: the class sits in an unnamed namespace, and a function outside that namespace returns
// its Type(). A turn added here therefore needs a definition of the same name in its own file, or
// code that calls it will not link.
const ObjectType& battle_turn_0_type();
const ObjectType& battle_turn_1_type();
const ObjectType& battle_turn_2_type();
const ObjectType& battle_turn_3_type();
const ObjectType& battle_turn_4_type();
const ObjectType& battle_turn_5_type();
const ObjectType& battle_turn_6_type();
const ObjectType& battle_turn_7_type();
const ObjectType& battle_turn_8_type();
const ObjectType& battle_turn_9_type();
const ObjectType& battle_turn_10_type();
const ObjectType& battle_turn_11_type();
const ObjectType& battle_turn_12_type();
const ObjectType& battle_turn_13_type();
const ObjectType& battle_turn_14_type();
const ObjectType& battle_turn_15_type();
const ObjectType& battle_turn_16_type();
const ObjectType& battle_turn_17_type();
const ObjectType& battle_turn_18_type();
const ObjectType& battle_turn_19_type();
const ObjectType& battle_turn_20_type();
const ObjectType& battle_turn_21_type();
const ObjectType& battle_turn_80_type();
const ObjectType& turn_test_type();

}  // namespace mossgloom
