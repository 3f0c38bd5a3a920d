// The shop screen: greeting, menu, buying, selling, talking and leaving, in a 320 × 240 area.
#pragma once

#include "overworld/shop/shop_host.h"
#include "overworld/shop/shop_registry.h"

namespace mossgloom {

class ItemType;

enum class ShopState { Greeting, Menu, Buy, Sell, Talk, Farewell, Leaving };
/// Within Buy and Sell. The last three choose like the first, under the host's remark.
enum class ShopChoice { Choosing, YesNo, Bought, GoldShort, InventoryFull };

/// A choice of the screen's text panels.
struct ShopPanels {
  bool left = true, right = true;
  bool state = true;  ///< the gold and the item count
  bool info = true;
};

class shop : public Instance {
  OBJECT_TYPE(shop, Instance, FIELD(_index), FIELD(_indexy), FIELD(_index_buy), FIELD(_index_sell));

 public:
  // The box. Its second corner is the last pixel inside it.
  static constexpr double border_x1 = 0, border_y1 = 120, border_x2 = 319, border_y2 = 239;
  static constexpr double border_width = 4;
  static constexpr double menu_divide_x = 209;
  // Margins: of a text, of a list with a heart beside it, and above both.
  static constexpr double width_text = 25, width_heart = 30, height_text = 10;
  static constexpr double state_info_y = 200;
  /// The top left of the item-info box when it is fully raised.
  static constexpr double buy_info_x = 209, buy_info_y = 40;

  enum MenuEntry { kBuy, kSell, kTalk, kExit, kMenuEntryCount };
  enum Answer { kYes, kNo };
  /// The entry after the items of the buy list, and after the topics of the talk list.
  static constexpr int kListExit = 4;
  /// The slots of the sell grid, two to a row; its Exit comes after them.
  static constexpr int kSlots = 8, kGridExit = kSlots;

  void OnCreate() override;
  void OnRoomStart() override;
  void OnStep() override;
  void OnDraw() override;

  ItemType& ItemForSale(int index) const;
  /// Whether the heart is drawn on an item of the buy list.
  bool IsHeartOnItem() const { return _state == ShopState::Buy && _index < kListExit; }

  ShopState _state = ShopState::Greeting;
  ShopChoice _choice_state = ShopChoice::Choosing;
  bool _dialog = false;  ///< a speech line is running, or has only just closed

  // Each `_pre_index` is what is chosen; the `_index` is where the heart is, a frame behind.
  int _pre_index = 0;
  double _index = 0, _indexy = 0;  ///< in the sell grid: column and row
  Answer _pre_index_buy = kYes, _pre_index_sell = kYes;
  double _index_buy = kYes, _index_sell = kYes;
  int _exit_index = 0;                 ///< the item that the buy cursor left for Exit
  double buy_info_inst_y = border_y1;  ///< the top of the item-info box

  Handle<shop_host> _host;
  std::array<std::string, shop_host::kItemCount> _item;
  SpriteId _background = kNoSprite;

  ShopPanels _refresh;  ///< the panels that are being rebuilt
  Handle<text_typer> _typer_left, _typer_right, _typer_state_0, _typer_state_1, _typer_info;

 private:
  void StepMenu();
  void StepTalk();
  void Leave();
  /// Up and down, round and round; returns the way it moved.
  int MoveInList(int entries);
  /// Whether confirm was pressed; if so, the heart stays where it was shown.
  bool TakeConfirm();
  void ReturnToMenu(MenuEntry entry);
  /// Starts a speech line unless one is set; true once it has closed.
  bool Speak(const std::string& text);
  bool TakeClosedSpeech();
  std::optional<Vec2> HeartPosition() const;

  void StepBuy();
  void SlideInfoBox();
  void StepBuyList();
  void StepBuyPrompt();

  void StartSelling();
  void StepSell();
  void StepSellGrid();
  void StepSellPrompt();
  void PutHeartOnSlot();

  Timer _leave{*this, [] { Shop_End(); }};
};

/// Enters a state: resets the cursors, ends any speech, rebuilds the panels and tells the host.
void Shop_GoState(ShopState state);
/// Runs the host's hook for a state.
void Shop_CallEvent(ShopState state);

}  // namespace mossgloom
