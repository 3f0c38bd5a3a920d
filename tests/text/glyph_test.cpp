/*
 * Checks where typed glyphs land, how they are coloured and moved, and what they look like once
 * drawn. Most tests lay a text out with TypeNow and read the glyph instances in the typer's
 * _list_inst, which stand in the order typed. Tests that look at pixels need a game made with
 * `render`, because Capture reads real pictures. The font test goes round the typer and compares
 * the glyph images with those of Unifont itself.
 */
#include <gmock/gmock.h>

#include "platform/backends.h"
#include "runtime/assets/assets.h"
#include "support/test_game.h"
#include "support/typed_text.h"
#include "text/links.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;

/// From (100, 200), where TypeNow puts the typer.
std::vector<Vec2> Places(const text_typer& typer) {
  std::vector<Vec2> places;
  // Measured from the fixed starting point and not from the typer's present place, so a typer that
  // has moved shows by how much.
  for (const auto& glyph : typer._list_inst) places.push_back(glyph->Position() - Vec2{100, 200});
  return places;
}

/// Runs a frame in which the typer moves before its end step.
void RunMoving(TestGame& game, text_typer& typer, Vec2 by) {
  typer.hspeed = by.x;
  typer.vspeed = by.y;
  game.Run();
  // The frame has already applied the speed once; without this reset each later frame would move
  // the typer again.
  typer.hspeed = typer.vspeed = 0;
}

TEST(Layout, PlacesEachGlyphWhetherTypedAtOnceOrOneByOne) {
  // Spacing is scaled with the glyphs: in the second row B stands at (8 + 1) × 2 = 18 and C at (16
  // + 1) × 2 = 34. A trailing space counts when a line is aligned: "CD " is as wide as "A B", so
  // both lines start at -16. A portrait shifts the glyphs already typed by 58, and does so once
  // however often {face} is given; removing it twice takes back only that one shift.
  const std::pair<std::string, std::vector<Vec2>> cases[] = {
      {"A B&C", {{0, 0}, {16, 0}, {0, 16}}},
      {"{scale 2}{space_x 1}{space_y 1}AB&C", {{0, 0}, {18, 0}, {0, 34}}},
      {"苔A\u3000B", {{0, 0}, {14, 0}, {30, 0}}},
      {"{skip_space false}\u3000B", {{14, 0}}},
      {"{scale 2}(A{font 1})", {{-4, 0}, {16, 0}, {32, 0}}},
      {"{font 2}{scale 2}苔&A", {{0, 3.5}, {0, 34}}},
      {"{align 1}ABC&D", {{-4, 0}, {4, 0}, {12, 0}, {4, 16}}},
      {"{align 2}A B&CD ", {{-16, 0}, {0, 0}, {-16, 16}, {-8, 16}}},
      {"{align 2 1}AB&C&", {{-8, -16}, {0, -16}, {0, 0}}},
      {"{align 0 2}A&&B&C", {{0, -48}, {0, -16}, {0, 0}}},
      {"{align 2 2}{align 7 -1}AB&C", {{0, 0}, {8, 0}, {0, 16}}},
      {"{type_dir 1}AB&C", {{0, 0}, {0, 8}, {-16, 0}}},
      {"{angle 90}AB&C", {{0, 0}, {0, -8}, {16, 0}}},
      {"{scale 2}{sprite `spr_battle_soul`}A", {{16, 16}, {32, 0}}},
      {"A&B{clear}C", {{0, 0}}},
      {"A{face 1}{face 0}B", {{58, 0}, {66, 0}}},
      {"A{face 1}{face -1}{face -1}B", {{0, 0}, {8, 0}}},
  };
  TestGame game;
  for (const auto& [markup, places] : cases) {
    EXPECT_EQ(Places(TypeNow(markup)), places) << markup;
    // TypeNow puts {instant true} in front, and this later command undoes it. The glyphs then come
    // one by one, so the layout has to be right again after each of them.
    const text_typer& slow = TypeNow("{instant false}" + markup);
    game.Run(6);
    EXPECT_EQ(Places(slow), places) << "one by one: " << markup;
  }
}

TEST(Layout, MeasuresTheWidestLineAndTheFinishedLines) {
  TestGame game;
  const text_typer& typer = TypeNow("{scale 2}ABC&A&A");
  // Three glyphs of 8 at scale 2 make 48. The height counts the two lines ended by a break, 2 × 16
  // × 2 = 64, and not the third, which is still open.
  EXPECT_EQ(typer.width, 48);
  EXPECT_EQ(typer.height, 64);
}

TEST(Layout, GlyphsAndThePortraitFollowTheTyperOnce) {
  TestGame game;
  text_typer& typer = TypeNow("{scale 2}{face 1}{face_emotion 3}AB{pause}{angle 90}");
  RunMoving(game, typer, {10, 0});
  // Typing again after the move must not shift the glyphs a second time.
  typer.OnTypeNow();
  // The portrait's 58 at scale 2 is 116, and the move adds 10, so A is at 126 and B 16 further on.
  EXPECT_THAT(Places(typer), ElementsAre(Vec2{126, 0}, Vec2{142, 0}));
  EXPECT_EQ(typer._face->Position(), (Vec2{156, 250}));
  EXPECT_EQ(typer._face->image.frame, 3);

  game.Tap('Z');
  // The confirm passes the pause and reaches {angle 90}, which turns the glyphs already typed: B's
  // 16 to the right of A become 16 above it.
  EXPECT_THAT(Places(typer), ElementsAre(Vec2{126, 0}, Vec2{126, -16}));
  EXPECT_EQ(typer._list_inst[0]->angle, 90);
  EXPECT_EQ(typer._face->image.angle, 90);
  typer.Destroy();
  EXPECT_FALSE(Instance_Exists<face>());
}

TEST(Glyph, TakesItsColoursFromTheCommandsBeforeIt) {
  const CornerColors yellow = TopToBottom(12845055, 3997695);
  const CornerColors blue_shadow = TopToBottom(5189937, 7540495);
  // An argument that is no colour leaves its corner as it was, so `true` keeps the third corner
  // white. With two arguments the command changes nothing, and the space before the brace in the
  // last row makes a second, empty one.
  const struct {
    std::string markup;
    CornerColors text, shadow;
    bool rainbow = false;
  } cases[] = {
      {"{color `yellow`}", yellow, 19532},
      {"{color `red`}", TopToBottom(12829695, 3947775), 76},
      {"{color `red`}{color `gray light`}", kWhite, blue_shadow},
      {"{color `yellow`}{color white}", yellow, 19532},
      {"{color `black`}{color `rainbow`}", kBlack, kBlack, true},
      {"{color `yellow`}{color `rainbow`}{color `gray`}", yellow, 19532},
      {"{color_text `red` 5 true `gray`}{color_shadow `rainbow`}", {kRed, 5, kWhite, kGray}, 9000},
      {"{color_text `red` `red`}{color_shadow `red` }", kWhite, blue_shadow},
  };
  TestGame game;
  for (const auto& [markup, text, shadow, rainbow] : cases) {
    SCOPED_TRACE(markup);
    // The command after the A must not touch it: a glyph keeps the colours that held when it was
    // typed.
    const text_single& glyph = *TypeNow(markup + "A{color `black`}")._list_inst[0];
    EXPECT_EQ(glyph.color_text, text);
    EXPECT_EQ(glyph.color_shadow, shadow);
    EXPECT_EQ(glyph.rainbow, rainbow);
  }
}

TEST(Glyph, ShakesOnEverySecondFrameAndWavesInStepWithItsNeighbours) {
  TestGame game;
  const text_single& shaking = *TypeNow("{effect 0}A")._list_inst[0];
  const auto& wave = TextTyper_Add({.text = "{instant true}{effect 2}ABCDEFGHIJK"})._list_inst;
  game.Run();
  EXPECT_EQ(shaking._offset[0], Vec2{});
  const Vec2 second_at_45_degrees = wave[1]->_offset[0];
  EXPECT_EQ(second_at_45_degrees, (Vec2{1, -2}));

  game.Run();
  const Vec2 offset = shaking._offset[0];
  EXPECT_NE(offset, Vec2{});
  game.Run();
  EXPECT_EQ(shaking._offset[0], offset);

  // The places agree when a frame adds 9 degrees and a glyph 36. The second glyph after one frame
  // is at 9 + 36 = 45, the first after five is at 5 × 9 = 45, and the eleventh is a whole circle
  // further on.
  game.Run(2);
  EXPECT_EQ(wave[0]->_offset[0], second_at_45_degrees);
  EXPECT_EQ(wave[10]->_offset[0], second_at_45_degrees);
}

TEST(Glyph, OfTheItemListShowsOnlyWithinTheBoard) {
  TestGame game;
  Service<TextLinks>().board_top = [] { return 201.0; };
  Service<TextLinks>().is_item_menu = [] { return true; };
  // B stands four lines of 32 below A, at 328, and starts hidden. Moving up by 32 brings it to 296
  // and takes A to 168, above the board's top at 201.
  text_typer& typer = TypeNow("{show_item true}{scale 2}A&&&&B");
  const text_single &first = *typer._list_inst[0], &last = *typer._list_inst[1];
  game.Run();
  EXPECT_EQ(first.alpha, 1);
  EXPECT_EQ(last.alpha, 0);

  RunMoving(game, typer, {0, -32});
  game.Run();
  EXPECT_NEAR(last.alpha, 1 / 7.0, 1e-9);
  // The fade begins with a seventh and then only nears its end, so the checks after it need a
  // tolerance.
  game.Run(60);
  EXPECT_NEAR(first.alpha, 0, 0.001);
  EXPECT_NEAR(last.alpha, 1, 0.001);
}

TEST(Glyph, DrawsItsShadowAndOutlineBehindItAndIntoItsSurface) {
  TestGame game({.render = true});
  Surface hidden;
  // The shadow lies 20 away so that the letter covers none of it, and red pixels can be matched
  // one for one with white ones.
  const std::string look = "{scale 2}{color_shadow 255}{color_outline 65280}{shadow_pos 20}";
  text_typer& typer = TypeNow(look + "{shadow true}{outline true}H");
  const auto count = [&](Color color) {
    const Image picture = game.Capture();
    return std::count(picture.pixels.begin(), picture.pixels.end(), Pixel::Of(color, 1));
  };
  const auto letter = count(kWhite);
  EXPECT_GT(letter, 0);
  EXPECT_EQ(count(kRed), letter);
  EXPECT_GT(count(kGreen), 0);

  typer._surface_target = hidden.Id();
  EXPECT_EQ(count(kWhite), 0);
  // The typer still holds the id of the freed surface, and its glyphs must come back to the
  // window.
  hidden.Free();
  EXPECT_EQ(count(kWhite), letter);
}

/// The rows of a picture, between two heights, that hold some white.
std::vector<int> InkedRows(const Image& picture, int top, int bottom) {
  std::vector<int> rows;
  // Rows are listed once each and from the top down, so the front and back of the result bound the
  // ink; `bottom` itself is left out.
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.size.width; ++x) {
      if (picture.At(x, y) == Pixel::Of(kWhite, 1)) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

TEST(Glyph, RowsOfChineseStandApartAtTwiceTheSize) {
  TestGame game({.render = true});
  for (const std::string group : {"0", "1"}) {
    SCOPED_TRACE("font group " + group);
    text_typer& typer = TypeNow("{font " + group + "}{scale 2}烟&茶");
    const Image picture = game.Capture();
    // The rows below are given in room coordinates, which match picture rows only at this size.
    ASSERT_EQ(picture.size, kScreenSize);
    // The typer stands at (100, 200), and its lines are 32 high.
    const std::vector<int> first = InkedRows(picture, 200, 232),
                           second = InkedRows(picture, 232, 264);
    ASSERT_FALSE(first.empty() || second.empty());
    // Counts the empty rows between the inks: with the last at 229 and the next at 234, 234 - 229
    // - 1 = 4. Two empty rows of the font make four at scale 2.
    EXPECT_GE(second.front() - first.back() - 1, 4);
    // The next group's text goes to the same place and would be drawn over this one.
    typer.Destroy();
  }
}

TEST(Fonts, ChineseLeavesTwoRowsOfTheLineEmptyAndLatinIsUnifontUnchanged) {
  const TestGame game;
  const auto unifont = MakeMedia()->OpenFont("/usr/share/fonts/opentype/unifont/unifont.otf", 16);
  ASSERT_TRUE(unifont);
  std::u32string latin = U"\u00e9\u00d7\u00b7\u2212\u2026\u201c\u201d";
  for (char32_t character = U' '; character < 127; ++character) latin += character;
  std::u32string chinese = U"，。、！？：（）\u3000";
  // Every seventh of the ideographs that came with Unicode 1.1 will find a face out of its line.
  for (char32_t character = U'\u4e00'; character <= U'\u9fa5'; character += 7) {
    chinese += character;
  }

  for (const FontId id : {font_dialog_wide, font_menu}) {
    const Font& font = CurrentAssets().fonts[id];
    SCOPED_TRACE(CurrentAssets().fonts.Name(id));
    for (const char32_t character : chinese) {
      const Glyph& glyph = font.GlyphOf(character);
      ASSERT_FALSE(glyph.missing) << static_cast<int>(character);
      EXPECT_GE(glyph.offset.y, 0) << static_cast<int>(character);
      EXPECT_LE(glyph.offset.y + glyph.image.size.height, font.line_height)
          << static_cast<int>(character);
      EXPECT_LE(glyph.image.size.height, font.line_height - 2) << static_cast<int>(character);
    }
    for (const char32_t character : latin) {
      const Glyph& glyph = font.GlyphOf(character);
      const GlyphImage own = unifont->Rasterize(character).value();
      EXPECT_EQ(glyph.advance, own.advance) << static_cast<int>(character);
      // The baseline lies 14 rows below the top of the line, so a glyph that rises 10 above it
      // starts at row 4.
      EXPECT_EQ(glyph.offset, (Vec2{1.0 * own.left, 14.0 - own.rise}))
          << static_cast<int>(character);
      EXPECT_EQ(glyph.image.pixels, own.image.pixels) << static_cast<int>(character);
    }
  }
}

}  // namespace
}  // namespace mossgloom
