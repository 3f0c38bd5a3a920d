/*
 * Builds the table from markup names to the functions that change how a typer's text looks and
 * sits. Each function gets the typer and the command's arguments and writes into `_look` or into
 * the typer's own fields; a glyph copies `_look` when it is made, so a command colours only what
 * follows it. The handlers written out here leave a setting alone when its argument is missing or
 * of another kind, except that a missing colour reads as white.
 */
#include "text/commands/commands.h"
#include "text/text_colors.h"
#include "text/text_tables.h"

namespace mossgloom {
namespace {

struct ColorPreset {
  Color color;
  CornerColors text, shadow;
};

constexpr ColorPreset kPresets[] = {
    {kWhite, kWhite, kWhiteTextShadow},
    {kYellow, TopToBottom(Rgb(255, 255, 195), Rgb(255, 255, 60)), Rgb(76, 76, 0)},
    {kRed, TopToBottom(Rgb(255, 195, 195), Rgb(255, 60, 60)), Rgb(76, 0, 0)},
    {kBlack, kBlack, kBlack},
};

// A name without a preset, such as "gray" or "rainbow", only sets or clears the rainbow flag and
// keeps the current colours. An unknown name reads as white and so brings back the white preset.
void UsePreset(text_typer& typer, const MarkupArgs& args) {
  const std::string* name = args.String(0);
  if (!name) return;
  const Color color = GetColorFromString(*name);
  typer._look.rainbow = color == kRainbow;
  for (const ColorPreset& preset : kPresets) {
    if (preset.color != color) continue;
    typer._look.color_text = preset.text;
    typer._look.color_shadow = preset.shadow;
  }
}

Color ColorAt(const MarkupArgs& args, std::size_t index) {
  if (const std::string* name = args.String(index)) return GetColorFromString(*name);
  // A number is cut to an int and masked with white, which drops the bits outside the three
  // channels.
  return static_cast<Color>(ToInt(args.Number(index).value_or(kWhite))) & kWhite;
}

/// One colour for all corners, or one for each.
Command SetsColors(CornerColors GlyphLook::*layer) {
  return [=](text_typer& typer, const MarkupArgs& args) {
    // Two or three arguments fit neither form and change nothing.
    if (args.values.size() == 1) {
      typer._look.*layer = ColorAt(args, 0);
    } else if (args.values.size() == 4) {
      // The corners come in the order top left, top right, bottom left, bottom right.
      typer._look.*layer = {ColorAt(args, 0), ColorAt(args, 1), ColorAt(args, 2), ColorAt(args, 3)};
    }
  };
}

/// The kind that a number from 0 to 2 stands for; any other number gives `otherwise`.
template <class Kind>
Kind KindOf(double number, Kind otherwise) {
  // The test is on the uncut number, so 1.5 gives `otherwise` and is not taken for 1.
  return number == 0 || number == 1 || number == 2 ? static_cast<Kind>(ToInt(number)) : otherwise;
}

void Effect(text_typer& typer, const MarkupArgs& args) {
  const auto number = args.Number(0);
  // -1 passes this test but not the one in KindOf, and so ends as None, as 3 does; -2 is ignored
  // and the effect stays.
  if (number && *number >= -1) typer._look.effect = KindOf(*number, GlyphEffect::None);
}

void Align(text_typer& typer, const MarkupArgs& args) {
  // Each axis goes by its own argument: {align 1} leaves the vertical one as it was, while {align
  // 5} puts the horizontal one back to Left.
  if (const auto number = args.Number(0)) typer._look.halign = KindOf(*number, HAlign::Left);
  if (const auto number = args.Number(1)) typer._look.valign = KindOf(*number, VAlign::Top);
}

void UseFontGroup(text_typer& typer, const MarkupArgs& args) {
  // Index gives nothing for a number outside the table, so `_font` cannot be set past the last
  // group.
  typer._font = args.Index(0, kFontGroups.size()).value_or(typer._font);
}

void Depth(text_typer& typer, const MarkupArgs& args) {
  typer.depth = args.Number(0).value_or(typer.depth);
}

void UseSurface(text_typer& typer, const MarkupArgs& args) {
  // ShowFace copies this into a new portrait as well, as it does with the depth and the GUI flag.
  if (const auto id = args.Number(0)) typer._surface_target = SurfaceId{ToInt(*id)};
}

}  // namespace

// `headd` is a second name for `alpha_text`.
CommandTable LookCommands() {
  return {
      {"color", UsePreset},
      {"color_text", SetsColors(&GlyphLook::color_text)},
      {"color_shadow", SetsColors(&GlyphLook::color_shadow)},
      {"color_outline", SetsColors(&GlyphLook::color_outline)},
      {"shadow", SetsSwitch(&GlyphLook::shadow)},
      {"outline", SetsSwitch(&GlyphLook::outline)},
      {"shadow_pos", SetsNumber(&GlyphLook::shadow_x, &GlyphLook::shadow_y)},
      {"shadow_x", SetsNumber(&GlyphLook::shadow_x)},
      {"shadow_y", SetsNumber(&GlyphLook::shadow_y)},
      {"alpha", SetsNumber(&GlyphLook::alpha)},
      {"alpha_text", SetsNumber(&GlyphLook::alpha_text)},
      {"headd", SetsNumber(&GlyphLook::alpha_text)},
      {"alpha_shadow", SetsNumber(&GlyphLook::alpha_shadow)},
      {"alpha_outline", SetsNumber(&GlyphLook::alpha_outline)},
      {"effect", Effect},
      {"font", UseFontGroup},
      {"scale", SetsNumber(&text_typer::_scale_x, &text_typer::_scale_y)},
      {"scale_x", SetsNumber(&text_typer::_scale_x)},
      {"scale_y", SetsNumber(&text_typer::_scale_y)},
      {"space_x", SetsNumber(&text_typer::_space_x)},
      {"space_y", SetsNumber(&text_typer::_space_y)},
      {"angle", SetsNumber(&text_typer::_angle)},
      {"angle_follow", SetsSwitch(&text_typer::_angle_follow)},
      {"position_follow", SetsSwitch(&text_typer::_position_follow)},
      {"align", Align},
      {"type_dir", SetsNumber(&text_typer::_type_dir)},
      {"gui", SetsSwitch(&GlyphLook::gui)},
      {"depth", Depth},
      {"surface", UseSurface},
      {"show_item", SetsSwitch(&GlyphLook::show_item)},
  };
}

}  // namespace mossgloom
