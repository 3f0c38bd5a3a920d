// On-screen keys for a touch screen. They press real key codes, below the virtual inputs.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

/// Any number may exist at once: they act, and show, as one. They are drawn only once touch is in
/// use (`Touch_InUse`), but they work from the start.
class mobilekey : public Instance {
  OBJECT_TYPE(mobilekey, Instance);

 public:
  void OnCreate() override;
  /// Before every step event, not in it: `world`, which reads F2 and F5, and every other instance
  /// older than this one read keys in their step, and a press made after them would be over by
  /// the next frame, so they would never see it.
  void OnBeginStep() override;
  void OnDrawGui() override;
  void OnCleanUp() override;

 private:
  bool IsInCharge() const;
};

/// Gives its room touch keys as soon as touch is in use. Place it, or create it, where the keys
/// are not needed until then.
class mobilekey_on_touch : public Instance {
  OBJECT_TYPE(mobilekey_on_touch, Instance);

 public:
  void OnBeginStep() override;
};

/// Releases every key that the touch keys hold. A finger that is still on a box must be lifted
/// before it presses again.
void MobileKey_ReleaseAll();

}  // namespace mossgloom
