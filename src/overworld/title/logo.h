// The splash: the logo, and after half a second a hint at the key that goes on.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class logo : public Instance {
  OBJECT_TYPE(logo, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;

  bool _hint = false;

 private:
  Timer _show_hint{*this, [this] { _hint = true; }};
};

}  // namespace mossgloom
