// The machine's steady clock.
#include <chrono>
#include <thread>

#include "platform/backends.h"

namespace mossgloom {
namespace {

class SteadyClock : public Clock {
 public:
  double Now() override {
    // Counted from the clock's own epoch, so only differences between two times have a meaning.
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  // For a time already past the duration is negative, and sleep_for returns without waiting.
  void SleepUntil(double time) override { std::this_thread::sleep_for(Seconds(time - Now())); }

 private:
  using Seconds = std::chrono::duration<double>;
};

}  // namespace

std::unique_ptr<Clock> MakeClock() { return std::make_unique<SteadyClock>(); }

}  // namespace mossgloom
