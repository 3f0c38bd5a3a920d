/*
 * Records the virtual inputs frame by frame and plays them back by forcing the same states. The
 * recorder reseeds the random generator, keeps that seed and, on destruction, hands everything
 * over as Base64 text; the player decodes the text and sets the same seed. Both handle a frame in
 * their begin step, and both must walk its bytes in the same order: the frame rate first, then one
 * byte per input.
 */
#include "core/demo/demo_objects.h"

#include <algorithm>

#include "core/asset_names.h"
#include "core/demo/demo.h"
#include "runtime/control.h"
#include "runtime/draw/draw.h"
#include "runtime/messages.h"
#include "runtime/random.h"

namespace mossgloom {
namespace {

constexpr int kBlinkFrames = 62;
constexpr int kIconOnFrames = 46;

}  // namespace

void demo_device::OnCreate() {
  persistent = true;
  depth = -500;
}

void demo_device::OnStep() {
  // The count starts at 0 in the first step that counts, so that the first blink is as long as
  // every later one.
  const bool counting = IsRunning();
  // The tick runs from 0 to 61 and wraps, since (61 + 1) % 62 is 0. A step that doesn't count puts
  // it back to 0, which lies in the lit part of the blink.
  _icon_show_tick = counting && _icon_counting ? (_icon_show_tick + 1) % kBlinkFrames : 0;
  _icon_counting = counting;
}

bool demo_device::IconShows() const { return _icon_show_tick < kIconOnFrames; }

void demo_device::DrawIcon(SpriteId icon) const {
  if (IconShows()) {
    Draw_Sprite(icon, 320, 80, {.scale_x = 2, .scale_y = 2});
  }
}

void demo_device::DrawLabel(Vec2 at, std::string_view text, HAlign halign) {
  Draw_Text(font_demo, at.x, at.y, text, {.color = kRed, .halign = halign});
}

void demo_recorder::OnCreate() {
  Base::OnCreate();
  _data.seed = Random_Reseed();
  // The order of this list fixes which byte of a frame belongs to which input.
  for (int i = 0; i < Demo_GetInputNumber(); ++i) _data.inputs.push_back(Demo_GetInput(i));
}

void demo_recorder::OnBeginStep() {
  if (!IsRunning()) return;
  const int fps = ToInt(RoundHalfEven(Game_MeasuredFps()));
  // The rate has to fit in one byte, so 300 is stored as 255.
  _data.frames.push_back(static_cast<std::uint8_t>(std::clamp(fps, 0, 255)));
  for (const InputId input : _data.inputs) {
    _data.frames.push_back(static_cast<std::uint8_t>(Input_GetState(input)));
  }
}

void demo_recorder::OnDrawGui() {
  DrawIcon(spr_demo_recording);
  DrawLabel({320, 100}, std::to_string(_data.FrameCount()), HAlign::Centre);
}

void demo_recorder::OnDestroy() { Demo_SetData(EncodeBase64(_data.Write())); }

void demo_player::OnCreate() {
  Base::OnCreate();
  const auto bytes = DecodeBase64(Demo_GetData());
  auto data = bytes ? DemoData::Read(*bytes) : std::nullopt;
  if (!data) {
    // Empty data just means that there is nothing to play, so only text that fails to decode is
    // logged.
    if (!Demo_GetData().empty()) Log("The demo data is damaged, and is not played.");
    Destroy();
    return;
  }
  _data = std::move(*data);
  Random_SetSeed(_data.seed);
}

void demo_player::OnBeginStep() {
  if (!IsRunning()) return;
  // With two inputs a frame takes 3 bytes, so frame 4 starts at byte 12 and its states are at 13
  // and 14.
  std::size_t at = _frame_current++ * _data.FrameSize();
  _fps = _data.frames[at++];
  for (const InputId input : _data.inputs) {
    Input_SetStateOverride(input, static_cast<InputState>(_data.frames[at++]));
  }
}

void demo_player::OnDrawGui() {
  DrawIcon(spr_demo_playing);
  DrawLabel({315, 100}, std::to_string(_frame_current), HAlign::Right);
  DrawLabel({320, 100}, "/", HAlign::Centre);
  DrawLabel({325, 100}, std::to_string(_data.FrameCount()), HAlign::Left);
  DrawLabel({5, 5}, std::to_string(_fps), HAlign::Left);
}

void demo_player::OnDestroy() {
  // An override outlasts the player that set it, so without this the last played states would go
  // on hiding the real input.
  for (const InputId input : _data.inputs) Input_RemoveStateOverride(input);
}

}  // namespace mossgloom
