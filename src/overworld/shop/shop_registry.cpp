/*
 * Keeps the shop records in a map by number and moves the player between a shop and the room it
 * was entered from. Starting a shop stores its number and the current room in temporary flags,
 * which the current-shop query and the way out read back.
 */
#include "overworld/shop/shop_registry.h"

#include <map>

#include "core/asset_names.h"
#include "core/screen/fader.h"
#include "core/storage/flags.h"
#include "overworld/shop/shop_host_test.h"
#include "runtime/objects/instances.h"
#include "runtime/room.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

constexpr std::string_view kShopKey = "shop";
constexpr std::string_view kReturnRoomKey = "shop_room_return";

using Shops = std::map<int, ShopRecord>;

// An unknown id gives a default record, from which the getters get their null and "none" values.
ShopRecord RecordOf(int id) { return Shop_IsExists(id) ? Service<Shops>().at(id) : ShopRecord{}; }

}  // namespace

void Shop_Init() {
  // Emptied first, so a repeated call drops records added since.
  Shop_Uninit();
  Shop_Custom();
}

bool Shop_Uninit() {
  ResetService<Shops>();
  return true;
}

void Shop_Custom() {
  Shop_Set(0, {.host = &shop_host_test::Type(), .background = spr_shop_bg, .bgm = snp_2});
}

bool Shop_Set(int id, const ShopRecord& record) {
  if (id < 0) return false;
  Service<Shops>()[id] = record;
  return true;
}

bool Shop_IsExists(int id) { return Service<Shops>().contains(id); }

const ObjectType* Shop_GetHost(int id) { return RecordOf(id).host; }

SpriteId Shop_GetBackground(int id) { return RecordOf(id).background; }

SoundId Shop_GetBGM(int id) { return RecordOf(id).bgm; }

bool Shop_Start(int id) {
  if (!Shop_IsExists(id)) return false;
  // Stored before the room changes, while Room_Current is still the room to return to.
  Storage_SetTempFlag(kShopKey, id).Set(kReturnRoomKey, Room_Current());
  Room_SetPersistent(true);
  Room_Goto(room_shop);
  return true;
}

int Shop_GetCurrent() { return ToInt(Storage_GetTempFlag(kShopKey)); }

void Shop_End() {
  const RoomId room = Storage_GetTempFlag(kReturnRoomKey, kNoRoom);
  if (!Room_Exists(room)) {
    Log("The shop has no room to return to.");
    return;
  }
  Fader_FadeIn();
  Room_Goto(room);
}

}  // namespace mossgloom
