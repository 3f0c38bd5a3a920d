// The in-game menu: the player's items, stats and phone.
#pragma once

#include <array>

#include "overworld/windows/ui_window.h"

namespace mossgloom {

/// Its maker takes the player's menu lock; the menu gives it back.
class ui_menu : public ui_window {
  OBJECT_TYPE(ui_menu, ui_window, FIELD(_offset), FIELD(_choice_soul), FIELD(_choice_item_soul),
              FIELD(_choice_item_operate_soul), FIELD(_choice_phone_soul), FIELD(_show_width[0]),
              FIELD(_show_width[1]), FIELD(_show_width[2]));

 public:
  enum class Page { Closing = -1, Main, Items, ItemActions, Stats, Phone };

  void OnCreate() override;
  void OnDraw() override;
  void OnCleanUp() override;

  Page _menu = Page::Main;
  bool _top = false;  ///< the player stands low in the view, and the summary is moved down

 private:
  /// The entries of the main list, each with its box on the right.
  enum Entry { kItem, kStat, kCell, kEntryCount };
  enum ItemAction { kUse, kInfo, kDrop, kItemActionCount };

  static constexpr std::array<double, kItemActionCount> kActionCursorAt{11.5, 59.5, 116.5};

  void OnOpenStep() override;
  void StepMain();
  void StepItems();
  void StepItemActions();
  void StepPhone();

  void GoTo(Page page);
  void OpenBox(Page page);
  void CloseBox();
  void Close(double slide_to);
  /// Makes way for whatever the item or the call has started.
  void CloseAfterAction();
  void BuildLabels();

  double SummaryDrop() const { return _top ? 270 : 0; }
  void DrawLeftColumn() const;
  void DrawBoxCursor() const;

  // Each `_soul` field is where the heart is drawn; it follows its choice by a tween.
  int _choice = kItem;
  double _choice_soul = 0;
  int _choice_item = 0;
  double _choice_item_soul = 0;
  int _choice_item_operate = kUse;
  double _choice_item_operate_soul = kActionCursorAt[kUse];
  int _choice_phone = 0;
  double _choice_phone_soul = 0;

  // In units of two pixels.
  double _offset = -100;                          ///< the slide of the left column
  std::array<double, kEntryCount> _show_width{};  ///< how far each entry's box has opened
};

}  // namespace mossgloom
