// On-screen keys for a touch screen. They press real key codes, below the virtual inputs.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

/// Any number may exist at once: they act, and show, as one.
class mobilekey : public Instance {
  OBJECT_TYPE(mobilekey, Instance);

 public:
  void OnCreate() override;
  /// Before every step event, so that older instances see each press too.
  void OnBeginStep() override;
  void OnDrawGui() override;
  void OnCleanUp() override;

 private:
  bool IsInCharge() const;
};

/// Gives its room touch keys as soon as the screen has ever been touched. Place it, or create it,
/// where keyboard players should not have to look at them.
class mobilekey_on_touch : public Instance {
  OBJECT_TYPE(mobilekey_on_touch, Instance);

 public:
  void OnBeginStep() override;
};

/// Releases every key that the touch keys hold. A finger that is still on a box must be lifted
/// before it presses again.
void MobileKey_ReleaseAll();

}  // namespace mossgloom
