// Shakes one variable of an instance around its value, and then goes away.
#pragma once

#include <string>

#include "core/screen/shake.h"
#include "runtime/objects/handle.h"

namespace mossgloom {

class shaker : public Instance {
  OBJECT_TYPE(shaker, Instance, FIELD(shake_distance));

 public:
  void OnStep() override;

  ObjectRef target;  ///< an object type gets one shaker for each of its instances
  std::string var_name;
  double shake_distance = 0;
  double shake_speed = 0;
  bool shake_random = false;
  double shake_decrease = 1;
  double delay = 0;

 private:
  void SpreadOverInstances();
  /// Finds the variable and takes its value as the base; false when there is none.
  bool Attach();

  const Field* _field = nullptr;
  double _shake_base = 0;
  Shake _shake;
};

struct ShakeArgs {
  double distance = 0;
  double speed = 0;
  bool random = false;
  double decrease = 1;
  double delay = 0;
};

shaker& Shake_Create(const ObjectRef& target, const std::string& var_name, const ShakeArgs& args);

}  // namespace mossgloom
