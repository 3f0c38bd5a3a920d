// The typewriter: it reads a markup text in its end step and makes a glyph for each character.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "text/face.h"
#include "text/markup/markup_text.h"
#include "text/markup/markup_value.h"
#include "text/text_single.h"

namespace mossgloom {

struct FontGroup;

/// Its owner sets `text` in the step that makes it, and destroys it unless the text has an {end}.
class text_typer : public Instance {
  OBJECT_TYPE(text_typer, Instance, FIELD(override_alpha));

 public:
  /// As a voice, a member of a voice group, a link or a choice: none.
  static constexpr int kOff = -1;

  void OnCreate() override;
  void OnBeginStep() override { _followed_at = previous_position; }
  void OnEndStep() override;
  void OnDraw() override;
  void OnDrawGui() override;
  void OnCleanUp() override;

  /// Runs the end step now, so that an instant text is laid out before its owner goes on.
  void OnTypeNow() { OnEndStep(); }
  void OnInitTables() { _map_macro = BuiltInMacros(); }
  /// Lays out `_char`, or `_char_sprite` when there is one.
  void OnPutGlyph();
  void OnNewLine();
  /// Runs `_list_cmd`.
  void OnRunCommand();
  void OnClearGlyphs();
  /// Takes the glyphs and the portrait along when it has moved or turned.
  void OnFollowTyper();
  /// Puts a glyph where its deltas say.
  void CharUpdate(text_single& glyph) const;

  /// Gives every glyph typed so far this text colour.
  void Recolor(const CornerColors& colors);
  const FontGroup& Fonts() const;
  /// Skipping or instant: everything up to the next pause is typed at once, in silence.
  bool IsRushing() const { return _skipping || _instant; }

  // For its owner.
  MarkupText text;               ///< assigned like a string; read back with `text.Utf8()`
  double width = 0, height = 0;  ///< the farthest that the pen has gone
  bool override_alpha_enabled = false;
  double override_alpha = 1;
  bool override_color_text_enabled = false;
  CornerColors override_color_text = kWhite;
  bool auto_destroy = false;        ///< its {auto_end} has run out
  std::array<double, 10> torder{};  ///< the phases of the wave effect, in degrees
  SurfaceId _surface_target = kNoSurface;
  bool _paused = false;
  std::vector<Handle<text_single>> _list_inst;  ///< in typing order; spaces have none
  double _scale_x = 1, _scale_y = 1;

  // The rest is set by its text's commands. Reading and timing:
  Macros _map_macro;
  MarkupCommand _list_cmd;
  char32_t _char = 0;
  SpriteId _char_sprite = kNoSprite;
  double _char_sprite_image = 0;
  int _speed = 0;  ///< frames to wait after each character
  int _char_frame_remain = 0;
  int _sleep = 0;
  bool _skippable = true, _skipping = false, _instant = false;
  bool _skip_space = true;  ///< spaces take no time
  Timer _auto_end{*this, [this] { EndWithAllOthers(); }};

  // The blip:
  int _voice = 0;
  int _voice_single = kOff;  ///< the member of the voice group; off picks one at random
  bool _audio_clear = true;  ///< a blip cuts off the one before it

  // The two-way choice:
  int _choice = kOff;                   ///< the selected option
  std::array<Vec2, 2> _choice_spots{};  ///< of the cursor, from the typer
  std::optional<std::string> _choice_macro;
  bool _choice_switch_direction = false, _choice_switch_sound = true;  ///< only stored

  // Who talks:
  Handle<face> _face;
  int _face_linked = kOff, _char_linked = kOff;

  // Look and layout:
  GlyphLook _look;
  int _font = 0;
  double _space_x = 0, _space_y = 0;
  double _angle = 0;
  bool _angle_follow = true, _position_follow = true;
  double _type_dir = 0;             ///< 0 horizontal, anything else vertical
  double _char_x = 0, _char_y = 0;  ///< the pen, along and across the line

 private:
  void ReadInput();
  void RunChoice();
  void TypingStep();
  /// Reads what takes no time, then one character.
  void TypePass();
  bool MayRead() const;
  void PlayBlip();
  void DriveSpeakers();
  void ApplyOverrides();
  void DrawChoiceCursor() const;
  void EndWithAllOthers();

  void MakeGlyph();
  void SetAxes(text_single& glyph) const;
  /// Notes that the glyphs so far move back; see `text_single::_push`.
  void PushGlyphs(Vec2 push);
  void SettlePushes();

  bool _voice_played = false;  ///< in this end step
  double _time = 0;            ///< the wave's clock, in degrees
  int _line = 0;
  int _order = 0;  ///< glyphs made in this line
  bool _pushed = false;
  Vec2 _followed_at;
  double _angle_previous = 0;
};

struct TextTyperArgs {
  double x = 0, y = 0;
  double depth = -1000;
  std::string text{};
};

text_typer& TextTyper_Add(const TextTyperArgs& args);

}  // namespace mossgloom
