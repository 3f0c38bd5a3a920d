// Every maker that a turn can call.
#pragma once

#include "battle/bullets/battle_bullet_bone_3d.h"
#include "battle/bullets/battle_bullet_vorn.h"
#include "battle/bullets/battle_platform.h"
#include "battle/bullets/bone_arrow.h"
#include "battle/bullets/bone_circle.h"
#include "battle/bullets/bone_makers.h"
#include "battle/bullets/bone_walls.h"
#include "battle/bullets/scripted_bones.h"
