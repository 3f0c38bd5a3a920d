// The font groups and voice groups that texts choose among by number.
#pragma once

#include <array>

#include "core/asset_names.h"

namespace mossgloom {

struct GroupFont {
  FontId font{};
  double letter_spacing = 0;
  double drop = 0;  ///< pixels that its characters sit lower, whatever the scale
};

struct FontGroup {
  const GroupFont& For(char32_t character) const { return character < 128 ? ascii : wide; }

  GroupFont ascii, wide;
  double line_spacing = 0;
  double bracket_shift = 0;  ///< pixels that "(" and ")" move along the line, whatever the scale
};

inline constexpr std::array<FontGroup, 3> kFontGroups{{
    {.ascii = {font_dialog}, .wide = {font_dialog_wide, 1}, .bracket_shift = -4},
    {.ascii = {font_dialog}, .wide = {font_dialog_wide, 1}},
    {.ascii = {font_battle, 1}, .wide = {font_battle, 1, 3.5}, .line_spacing = 3},
}};

using VoiceGroup = std::array<SoundId, 1>;

inline constexpr std::array<VoiceGroup, 4> kVoiceGroups{{
    {snd_text_voice_default},
    {snd_text_voice_typer},
    {snd_text_voice_tolv},
    {snd_text_voice_belmar},
}};

}  // namespace mossgloom
