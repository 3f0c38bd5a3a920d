/*
 * Queues simulated input as functions, which the next poll runs in the order they were sent.
 */
#include "platform/headless.h"

#include <utility>

#include "runtime/input/input_devices.h"

namespace mossgloom {

bool HeadlessWindow::Poll(InputDevices& input) {
  // The queue is emptied first, so events added meanwhile wait for the next poll.
  for (const auto& event : std::exchange(events, {})) event(input);
  return !closed;
}

void HeadlessWindow::SendKey(int key, bool down) {
  events.emplace_back([=](InputDevices& input) { input.SetKey(key, down); });
}

void HeadlessWindow::SendTouch(int point, bool down, Vec2 position) {
  events.emplace_back([=](InputDevices& input) { input.SetTouch(point, down, position); });
}

}  // namespace mossgloom
