/*
 * Types a text out frame by frame. Each end step moves the glyphs already made, reads the keys,
 * reads markup until a character or a wait stops it, and only then settles alignment, sets who is
 * talking and applies the owner's overrides. The order matters: a key can end a pause or a delay
 * for the typing of the same step, and the overrides reach glyphs made in that step. While
 * rushing, the passes heed only a pause and the text's end.
 */
#include "text/text_typer.h"

#include "core/input.h"
#include "core/storage/flags.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"
#include "runtime/sound.h"
#include "text/heart_cursor.h"
#include "text/links.h"
#include "text/markup/markup_reader.h"
#include "text/text_tables.h"

namespace mossgloom {

text_typer& TextTyper_Add(const TextTyperArgs& args) {
  text_typer& typer = Instance_Create<text_typer>(args.x, args.y, args.depth);
  typer.text = args.text;
  return typer;
}

void text_typer::OnCreate() {
  // A typer made in mid-step has had no begin step, so without this its first end step would take
  // it for moved.
  _followed_at = Position();
  OnInitTables();
}

void text_typer::OnEndStep() {
  _voice_played = false;
  OnFollowTyper();
  for (const auto& glyph : _list_inst) {
    if (glyph) glyph->surface_target = _surface_target;
  }
  ReadInput();
  TypingStep();
  SettlePushes();
  DriveSpeakers();
  ApplyOverrides();

  // Nine degrees a step bring the wave round in 40 steps; ten phases 36 degrees apart spread over
  // one full turn.
  _time += 9;
  for (std::size_t i = 0; i < torder.size(); ++i) torder[i] = _time + 36.0 * i;
}

void text_typer::OnDraw() {
  if (!_look.gui) DrawChoiceCursor();
}

void text_typer::OnDrawGui() {
  if (_look.gui) DrawChoiceCursor();
}

void text_typer::OnCleanUp() {
  text = "";
  OnClearGlyphs();
  _face.Destroy();
}

void text_typer::Recolor(const CornerColors& colors) {
  for (const auto& glyph : _list_inst) {
    if (glyph) glyph->color_text = colors;
  }
}

void text_typer::ReadInput() {
  if (_paused && Input_IsPressed(INPUT_CONFIRM)) _paused = false;
  if (_skippable && !_paused && Input_IsPressed(INPUT_CANCEL)) {
    _skipping = true;
    // With both waits at zero, TypingStep goes on to read in this very step.
    _sleep = _char_frame_remain = 0;
  }
  if (_choice != kOff) RunChoice();
}

void text_typer::RunChoice() {
  if (Input_IsPressed(_choice == 0 ? INPUT_RIGHT : INPUT_LEFT)) {
    _choice = 1 - _choice;
    Sound_Play(snd_menu_switch);
  }
  if (!Input_IsPressed(INPUT_CONFIRM)) return;
  if (_choice_macro) _map_macro[*_choice_macro] = static_cast<double>(_choice);
  Storage_SetTempFlag("text_typer_choice", _choice);
  _choice = kOff;
  Sound_Play(snd_menu_confirm);
}

void text_typer::TypingStep() {
  if (text.IsFinished() || _paused) return;
  if (_sleep > 0) {
    --_sleep;
  } else if (_char_frame_remain > 0) {
    --_char_frame_remain;
  } else {
    // At _speed 2 a character is followed by two steps that only count down, so one appears every
    // third step. Rushing repeats the pass until a pause or the end.
    do {
      TypePass();
    } while (IsRushing() && MayRead());
  }
}

void text_typer::TypePass() {
  while (MayRead()) {
    MarkupItem item = Markup_Read(text, _map_macro);
    if (auto* command = std::get_if<MarkupCommand>(&item)) {
      _list_cmd = std::move(*command);
      OnRunCommand();
    } else if (std::holds_alternative<MarkupLineBreak>(item)) {
      OnNewLine();
    } else if (const auto* character = std::get_if<MarkupCharacter>(&item)) {
      const bool is_free = _skip_space && IsMarkupSpace(character->code) && !character->escaped;
      _char = is_free ? U' ' : character->code;
      OnPutGlyph();
      // A free space sets no wait, so the character after it comes in the same pass.
      if (is_free) continue;
      _char_frame_remain = _speed;
      return;
    }
  }
}

bool text_typer::MayRead() const {
  return (_sleep == 0 || IsRushing()) && !_paused && !text.IsFinished();
}

void text_typer::PlayBlip() {
  if (_voice_played || IsRushing() || _voice == kOff) return;
  const VoiceGroup& group = kVoiceGroups[_voice];
  const int last = static_cast<int>(group.size()) - 1;
  // A number beyond the group, such as 3 in a group of one sound, falls back to the random pick.
  const bool is_fixed = _voice_single != kOff && _voice_single <= last;
  const SoundId sound = group[is_fixed ? _voice_single : Random_Int(0, last)];
  if (_audio_clear) Sound_Stop(sound);
  Sound_Play(sound);
  _voice_played = true;
}

void text_typer::DriveSpeakers() {
  const bool talking = _sleep == 0 && !_paused && !text.IsFinished();
  if (_face) {
    _face->gui = _look.gui;
    _face->depth = depth;
    _face->talking = talking;
    _face->ChooseSprite();  // a new portrait has no end step before it is first drawn
  }
  if (_face_linked != kOff) {
    for (face& portrait : Instance_All<face>()) {
      if (portrait.face_id == _face_linked) portrait.talking = talking;
    }
  }
  if (_char_linked != kOff) Service<TextLinks>().set_char_talking(_char_linked, talking);
}

void text_typer::ApplyOverrides() {
  if (override_color_text_enabled) Recolor(override_color_text);
  if (!override_alpha_enabled) return;
  for (const auto& glyph : _list_inst) {
    if (glyph) glyph->alpha = override_alpha;
  }
}

void text_typer::DrawChoiceCursor() const {
  if (_choice != kOff) Draw_HeartCursor(Position() + _choice_spots[_choice]);
}

void text_typer::EndWithAllOthers() {
  auto_destroy = true;
  for (const text_typer& typer : Instance_All<text_typer>()) {
    // The first to run out only marks itself; the last finds all marked and destroys them
    // together, itself included.
    if (!typer.auto_destroy) return;
  }
  Instance_DestroyAll<text_typer>();
}

}  // namespace mossgloom
