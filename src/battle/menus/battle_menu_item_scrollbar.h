// The column of dots beside the item list: one for each item, and arrows where the list goes on.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_menu_item_scrollbar : public Instance {
  OBJECT_TYPE(battle_menu_item_scrollbar, Instance, FIELD(_arrow));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;

  double _arrow = 0;  ///< how far the arrows are pushed outward

 private:
  void Pulse();
  double DotY(int entry) const;

  Timer _pulse{*this, [this] { Pulse(); }};
};

/// A loose dot that is clipped to the board, and goes when the scroll bar does.
class battle_menu_item_dot : public Instance {
  OBJECT_TYPE(battle_menu_item_dot, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;
};

}  // namespace mossgloom
