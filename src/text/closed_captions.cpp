/*
 * Shows queued captions as text typers above a common box. A caption passes from _queue to _list,
 * where its time runs down, and then to _list_destroy, where it fades before its typer is
 * destroyed. The order in OnStep matters: lines are added and expired before the heights are
 * summed, so the box is sized for the lines that stay. Animations change _up and _alpha by field
 * name over several frames, and placing and drawing use whatever values these have reached.
 */
#include "text/closed_captions.h"

#include <algorithm>
#include <utility>

#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "runtime/assets/assets.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

constexpr char kPrefix[] = "{instant true}{alpha 1}{gui true}{scale 2}{depth -200}";
constexpr double kFadeFrames = 10;

/// Starts a fade from 0 to 1 or back, in place of any that is running.
void Fade(Instance& target, const char* field, bool in, double delay) {
  Anim_Destroy(target, field);
  Anim_Create(target, field,
              {.start = in ? 0.0 : 1.0,
               .change = in ? 1.0 : -1.0,
               .duration = kFadeFrames,
               .delay = delay});
}

}  // namespace

bool CC_Add(const std::string& text, double duration) {
  The<closed_captions>().Add(text, duration);
  return true;
}

void closed_captions::OnCreate() {
  persistent = true;
  depth = -100;
}

void closed_captions::OnStep() {
  ShowQueued();
  Expire();
  double total_height = 0;
  for (const Line& line : _list) total_height += line.Height();
  Resize(total_height);
  // While the box grows, _up is the smaller and the older lines rise with it. While it shrinks,
  // the total is the smaller and the lines keep to the bottom.
  PlaceLines(std::min(total_height, _up));
  RemoveFaded();
  FadeBox();
}

void closed_captions::OnDrawGui() {
  const double alpha = _alpha_base * _alpha;
  if (alpha <= 0) return;
  const Size corner = Sprite_Get(spr_closed_captions_corner).size;
  const Rect inner{_x - _left, _y - _up, _x + _right, _y + _down};
  const Rect outer{inner.left - corner.width, inner.top - corner.height, inner.right + corner.width,
                   inner.bottom + corner.height};

  // The middle band takes the full width and the other two leave out the corners, so no
  // translucent parts overlap and darken.
  Draw_Rect({outer.left, inner.top, outer.right, inner.bottom}, _color, alpha);
  Draw_Rect({inner.left, outer.top, inner.right, inner.top}, _color, alpha);
  Draw_Rect({inner.left, inner.bottom, inner.right, outer.bottom}, _color, alpha);
  for (const Vec2 at : outer.Corners()) {
    // One corner image serves all four places, mirrored by a negative scale on the right and at
    // the bottom.
    Draw_Sprite(spr_closed_captions_corner, at.x, at.y,
                {.scale_x = at.x == outer.left ? 1.0 : -1.0,
                 .scale_y = at.y == outer.top ? 1.0 : -1.0,
                 .color = _color,
                 .alpha = alpha});
  }
}

void closed_captions::ShowQueued() {
  // The queue is emptied before the loop, so a caption added while a typer runs waits for the next
  // step and does not disturb the iteration.
  for (const Caption& caption : std::exchange(_queue, {})) {
    text_typer& typer = TextTyper_Add({.depth = 0, .text = kPrefix + caption.text + "&"});
    typer.OnTypeNow();
    typer.override_alpha_enabled = true;
    typer.override_alpha = 0;
    Fade(typer, "override_alpha", true, 5);
    _list.push_back({typer, caption.duration});
  }
}

void closed_captions::Expire() {
  for (Line& line : _list) line.time = line.typer ? std::max(line.time - 1, 0.0) : 0;
  // Only the front may leave. Of two lines added together for 60 and 20 frames, the second waits
  // at 0 until the first has gone.
  for (; !_list.empty() && _list.front().time == 0; _list.pop_front()) {
    if (const Handle<text_typer>& typer = _list.front().typer) {
      Fade(*typer, "override_alpha", false, 0);
      _list_destroy.push_back({typer, kFadeFrames});
    }
  }
}

void closed_captions::Resize(double total_height) {
  // Compared with the last target and not with _up, which is still moving, so that a running
  // animation is not restarted in each step.
  if (total_height == _up_previous) return;
  Anim_Destroy(*this, "_up");
  // It shrinks only when the lines that left have faded.
  Anim_Create(*this, "_up",
              {.tween_type = ANIM_TWEEN_CUBIC,
               .ease_type = ANIM_EASE_OUT,
               .start = _up,
               .change = total_height - _up,
               .duration = 10,
               .delay = total_height < _up_previous ? kFadeFrames : 0});
  _up_previous = total_height;
}

void closed_captions::PlaceLines(double shown_height) {
  double top = _y - shown_height;
  for (const Line& line : _list) {
    const bool is_newest = &line == &_list.back();
    // The newest line stands at the bottom at once, without waiting for the box to grow.
    if (line.typer) line.typer->SetPosition({_x - _left, is_newest ? _y - line.Height() : top});
    top += line.Height();
  }
}

void closed_captions::RemoveFaded() {
  for (Line& line : _list_destroy) {
    // The test uses the value before the decrement, so a line that starts at 10 is destroyed on
    // the eleventh pass, after its fade.
    if (line.time-- <= 0) line.typer.Destroy();
  }
  std::erase_if(_list_destroy, [](const Line& line) { return !line.typer; });
}

void closed_captions::FadeBox() {
  // Equal to "shown with lines, or hidden without": the fade starts only when the two disagree,
  // once for each change.
  if (_showed != _list.empty()) return;
  _showed = !_showed;
  Fade(*this, "_alpha", _showed, _showed ? 0 : 5);
}

}  // namespace mossgloom
