#include "battle/bullets/battle_bullet_bone.h"

#include "battle/battle_flow.h"
#include "core/asset_names.h"

namespace mossgloom {
namespace {

constexpr double kEndsLength = 10, kSpriteLength = 14;
constexpr int kTurnOfOtherBones = 18;
constexpr Vec2 kParkingPlace{99999, 99999};

}  // namespace

void battle_bullet_bone::OnStep() {
  Base::OnStep();
  if (Near(shanchu, 1)) SetPosition(kParkingPlace);
}

void battle_bullet_bone::OnOutsideRoom() {
  // Until it has its shape, there is no telling whether it reaches into the room.
  if (image.sprite != kNoSprite) Base::OnOutsideRoom();
}

void battle_bullet_bone::OnDraw() {
  image.sprite = point ? spr_bone_2 : spr_bone;
  if (Battle_GetTurnNumber() == kTurnOfOtherBones) image.sprite = spr_bone_1;
  image.scale_x = (length + kEndsLength) / kSpriteLength;
  image.alpha = alpha;
  Base::OnDraw();
}

void battle_bullet_bone::OnHit(battle_soul& /*soul*/) {
  if (Near(alpha, 1)) ApplyKarma();
}

}  // namespace mossgloom
