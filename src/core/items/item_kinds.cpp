/*
 * Gives each item kind its texts, its prices and what happens on use, and registers one object per
 * kind under an id. Inventories hold only ids, so that one object serves every copy of an item and
 * must not keep anything about a single copy. A use queues its text and, where it heals, hurts or
 * equips, also changes the player and then or in between the inventory entry at the given index.
 * Plain edibles just pass a name, an amount and a text to Food.
 */
#include "core/items/item_kinds.h"

#include "core/asset_names.h"
#include "core/items/items.h"
#include "core/links.h"
#include "core/player/player.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr char kFoodInfo[] = "* A soothing cup of tea.&* Restores 90 HP.&* Smells fragrant.";

void HealWithSound(double amount) {
  Player_Heal(amount);
  Sound_Play(snd_item_heal);
}

/// Leaves what was equipped in the new equipment's place. A damaged save may name an unknown item.
void SwapOut(Inventory& inventory, int index, const std::string& equipped) {
  // Setting "" removes the entry. If slot 2 holds the new item and "stick" was equipped, slot 2
  // becomes "stick"; if nothing was equipped, slot 2 is taken out and the later items move up by
  // one.
  inventory.Set(index, inventory.IsItemTypeValid(equipped) ? equipped : "");
}

/// Says its text, heals, and is gone.
class Food : public ItemTypeSimple {
 public:
  Food(std::string name, double amount, std::string text)
      : ItemTypeSimple(std::move(name), kFoodInfo), _amount(amount), _text(std::move(text)) {}

  void OnUse(Inventory& inventory, int index) override {
    Say(_text);
    HealWithSound(_amount);
    // Removal comes last because the index means this item only until then; afterwards it points
    // at the next one, or past the end.
    inventory.Remove(index);
  }

 private:
  double _amount;
  std::string _text;
};

struct CustomItem_Dice : Food {
  CustomItem_Dice()
      : Food("墨西哥玉米煎饼", 60,
             "* 这张圆饼脸，你猜像谁？&* 对面那位有点坐不住了。&* 你回复了60点生命") {}
};

struct CustomItem_Tea : Food {
  CustomItem_Tea()
      : Food("茶", 90,
             "* 这是杂货铺老蛤蟆的杰作。&* 暖得像那片早已凋零的金色花。&* 你回复了90点生命") {}
};

struct CustomItem_114514 : Food {
  CustomItem_114514()
      : Food("千万别用物品连续用两次会报错这是个bug", 90, "* 求求你，别再用它了。") {}
};

struct CustomItem_mexicantaco : Food {
  CustomItem_mexicantaco()
      : Food("墨西哥玉米卷", 65,
             "* 又香又脆，这玉米卷真不赖。&* 可它为什么叫墨西哥玉米卷？&* 对面那位有点坐不住了。") {
  }
};

// Shares the name, amount and text of the dice kind and differs only in its id, so a change there
// shows up here too.
struct CustomItem_mexicancorntortilla : CustomItem_Dice {};

// The amount goes into both the healing and the text, so the two can't drift apart: 45 heals 45
// and is printed as 45.
struct Burger : Food {
  Burger(std::string name, int amount)
      : Food(std::move(name), amount,
             fmt::format("* 汉堡上写着一条顾客的好评。&* 你用不着这个。&* 你回复了{0}点生命",
                         amount)) {}
};

struct CustomItem_hamburger : Burger {
  CustomItem_hamburger() : Burger("好汉堡", 45) {}
};

struct CustomItem_hamburgers : Burger {
  CustomItem_hamburgers() : Burger("棒汉堡", 40) {}
};

struct CustomItem_granules : Food {
  CustomItem_granules() : Food("友谊颗粒", 40, "* 早先一路上攒下的战利品。&* 你回复了40点生命") {}
};

struct CustomItem_noodles : Food {
  CustomItem_noodles()
      : Food("不方便面", 80, "* 难泡，没味，吃了也不长力气。&* 你回复了80点生命") {}
};

struct CustomItem_cigarette : ItemTypeSimple {
  CustomItem_cigarette() : ItemTypeSimple("烟", kFoodInfo) {}

  void OnUse(Inventory& inventory, int index) override {
    const std::string question = "* 你什么时候偷了她的烟？&";
    // The limit equals the harm, so smoking never takes the last HP: at 11 the player loses 10 and
    // keeps 1, and at 10 the other branch heals instead.
    if (Player_GetHp() > 10) {
      Say(question + "* 才抽一口，你就觉得快没命了。&* 你这才想起自己还不到年纪。");
      Sound_Play(snd_hurt);
      Player_Heal(-10);
    } else {
      Say(question + "* 你感到身体起了某种变化。&* 你回复了90点生命");
      HealWithSound(114514);
    }
    inventory.Remove(index);
  }
};

struct CustomItem_Stick : ItemTypeSimple {
  CustomItem_Stick()
      : ItemTypeSimple("Stick", "* Stick - Weapon AT 0&* Its bark is worse than&  its bite.") {
    _price_sell = 115;
    _shop_description = "Stick";
  }

  // Touches neither the inventory nor the player, so the stick stays in its slot and can be used
  // again.
  void OnUse(Inventory& /*inventory*/, int /*index*/) override {
    Say("* You threw the stick away.{sleep 20}&* Then picked it back up.");
  }
};

struct CustomItem_Bandage : ItemTypeSimple {
  CustomItem_Bandage()
      : ItemTypeSimple("Bandage",
                       "* Bandage - Heals 10 HP&* It has already been used&  several times.") {
    _price_buy = -1;  // the shop pays to be rid of it
    _price_sell = 1;
    _shop_description = "Bandage";
  }

  void OnUse(Inventory& inventory, int index) override {
    // The heal text begins with "&" by default, the same separator that stands between the lines
    // of the other texts, so it can be appended directly.
    Say("* You re-applied the bandage." + Item_GetTextHeal(10));
    HealWithSound(10);
    inventory.Remove(index);
  }
};

struct CustomItem_ToyKnife : ItemTypeSimple {
  CustomItem_ToyKnife()
      : ItemTypeSimple("Toy Knife",
                       "* Toy Knife - Weapon AT 3&* Made of plastic.&* A rarity nowadays.") {
    _price_buy = 1145;
    _shop_description = "Toyknife";
  }

  void OnUse(Inventory& inventory, int index) override {
    Say(Item_GetTextEquip(GetName()));
    // The old weapon has to be read and stored before the next line overwrites it. The other way
    // round, the slot would get the knife back and the old weapon would be lost.
    SwapOut(inventory, index, Player_GetItemWeapon());
    // This must be the id that RegisterItemKinds uses. With any other, the next SwapOut would find
    // the weapon unknown and drop it instead of returning it to the inventory.
    Player_SetItemWeapon("toy_knife");
    Player_SetAtkItem(3);
    Sound_Play(snd_item_equip);
  }
};

struct CustomItem_FadedRibbon : ItemTypeSimple {
  CustomItem_FadedRibbon()
      : ItemTypeSimple("Faded Ribbon",
                       "* Faded Ribbon - Armor DF 3&* If you're cuter,{sleep 20} monsters&"
                       "  won't hit you as hard.") {
    _shop_description = "Faded&Ribbon";
  }

  void OnUse(Inventory& inventory, int index) override {
    Say(Item_GetTextEquip(GetName()));
    // Same order as for the knife: the old armor goes into the slot before the ribbon's id
    // replaces it.
    SwapOut(inventory, index, Player_GetItemArmor());
    Player_SetItemArmor("faded_ribbon");
    Player_SetDefItem(3);
    Sound_Play(snd_item_equip);
  }
};

// Derives from ItemType directly, so INFO does nothing for it. Its _name stays empty, and the name
// must be read through GetName.
struct CustomItem_Phone_VQN : ItemType {
  std::string GetName() const override { return "Call Quenda"; }

  void OnUse(Inventory& /*inventory*/, int /*index*/) override {
    Sound_Play(snd_phone_call);
    // Only queues this line; Say then queues the second and starts the dialog, so both are waiting
    // when it begins.
    Service<CoreLinks>().dialog_add("* Dialing...");
    Say("* ...{pause}{clear}* Nobody picked up.");
  }
};

}  // namespace

// Inventories store these ids, so after a rename Normalize would drop the old id from any list
// that still has it.
void RegisterItemKinds(ItemTypeManager& kinds) {
  kinds.Register("dice", std::make_unique<CustomItem_Dice>());
  kinds.Register("stick", std::make_unique<CustomItem_Stick>());
  kinds.Register("bandage", std::make_unique<CustomItem_Bandage>());
  kinds.Register("toy_knife", std::make_unique<CustomItem_ToyKnife>());
  kinds.Register("faded_ribbon", std::make_unique<CustomItem_FadedRibbon>());
  kinds.Register("phone_vqn", std::make_unique<CustomItem_Phone_VQN>());
  kinds.Register("cigarette", std::make_unique<CustomItem_cigarette>());
  kinds.Register("tea", std::make_unique<CustomItem_Tea>());
  kinds.Register("114514", std::make_unique<CustomItem_114514>());
  kinds.Register("mexicantaco", std::make_unique<CustomItem_mexicantaco>());
  kinds.Register("mexicancorntortilla", std::make_unique<CustomItem_mexicancorntortilla>());
  kinds.Register("hamburger", std::make_unique<CustomItem_hamburger>());
  kinds.Register("hamburgers", std::make_unique<CustomItem_hamburgers>());
  kinds.Register("granules", std::make_unique<CustomItem_granules>());
  kinds.Register("noodles", std::make_unique<CustomItem_noodles>());
}

}  // namespace mossgloom
