// The typer's pen: where each glyph goes, and how glyphs follow when the typer moves or turns.
#include <algorithm>
#include <utility>

#include "runtime/assets/assets.h"
#include "runtime/objects/instances.h"
#include "runtime/unicode.h"
#include "text/markup/markup_reader.h"
#include "text/text_tables.h"
#include "text/text_typer.h"

namespace mossgloom {

const FontGroup& text_typer::Fonts() const { return kFontGroups[_font]; }

// Centring moves the pen on by half the advance and the line's earlier glyphs back by the other
// half; right alignment leaves the pen and moves them back by all of it. Centred advances of 10
// and 20 put the first glyph at 5, then at -5 when the second arrives at 15. The push comes before
// MakeGlyph, so a new glyph is not moved by its own advance.
void text_typer::OnPutGlyph() {
  const GroupFont& member = Fonts().For(_char);
  const double own_width = _char_sprite != kNoSprite ? Sprite_Get(_char_sprite).size.width
                                                     : Font_CharWidth(member.font, _char);
  const double advance = (own_width + member.letter_spacing + _space_x) * _scale_x;

  if (_look.halign == HAlign::Centre) {
    _char_x += advance / 2;
    PushGlyphs({advance / 2, 0});
  } else if (_look.halign == HAlign::Right) {
    PushGlyphs({advance, 0});
  }
  if (!IsMarkupSpace(_char)) {
    MakeGlyph();
    PlayBlip();
  }
  if (_look.halign == HAlign::Left) _char_x += advance;
  // This is the pen, not the line's extent: a centred line of 30 gives 15, a right-aligned one 0.
  width = std::max(width, _char_x);
}

void text_typer::MakeGlyph() {
  const FontGroup& fonts = Fonts();
  const GroupFont& member = fonts.For(_char);
  text_single& glyph = Instance_Create<text_single>(x, y, depth);
  static_cast<GlyphLook&>(glyph) = _look;
  glyph.font = member.font;
  glyph.scale_x = _scale_x;
  glyph.scale_y = _scale_y;
  glyph.angle = _angle;
  glyph.surface_target = _surface_target;
  glyph.typer = *this;
  glyph.order = _order++;
  glyph._line = _line;
  glyph._deltaX = _char_x;
  glyph._deltaY = _char_y;

  if (_char_sprite != kNoSprite) {
    glyph.sprite = _char_sprite;
    glyph.sprite_image = _char_sprite_image;
    const Vec2 origin = Sprite_Get(_char_sprite).origin;
    glyph._deltaX += origin.x * _scale_x;
    glyph._deltaY += origin.y * _scale_y;
  } else {
    glyph.text = EncodeUtf8({&_char, 1});
    if (_char == U'(' || _char == U')') glyph._deltaX += fonts.bracket_shift;
    // A font 4 pixels shorter than the ASCII one, at scale 2, moves down by 4 to sit in the middle
    // of the line; drop is added unscaled.
    const double spare_height = Font_Height(fonts.ascii.font) - Font_Height(member.font);
    glyph._deltaY += spare_height / 2 * _scale_y + member.drop;
  }
  SetAxes(glyph);
  CharUpdate(glyph);
  _list_inst.emplace_back(glyph);
}

// With a line height of 20, centring lifts what is typed by 10 and moves the pen down by 10;
// bottom alignment keeps the pen at 0 and lifts by 20.
void text_typer::OnNewLine() {
  const FontGroup& fonts = Fonts();
  const double line_height =
      (Font_Height(fonts.ascii.font) + fonts.line_spacing + _space_y) * _scale_y;
  _char_x = 0;
  switch (_look.valign) {
    case VAlign::Top: _char_y += line_height; break;
    case VAlign::Centre:
      _char_y += line_height / 2;
      PushGlyphs({0, line_height / 2});
      break;
    case VAlign::Bottom:
      _char_y = 0;
      PushGlyphs({0, line_height});
      break;
  }
  _order = 0;
  height = std::max(height, _char_y);
  ++_line;
}

void text_typer::OnClearGlyphs() {
  for (const auto& glyph : _list_inst) glyph.Destroy();
  _list_inst.clear();
  _char_x = _char_y = 0;
}

// Moving every earlier glyph for each new one would make a long aligned text quadratic. The moves
// are noted on the last glyph instead, and summed up in one pass when the frame's typing is done.
void text_typer::PushGlyphs(Vec2 push) {
  if (_list_inst.empty() || !_list_inst.back()) return;
  text_single& last = *_list_inst.back();
  // At the start of a line the last glyph belongs to an earlier one, which x must not move; y
  // applies to all lines.
  if (last._line == _line) last._push.x += push.x;
  last._push.y += push.y;
  _pushed = true;
}

void text_typer::SettlePushes() {
  if (!std::exchange(_pushed, false)) return;
  Vec2 sum;
  int line = _line;
  // Walking back from the newest glyph, each takes its own push and those noted on later ones.
  // Right-aligned advances of 10, 20 and 30 note 20 on the first glyph and 30 on the second, which
  // moves them by 50 and 30. x starts afresh with each line.
  for (auto handle = _list_inst.rbegin(); handle != _list_inst.rend(); ++handle) {
    text_single* glyph = handle->Get();
    if (!glyph) continue;
    if (std::exchange(line, glyph->_line) != glyph->_line) sum.x = 0;
    sum = sum + std::exchange(glyph->_push, {});
    if (sum == Vec2{}) continue;
    glyph->_deltaX -= sum.x;
    glyph->_deltaY -= sum.y;
    CharUpdate(*glyph);
  }
}

// At _angle 0 horizontal text has its axes at 0 and -90 degrees, vertical text at -90 and -180.
void text_typer::SetAxes(text_single& glyph) const {
  const double along = _type_dir == 0 ? _angle : _angle - 90;
  glyph._xUnit = Polar(1, along);
  glyph._yUnit = Polar(1, along - 90);
}

void text_typer::CharUpdate(text_single& glyph) const {
  glyph.SetPosition(Position() + glyph._offset[0] + glyph._xUnit * glyph._deltaX +
                    glyph._yUnit * glyph._deltaY);
}

void text_typer::OnFollowTyper() {
  if (Position() == _followed_at && _angle == _angle_previous) return;
  for (const auto& glyph : _list_inst) {
    if (!glyph) continue;
    if (_angle_follow) glyph->angle = _angle;
    SetAxes(*glyph);
    if (_position_follow) CharUpdate(*glyph);
  }
  if (_face) {
    // Only the distance moved is added, so the portrait keeps its own offset and is not swung
    // round the typer when that turns.
    _face->SetPosition(_face->Position() + Position() - _followed_at);
    _face->image.angle = _angle;
  }
  _followed_at = Position();
  _angle_previous = _angle;
}

}  // namespace mossgloom
