// The root of shopkeepers: what one sells and says. The shop screen makes it and reads it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "overworld/shop/shop_dialog.h"

namespace mossgloom {

/// Every text is markup.
class shop_host : public Instance {
  OBJECT_TYPE(shop_host, Instance);

 public:
  static constexpr int kItemCount = 4;
  static constexpr int kTopicCount = 4;

  /// Speaks the greeting or, without one, goes straight to the menu.
  virtual void OnShopGreet();
  // The screen has entered that state.
  virtual void OnShopMenu() {}
  virtual void OnShopBuy() {}
  virtual void OnShopSell() {}
  virtual void OnShopTalk() {}
  virtual void OnShopExit() {}

  SpriteId host_sprite = kNoSprite;
  std::optional<std::string> encounter_text;  ///< the greeting
  std::string menu_text;
  std::string exit_text;

  std::array<std::string, kItemCount> shop_item;  ///< item ids
  std::string buy_before_text;
  std::string buy_after_text;
  std::string buy_false_text_0;  ///< the gold is short
  std::string buy_false_text_1;  ///< the inventory is full

  bool sold_available = false;  ///< it buys the player's items
  std::string sold_false_text;

  std::string dialog_before_text;
  std::array<Handle<shop_dialog>, kTopicCount> dialog;
};

}  // namespace mossgloom
