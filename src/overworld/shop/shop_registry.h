// The game's shops, by number, and the way into and out of them.
#pragma once

#include "runtime/objects/object_type.h"

namespace mossgloom {

struct ShopRecord {
  const ObjectType* host = nullptr;  ///< a child of shop_host
  SpriteId background = kNoSprite;
  SoundId bgm = kNoSound;
  bool pause_bgm = true;  ///< only kept
  bool quick = false;     ///< only kept
};

void Shop_Init();
bool Shop_Uninit();
/// Defines this game's shops.
void Shop_Custom();

/// Replaces the whole of an earlier record. False for a negative id.
bool Shop_Set(int id, const ShopRecord& record);
bool Shop_IsExists(int id);
// Null, kNoSprite and kNoSound for a shop that does not exist.
const ObjectType* Shop_GetHost(int id);
SpriteId Shop_GetBackground(int id);
SoundId Shop_GetBGM(int id);

/// Goes to the shop room, and keeps the current one for the way back. False for an unknown shop.
bool Shop_Start(int id);
/// The shop that was last started, or 0.
int Shop_GetCurrent();
/// Fades back into the room from which the shop was entered.
void Shop_End();

}  // namespace mossgloom
