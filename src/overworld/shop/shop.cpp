/*
 * Runs the shop screen as a state machine. OnCreate makes the current shop's host and has it greet
 * the player; after that OnStep runs the step that belongs to `_state`. Shop_GoState changes the
 * state, resets the cursors and typers, and then tells the host, while `_dialog` marks a speech
 * under way. Leave ends it all in a state that takes no more input.
 */
#include "overworld/shop/shop.h"

#include "core/anim/anim.h"
#include "core/items/items.h"
#include "core/music.h"
#include "core/screen/fader.h"
#include "overworld/cursor.h"
#include "overworld/shop/shop_panels.h"
#include "overworld/shop/shop_ui_deeperpart.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"
#include "text/heart_cursor.h"
#include "text/ui_dialog.h"

namespace mossgloom {
namespace {

constexpr int kLeaveFrames = 50;

}  // namespace

void Shop_GoState(ShopState state) {
  shop& screen = The<shop>();
  screen._state = state;
  screen._choice_state = ShopChoice::Choosing;
  screen._index = screen._index_buy = screen._index_sell = 0;
  screen.buy_info_inst_y = shop::border_y1;
  Instance_DestroyAll<shop_dialog_typer>();
  Shop_RefreshTyper();
  // OnCreate calls the greeting's event itself.
  if (state != ShopState::Greeting) Shop_CallEvent(state);
}

void Shop_CallEvent(ShopState state) {
  shop_host& host = *The<shop>()._host;
  switch (state) {
    case ShopState::Greeting: host.OnShopGreet(); break;
    case ShopState::Menu: host.OnShopMenu(); break;
    case ShopState::Buy: host.OnShopBuy(); break;
    case ShopState::Sell: host.OnShopSell(); break;
    case ShopState::Talk: host.OnShopTalk(); break;
    case ShopState::Farewell: host.OnShopExit(); break;
    case ShopState::Leaving: break;
  }
}

void shop::OnCreate() {
  depth = 97;
  const int id = Shop_GetCurrent();
  if (const ObjectType* host = Shop_GetHost(id)) {
    _host = As<shop_host>(&Instance_Create(*host, 160, 120, -100));
  }
  // The host is dereferenced without a check from here on, so a shop cannot go on without one.
  if (!_host) Fatal("Shop {0} has no host!", id);
  _item = _host->shop_item;
  _background = Shop_GetBackground(id);
  Shop_CallEvent(ShopState::Greeting);
}

void shop::OnRoomStart() {
  BGM_Play(BGM_SLOT_ROOM, Shop_GetBGM(Shop_GetCurrent()));
  Instance_Create<shop_ui_deeperpart>(0, 0, 99);
}

ItemType& shop::ItemForSale(int index) const { return *Item_GetTypeManager().Get(_item.at(index)); }

void shop::OnStep() {
  switch (_state) {
    case ShopState::Greeting:
      if (TakeClosedSpeech()) Shop_GoState(ShopState::Menu);
      break;
    case ShopState::Menu: StepMenu(); break;
    case ShopState::Buy: StepBuy(); break;
    case ShopState::Sell: StepSell(); break;
    case ShopState::Talk: StepTalk(); break;
    case ShopState::Farewell:
      if (Speak(_host->exit_text)) Leave();
      break;
    case ShopState::Leaving: break;
  }
}

void shop::StepMenu() {
  MoveInList(kMenuEntryCount);
  if (!TakeConfirm()) return;
  switch (_pre_index) {
    case kBuy: Shop_GoState(ShopState::Buy); break;
    case kSell: StartSelling(); break;
    case kTalk:
      // Shop_GoState resets `_index` but not `_pre_index`. Without this the heart would stand on
      // the first topic while the choice was still kTalk.
      _pre_index = 0;
      Shop_GoState(ShopState::Talk);
      break;
    case kExit: Shop_GoState(ShopState::Farewell); break;
  }
}

void shop::StepTalk() {
  if (_dialog) {
    // The list makes way for the speech, and is typed again once that has closed.
    _typer_left.Destroy();
    _typer_right.Destroy();
    if (TakeClosedSpeech()) Shop_RefreshTyper();
    return;
  }
  MoveInList(kListExit + 1);
  const bool confirmed = TakeConfirm();
  if (confirmed && _pre_index != kListExit) {
    _index = _pre_index;
    Shop_CallDialog(_pre_index);
  } else if (confirmed || Input_IsPressed(INPUT_CANCEL)) {
    ReturnToMenu(kTalk);
  }
}

void shop::Leave() {
  The<fader>().alpha = 0;
  Fader_Fade(kCurrentAlpha, 1, kLeaveFrames);
  BGM_Resume(BGM_SLOT_ROOM);
  BGM_SetVolume(BGM_SLOT_ROOM, 1);
  BGM_Fade(BGM_SLOT_ROOM, 0, kLeaveFrames);
  // As long as both fades, so it runs out when they end.
  _leave.Start(kLeaveFrames);
  // The speech is already taken as closed, so another frame of Farewell would start it over.
  _state = ShopState::Leaving;
}

int shop::MoveInList(int entries) {
  const int way = Input_PressedWay(INPUT_UP, INPUT_DOWN);
  if (way == 0) return 0;
  // Adding `entries` keeps the sum from going negative: up from 0 in a list of 4 gives 3.
  // `_pre_index` is the choice itself, and `_index` only glides after it for drawing.
  _pre_index = (_pre_index + way + entries) % entries;
  Glide(*this, "_index", _pre_index);
  return way;
}

bool shop::TakeConfirm() {
  if (!Input_IsPressed(INPUT_CONFIRM)) return false;
  // Stops the glide, which could otherwise go on writing to `_index` after a new state has reset
  // it.
  Anim_Destroy(*this);
  return true;
}

void shop::ReturnToMenu(MenuEntry entry) {
  Anim_Destroy(*this);
  Shop_GoState(ShopState::Menu);
  // Comes after Shop_GoState, which sets `_index` to 0.
  _index = _pre_index = entry;
}

bool shop::Speak(const std::string& text) {
  if (!_dialog) Shop_DialogStart(text);
  return TakeClosedSpeech();
}

bool shop::TakeClosedSpeech() {
  if (!_dialog || Instance_Exists<shop_dialog_typer>()) return false;
  // Cleared so that each closing is reported once.
  _dialog = false;
  return true;
}

void shop::OnDraw() {
  const Rect box{border_x1, border_y1, border_x2 + 1, border_y2 + 1};
  Draw_WindowFrame(box, border_width);
  if (_state == ShopState::Menu || _state == ShopState::Buy ||
      (_state == ShopState::Talk && !_dialog)) {
    Draw_Rect({menu_divide_x, box.top, menu_divide_x + border_width + 1, box.bottom}, kWhite);
  }
  if (const std::optional<Vec2> heart = HeartPosition()) Draw_HeartCursor(*heart, 0.5);
}

std::optional<Vec2> shop::HeartPosition() const {
  const bool asking = _choice_state == ShopChoice::YesNo;
  const double list_y = 138.5 + 20 * _index;
  if (_state == ShopState::Menu) return Vec2{233, list_y};
  if (_state == ShopState::Buy) {
    return asking ? Vec2{225, 172.5 + 17 * _index_buy} : Vec2{16, list_y};
  }
  if (_state == ShopState::Sell && _host->sold_available) {
    // Here `_index` is the column and `_indexy` the row: column 1, row 2 puts the heart at 176,
    // 178.
    return asking ? Vec2{96 + 72 * _index_sell, 189} : Vec2{16 + 160 * _index, 138 + 20 * _indexy};
  }
  if (_state == ShopState::Talk && !_dialog) return Vec2{18, list_y};
  return std::nullopt;
}

}  // namespace mossgloom
