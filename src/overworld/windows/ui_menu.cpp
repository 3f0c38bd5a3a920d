/*
 * Runs the in-game menu as a set of pages. OnOpenStep passes control to the current page's step
 * method, and GoTo changes the page and rebuilds the labels to suit. Each main entry has a box
 * whose half width is animated: OpenBox widens it and CloseBox narrows it, both finding it by
 * _choice, which stays fixed while a box is open. Drawing puts frames on the shared surface and
 * the box's cursor on the window's own, then reveals as much as the widest box allows.
 */
#include "overworld/windows/ui_menu.h"

#include <algorithm>

#include "core/asset_names.h"
#include "core/globals.h"
#include "core/items/items.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "overworld/characters/char_player.h"
#include "overworld/cursor.h"
#include "overworld/windows/stats_sheet.h"
#include "runtime/draw/draw_scope.h"
#include "runtime/draw/draw_text.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"
#include "text/heart_cursor.h"
#include "text/ui_dialog.h"

namespace mossgloom {
namespace {

// Half of the drawn width: OnDraw doubles it to 352.
constexpr double kOpenBoxWidth = 176;
constexpr std::array<double, 3> kBoxHeights{362, 418, 270};
// Indexed by the main choice, as are the heights and _show_width, so all must keep the order of
// the entries.
constexpr std::array kBoxPages{ui_menu::Page::Items, ui_menu::Page::Stats, ui_menu::Page::Phone};
constexpr double kPhoneCursorFrames = 15;
constexpr Vec2 kStatsSheetAt{216, 84}, kExpColumnAt{384, 240};
constexpr double kStatsRightEdge = 530;  ///< 4 pixels inside the stats box
constexpr double kColumnGap = 8;         ///< as much as "AT  99 (0)" leaves before the EXP column

// Names one array element for Glide: entry 1 gives _show_width[1].
std::string BoxWidthField(int entry) { return fmt::format("_show_width[{0}]", entry); }

std::string MainList() {
  const std::string item =
      Item_GetNumber() > 0 ? "ITEM" : "{color_text `gray`}ITEM{color_text `white`}";
  // CELL comes last, so leaving it out does not shift the other entries.
  return "{space_y 1}" + item + "&STAT" + (Phone_GetNumber() > 0 ? "&CELL" : "");
}

}  // namespace

void ui_menu::OnCreate() {
  depth = -9000;
  _top = IsPlayerLowInView();
  BuildLabels();
  Sound_Play(snd_menu_switch);
  Glide(*this, "_offset", 0);
}

void ui_menu::OnCleanUp() {
  Base::OnCleanUp();
  // This class gives the lock back but does not take it in OnCreate, so whoever makes the window
  // must hold it.
  char_player::SetMoveable(&char_player::_moveable_menu, true);
}

void ui_menu::OnOpenStep() {
  switch (_menu) {
    case Page::Main: StepMain(); break;
    case Page::Items: StepItems(); break;
    case Page::ItemActions: StepItemActions(); break;
    case Page::Stats:
      if (Input_IsPressed(INPUT_CANCEL)) CloseBox();
      break;
    case Page::Phone: StepPhone(); break;
    case Page::Closing: break;
  }
}

void ui_menu::StepMain() {
  // Without phone numbers the index of CELL serves as the count of the entries before it.
  const int entries = Phone_GetNumber() > 0 ? kEntryCount : kCell;
  if (MoveChoice(_choice, entries, INPUT_UP, INPUT_DOWN)) {
    Glide(*this, "_choice_soul", _choice);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    // An empty inventory keeps the Items page shut, so its steps can count on at least one item.
    if (_choice != kItem || Item_GetNumber() > 0) OpenBox(kBoxPages.at(_choice));
  } else if (Input_IsPressed(INPUT_MENU) || Input_IsPressed(INPUT_CANCEL)) {
    Close(-100);
  }
}

void ui_menu::StepItems() {
  if (MoveChoice(_choice_item, Item_GetNumber(), INPUT_UP, INPUT_DOWN)) {
    Glide(*this, "_choice_item_soul", _choice_item);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    GoTo(Page::ItemActions);
    Sound_Play(snd_menu_confirm);
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    CloseBox();
  }
}

void ui_menu::StepItemActions() {
  if (MoveChoice(_choice_item_operate, kItemActionCount, INPUT_LEFT, INPUT_RIGHT)) {
    // The three words are not evenly spaced, so the cursor glides to a position from a table and
    // not to the index.
    Glide(*this, "_choice_item_operate_soul", kActionCursorAt.at(_choice_item_operate));
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    Inventory& items = Item_GetInventoryItems();
    switch (_choice_item_operate) {
      case kUse: items.InvokeItemUse(_choice_item); break;
      case kInfo: items.InvokeItemInfo(_choice_item); break;
      case kDrop: items.InvokeItemDrop(_choice_item); break;
    }
    CloseAfterAction();
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    // The box stays open and the chosen row is kept; only the page changes.
    GoTo(Page::Items);
  }
}

void ui_menu::StepPhone() {
  if (MoveChoice(_choice_phone, Phone_GetNumber(), INPUT_UP, INPUT_DOWN)) {
    Glide(*this, "_choice_phone_soul", _choice_phone, kPhoneCursorFrames);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    Item_GetInventoryPhones().InvokeItemUse(_choice_phone);
    CloseAfterAction();
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    CloseBox();
  }
}

void ui_menu::GoTo(Page page) {
  _menu = page;
  BuildLabels();
}

void ui_menu::OpenBox(Page page) {
  Glide(*this, BoxWidthField(_choice), kOpenBoxWidth);
  GoTo(page);
  Sound_Play(snd_menu_confirm);
}

void ui_menu::CloseBox() {
  Glide(*this, BoxWidthField(_choice), 0);
  GoTo(Page::Main);
}

void ui_menu::Close(double slide_to) {
  // With this page set, OnOpenStep ignores further keys while the menu slides away.
  _menu = Page::Closing;
  CloseIn(1);
  Glide(*this, "_offset", slide_to);
}

void ui_menu::CloseAfterAction() {
  // Must come before Close: CloseBox sets the page to Main, which would undo Closing and let keys
  // act again. It also rebuilds the list after the action, so ITEM turns gray if the last item is
  // gone.
  CloseBox();
  Close(-200);
  Sound_Play(snd_menu_confirm);
}

void ui_menu::BuildLabels() {
  ClearLabels();
  // Escaped so that characters in the name are shown and not read as markup.
  AddLabel({46, 60 + SummaryDrop()}, Markup_Escape(Player_GetName()));
  AddLabel({84, 188}, MainList());
  // The item list stays up while an action is being chosen.
  if (_menu == Page::Items || _menu == Page::ItemActions) {
    AddItemList({232, 80}, Item_GetInventoryItems());
    AddLabel({232, 360}, "USE");
    AddLabel({328, 360}, "INFO");
    AddLabel({442, 360}, "DROP");
  } else if (_menu == Page::Stats) {
    // Kills share the line of the gold, which must then end at 384 - 8 = 376, leaving 376 - 216 =
    // 160 pixels. Without them it may run on to 530, leaving 314.
    const double gold_ends = ShowsKills() ? kExpColumnAt.x - kColumnGap : kStatsRightEdge;
    AddLabel(kStatsSheetAt, StatsSheet(kTextScale, gold_ends - kStatsSheetAt.x));
    AddLabel(kExpColumnAt, ExpColumn(kTextScale, kStatsRightEdge - kExpColumnAt.x));
  } else if (_menu == Page::Phone) {
    AddItemList({232, 80}, Item_GetInventoryPhones());
  }
}

void ui_menu::OnDraw() {
  {
    const DrawScope scope(Global().surface_gui.Id());
    DrawLeftColumn();
    // All boxes are drawn, not just the chosen one, so a box that is closing is seen to shrink.
    for (int box = 0; box < kEntryCount; ++box) {
      Draw_WindowFrame(Rect::At(188, 52, 2 * _show_width.at(box), kBoxHeights.at(box)));
    }
  }
  {
    const DrawScope scope(_surface.Id());
    DrawBoxCursor();
  }
  // With the boxes shut this is 2 × 91 = 182 pixels, enough for the left column. Fully open it is
  // 2 × (91 + 176) = 534, just inside the frame's edge at 188 + 352 = 540, so the contents appear
  // as the box widens.
  const Rect shown{0, 0, 2 * (91 + std::ranges::max(_show_width)), kScreenSize.height};
  Reveal(shown, shown, {2 * _offset, 0});
}

void ui_menu::DrawLeftColumn() const {
  // An offset of -100 gives -168, which puts the 142-pixel frames wholly past the left edge.
  const double left = 2 * _offset + 32;
  Draw_WindowFrame(Rect::At(left, 52 + SummaryDrop(), 142, 110));
  Draw_WindowFrame(Rect::At(left, 168, 142, 148));
  const std::string summary = fmt::format(
      "LV  {0}\nHP  {1}/{2}\nG   {3}", NumberToText(Player_GetLv()), NumberToText(Player_GetHp()),
      NumberToText(Player_GetHpMax()), NumberToText(Player_GetGold()));
  Draw_Text(font_small, left + 14, 100 + SummaryDrop(), summary,
            {.scale_x = 2, .scale_y = 2, .line_spacing = 9});
  // Other pages leave this heart out; those with a choice to make get theirs from DrawBoxCursor.
  if (_menu == Page::Main || _menu == Page::Closing) {
    Draw_HeartCursor({left + 33, 205 + 36 * _choice_soul});
  }
}

void ui_menu::DrawBoxCursor() const {
  if (_menu == Page::Items) {
    Draw_HeartCursor({216, 98 + kRowHeight * _choice_item_soul});
  } else if (_menu == Page::ItemActions) {
    // The actions lie in one row, so only x changes, by two pixels for each unit of the glided
    // position.
    Draw_HeartCursor({194 + 2 * _choice_item_operate_soul, 377});
  } else if (_menu == Page::Phone) {
    Draw_HeartCursor({216, 98 + kRowHeight * _choice_phone_soul});
  }
}

}  // namespace mossgloom
