/*
 * Turns the asset lists into text by stringizing each entry, so that a name sits at the index
 * equal to its enumerator's value.
 */
#include "core/asset_names.h"

namespace mossgloom {

AssetNames GameAssetNames() {
#define MOSSGLOOM_TEXT(name) #name,
  return {.sprites = {MOSSGLOOM_SPRITES(MOSSGLOOM_TEXT)},
          .sounds = {MOSSGLOOM_SOUNDS(MOSSGLOOM_TEXT)},
          .fonts = {MOSSGLOOM_FONTS(MOSSGLOOM_TEXT)},
          .rooms = {MOSSGLOOM_ROOMS(MOSSGLOOM_TEXT)},
          .shaders = {MOSSGLOOM_SHADERS(MOSSGLOOM_TEXT)},
          .curves = {MOSSGLOOM_CURVES(MOSSGLOOM_TEXT)}};
#undef MOSSGLOOM_TEXT
}

}  // namespace mossgloom
