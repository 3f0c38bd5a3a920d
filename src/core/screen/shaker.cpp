/*
 * Adds an offset from a Shake to one variable of one instance on each step, once the delay has run
 * out. The field and its resting value are looked up on the first active step and kept. With no
 * instance, distance or such variable, the shaker destroys itself.
 */
#include "core/screen/shaker.h"

#include "runtime/objects/instances.h"

namespace mossgloom {

void shaker::OnStep() {
  if (delay > 0) {
    --delay;
    return;
  }
  if (target.type) SpreadOverInstances();
  if (!target.instance || shake_distance <= 0 || (!_field && !Attach())) {
    Destroy();
    return;
  }
  _shake.Step(shake_distance, shake_speed, shake_random, shake_decrease);
  // The offset is added to the stored base, not to the present value, so offsets do not pile up.
  _field->set(*target.instance, _shake_base + _shake.Offset());
}

// The first instance becomes this shaker's own target. The others get new shakers, without a delay
// because it has already run out here.
void shaker::SpreadOverInstances() {
  for (Instance& instance : Instance_All(*target.type)) {
    if (target.type) {
      target = instance;
    } else {
      Shake_Create(instance, var_name, {shake_distance, shake_speed, shake_random, shake_decrease});
    }
  }
}

bool shaker::Attach() {
  _field = target.instance->GetType().FindField(var_name);
  if (!_field || !_field->get) {
    Log("No variable \"{0}\" to shake.", var_name);
    return false;
  }
  _shake_base = _field->get(*target.instance);
  return true;
}

shaker& Shake_Create(const ObjectRef& target, const std::string& var_name, const ShakeArgs& args) {
  auto& made = Instance_Create<shaker>();
  made.target = target;
  made.var_name = var_name;
  made.shake_distance = args.distance;
  made.shake_speed = args.speed;
  made.shake_random = args.random;
  made.shake_decrease = args.decrease;
  made.delay = args.delay;
  return made;
}

}  // namespace mossgloom
