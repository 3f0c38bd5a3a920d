/*
 * Checks the typer over time: on which frame a glyph appears, how keys skip, pass pauses and
 * answer choices, which sounds a text makes and what its commands reach outside it. Texts are
 * added with TextTyper_Add, or with TypeNow where the pace of typing doesn't matter. Hold and
 * Release take effect only in the next frame, so a Run has to follow before the result is read;
 * Tap runs its own two frames.
 */
#include <gmock/gmock.h>

#include "core/anim/anim.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "runtime/sound.h"
#include "support/test_game.h"
#include "support/typed_text.h"
#include "text/links.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;

TEST(Typer, TypesEachGlyphOnItsFrame) {
  // A glyph takes one frame plus the speed, so {speed 2} types at 0, 3 and 6. A sleep adds its
  // length and one more frame: 1 + 3 + 1 = 5 for {sleep 3} at full speed, and 3 + 3 + 1 = 7 at
  // speed 2. Spaces cost no time unless they are escaped or skip_space is off, and a sprite costs
  // none.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"ABC", {0, 1, 2}},
      {"{speed 2}ABC", {0, 3, 6}},
      {"{speed 2}{speed -1}{speed  0}AB", {0, 3}},
      {"{speed 1}A &\u3000{shadow true}B", {0, 2}},
      {"{speed 1}{skip_space false}A B", {0, 4}},
      {"A\\ B", {0, 2}},
      {"A{sleep 3}B", {0, 5}},
      {"A{sleep 0}B", {0, 1}},
      {"A{sleep 0.5}B", {0, 3}},
      {"{speed 2}A{sleep 3}B", {0, 7}},
      {"{speed 1}{instant true}A{sleep 9}B{instant false}CD", {0, 0, 0, 2}},
      {"{speed 2}{sprite `spr_default`}AB", {0, 0, 3}},
  };
  TestGame game;
  for (const auto& [markup, expected] : cases) {
    const text_typer& typer = TextTyper_Add({.text = markup});
    std::vector<int> frames;
    for (int frame = 0; frame < 12; ++frame) {
      game.Run();
      // Only new entries are filled with the current frame, so each glyph keeps the frame in which
      // it first appeared.
      frames.resize(typer._list_inst.size(), frame);
    }
    EXPECT_EQ(frames, expected) << markup;
  }
}

TEST(Typer, CancelSkipsInSilenceToThePauseAndConfirmTypesOnAtOnce) {
  TestGame game;
  // A handle and not a reference, because {end} destroys the typer and the test then asks whether
  // it is gone.
  const Handle<text_typer> typer =
      TextTyper_Add({.text = "{speed 5}AAA{sleep 60}BB{pause}CC{pause}{end}D"});
  game.Run();
  game.Hold('X');
  game.Run();
  EXPECT_EQ(Typed(*typer), "AAABB");
  // Only the first A made a sound; the four glyphs typed by the skip are silent.
  EXPECT_EQ(game.Played(snd_text_voice_default), 1);

  game.Release('X');
  game.Run();
  game.Tap('X');
  game.Hold('Z');
  game.Run();
  EXPECT_EQ(Typed(*typer), "AAABBC");
  game.Release('Z');
  // At speed 5 a glyph takes six frames: six to the second C and six more to the pause.
  EXPECT_EQ(game.RunUntil([&] { return typer->_paused; }), 12);
  EXPECT_EQ(game.Played(snd_text_voice_default), 3);

  game.Hold('Z');
  game.Run();
  // The confirm passes the pause and meets {end} in the same frame, so D is not typed and the
  // glyphs go with their typer.
  EXPECT_FALSE(typer);
  EXPECT_FALSE(Instance_Exists<text_single>());
}

TEST(Typer, InstantOutlastsAPauseAndAnUnskippableTextIgnoresCancel) {
  TestGame game;
  TextTyper_Add({.text = "{instant true}AA{pause}BB{pause}CC"});
  TextTyper_Add({.text = "{skippable false}{speed 9}AB"});
  game.Run();
  game.Tap('X');
  game.Hold('Z');
  game.Run();
  // The first text types BB in the single frame after the confirm. In the second, B is not due
  // until ten frames after A, and the cancel did not hurry it.
  EXPECT_THAT(AllTyped(), ElementsAre("AABB", "A"));
}

TEST(Typer, OnePressAnswersAChoiceAndTypesItsBranch) {
  TestGame game;
  const text_typer& typer = TypeNow(
      "{scale 2}  {choice 0}Y&  {choice 1}N{choice `C`}{pause}{if C `==` 0 `yes` `else` `no`}");
  // Each spot lies 16 to the left of its text, which begins at 32 after two spaces, and halfway
  // down a line of 32: at 16, and at 32 + 16 = 48.
  EXPECT_THAT(typer._choice_spots, ElementsAre(Vec2{16, 16}, Vec2{16, 48}));
  game.Tap({kKeyLeft, kKeyRight, kKeyRight, 'X'});
  EXPECT_EQ(game.Played(snd_menu_switch), 1);
  EXPECT_EQ(Player_GetTextTyperChoice(), -1);

  game.Hold('Z');
  game.Run();
  // One press does three things in one frame: it answers the choice, passes the pause and types
  // the branch picked by the answer.
  EXPECT_EQ(Typed(typer), "YNno");
  EXPECT_EQ(Player_GetTextTyperChoice(), 1);
  game.Tap({kKeyLeft, 'Z'});
  EXPECT_THAT(game.sounds, ElementsAre(snd_menu_switch, snd_menu_confirm));
}

TEST(Typer, BlipsInTheChosenVoiceAndCutsTheLastBlipOffUnlessToldNotTo) {
  TestGame game;
  TextTyper_Add({.text = "{voice 2}A{voice 4}B{voice -1}C{voice 3}{sprite 0}D{audio_clear false}E"
                         "{sound `snd_ding`}{sound `spr_logo`}"});
  game.Run(2);
  // Two blips have been started, but the second cut the first off.
  EXPECT_EQ(Sound_CountVoices(snd_text_voice_tolv), 1);
  game.Run(3);
  // After {audio_clear false} E's blip leaves D's sounding, so both are counted.
  EXPECT_EQ(Sound_CountVoices(snd_text_voice_belmar), 2);
  game.Run();
  EXPECT_THAT(game.sounds, ElementsAre(snd_text_voice_tolv, snd_text_voice_tolv,
                                       snd_text_voice_belmar, snd_text_voice_belmar, snd_ding));
}

TEST(Typer, TextsWithAnAutoEndVanishTogetherUnlessAnotherHasNone) {
  TestGame game;
  TypeNow("{auto_end 2}A");
  TypeNow("{auto_end 5}B");
  // The text with the shorter time waits for the longer one, and both go after five frames.
  EXPECT_EQ(game.RunUntil([] { return AllTyped().size() < 2; }), 5);
  EXPECT_THAT(AllTyped(), ElementsAre());

  TypeNow("{auto_end 2}A");
  TypeNow("B");
  game.Run(5);
  EXPECT_THAT(AllTyped(), ElementsAre("A", "B"));
}

TEST(Typer, LinkedSpeakersTalkOnlyWhileItTypes) {
  TestGame game;
  std::string talk;
  Service<TextLinks>().set_char_talking = [&](int id, bool talking) {
    talk += id == 1 && talking ? 'T' : '-';
  };
  face &linked = Instance_Create<face>(), &other = Instance_Create<face>();
  linked.face_id = 7;
  TextTyper_Add({.text = "{char_link 1}{face_link 7}{face_emotion 2}A{sleep 2}BC{end}"});
  game.Run();
  EXPECT_TRUE(linked.talking && linked.emotion == 2);
  EXPECT_TRUE(!other.talking && other.emotion == 0);
  game.Run(9);
  // One letter for each frame the typer lives: the mouth closes for the two frames of sleep, and
  // the last call, at {end}, closes it for good.
  EXPECT_EQ(talk, "T--TTT-");
  EXPECT_FALSE(linked.talking);
  EXPECT_EQ(linked.image.sprite, spr_default);
}

TEST(Typer, CommandsReachCharactersTheEnemyAndListedScripts) {
  TestGame game;
  std::vector<std::string> calls;
  const auto note = [&](const char* what) {
    return [&calls, what](auto... values) {
      // Flags and numbers alike are noted as integers, so true reads 1; with no values the note is
      // the bare word.
      calls.push_back((what + ... + fmt::format(" {0}", static_cast<int>(values))));
    };
  };
  TextLinks& links = Service<TextLinks>();
  links.set_char_dir = note("dir");
  links.set_char_move = note("move");
  links.set_player_moveable = note("moveable");
  links.set_enemy_head = [=](SpriteId sprite) { note("head")(sprite == zem_kestro_10); };
  links.set_enemy_body = [=](SpriteId sprite) { note("body")(sprite == zem_kestro_11); };
  links.scripts = {{"Count", [=](const MarkupArgs& args) { note("count")(args.values.size()); }}};

  const std::string fifteen = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15";
  TypeNow(
      "{char_dir 1 DIR.UP}{char_dir 1}{char_move 0 180 30}{char_move 0 45 30}"
      "{char_player_moveable 0.5}{char_player_moveable 1}{char_player_moveable true}"
      "{tou 10}{tou 11}{tou 13}{tou `3`}{tou 1.5}{script 0}{script 1}{script `Game_Restart`}"
      "{script `Count`" +
      fifteen + "}{script `Count`" + fifteen + " 16 17}");
  // Commands that lack an argument, name an unlisted script or number, or ask for a slanting move
  // leave no note. {script 0} finds Count by its place in the list; fifteen arguments reach it,
  // while seventeen prevent the call.
  EXPECT_THAT(calls, ElementsAre("dir 1 90", "move 0 180 30", "moveable 0", "moveable 1", "head 1",
                                 "body 1", "count 0", "count 15"));
}

TEST(Typer, AScriptGetsAllItsArgumentsInOrder) {
  TestGame game;
  // Neighbouring values differ where the checks look, so a lost or swapped argument shows; the
  // last one, true, is seen through the blur animation.
  TypeNow("{script `Camera_Shake` 5 6 1 1 1 false 1 2 true}");
  const camera& view = The<camera>();
  EXPECT_EQ(view.shake_y, 6);
  EXPECT_TRUE(view.shake_random_x && !view.shake_random_y);
  EXPECT_EQ(view.shake_decrease_y, 2);
  EXPECT_TRUE(Anim_IsExists(kGlobalNamespace, "blur_amount"));
}

}  // namespace
}  // namespace mossgloom
