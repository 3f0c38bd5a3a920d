/*
 * Builds the commands that decide which voice and which face go with a text. The settings are ints
 * in the typer, with kOff for none. Beside them the typer holds one portrait of its own in
 * `_face`, which {face} replaces, while {face_link} points at portraits by their `face_id`;
 * {face_emotion} reaches both.
 */
#include "runtime/objects/instances.h"
#include "text/commands/commands.h"
#include "text/text_tables.h"

namespace mossgloom {
namespace {

// The place in this list is the number that {face} takes.
constexpr std::array kFaces{&face::Type, &face_tolv::Type};
constexpr double kPortraitRoom = 58;  // before scaling

/// -1, or an index below `count`.
std::optional<int> IndexOrOff(const MarkupArgs& args, std::size_t count) {
  // A missing argument is not equal to kOff, so it goes on to Index and gives nothing.
  return args.Number(0) == text_typer::kOff ? text_typer::kOff : args.Index(0, count);
}

Command SetsIndexOrOff(int text_typer::*setting, std::size_t count) {
  return [=](text_typer& typer, const MarkupArgs& args) {
    typer.*setting = IndexOrOff(args, count).value_or(typer.*setting);
  };
}

Command Links(int text_typer::*link) {
  return [=](text_typer& typer, const MarkupArgs& args) {
    if (const auto id = args.Number(0)) typer.*link = ToInt(*id);
  };
}

Command Unlinks(int text_typer::*link) {
  return [=](text_typer& typer, const MarkupArgs&) { typer.*link = text_typer::kOff; };
}

void ShowFace(text_typer& typer, const MarkupArgs& args) {
  const auto index = IndexOrOff(args, kFaces.size());
  if (!index) return;
  // Has to be read before Destroy, or the old portrait would be forgotten.
  const bool had_one = static_cast<bool>(typer._face), wants_one = *index != text_typer::kOff;
  typer._face.Destroy();
  // The text moves only when a portrait comes or goes, not when one replaces another. At scale 2
  // the first one pushes it 116 to the right.
  if (had_one != wants_one) {
    typer.x += (wants_one ? kPortraitRoom : -kPortraitRoom) * typer._scale_x;
    typer.OnFollowTyper();
  }
  if (!wants_one) return;

  // Placed from the shifted x: at scale 1, a text at 100 moves to 158 and its portrait stands at
  // 123.
  auto& portrait = static_cast<face&>(Instance_Create(
      kFaces[*index](), typer.x - 35 * typer._scale_x, typer.y + 25 * typer._scale_y, typer.depth));
  portrait.gui = typer._look.gui;
  portrait.image.scale_x = typer._scale_x;
  portrait.image.scale_y = typer._scale_y;
  portrait.surface_target = typer._surface_target;
  typer._face = portrait;
}

void FaceEmotion(text_typer& typer, const MarkupArgs& args) {
  const auto emotion = args.Number(0);
  if (!emotion) return;
  if (typer._face) typer._face->emotion = ToInt(*emotion);
  // A portrait's `face_id` is -1 until it is set, so without this check an unlinked typer would
  // change every unnamed portrait.
  if (typer._face_linked == text_typer::kOff) return;
  for (face& portrait : Instance_All<face>()) {
    if (portrait.face_id == typer._face_linked) portrait.emotion = ToInt(*emotion);
  }
}

}  // namespace

CommandTable SpeakerCommands() {
  return {
      {"voice", SetsIndexOrOff(&text_typer::_voice, kVoiceGroups.size())},
      {"voice_single", SetsIndexOrOff(&text_typer::_voice_single, std::tuple_size_v<VoiceGroup>)},
      {"audio_clear", SetsSwitch(&text_typer::_audio_clear)},
      {"face", ShowFace},
      {"face_emotion", FaceEmotion},
      {"face_link", Links(&text_typer::_face_linked)},
      {"face_unlink", Unlinks(&text_typer::_face_linked)},
      {"char_link", Links(&text_typer::_char_linked)},
      {"char_unlink", Unlinks(&text_typer::_char_linked)},
  };
}

}  // namespace mossgloom
