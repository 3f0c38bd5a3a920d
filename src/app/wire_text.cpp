/*
 * Connects the core's dialog and caption links to the text code, and builds the table of scripts
 * that a text may call by name. Each script reads its arguments by position and replaces the
 * numbers and switches that are left out with defaults, so a short call still works.
 */
#include "app/set_up.h"
#include "core/links.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "runtime/objects/instances.h"
#include "text/closed_captions.h"
#include "text/dialog.h"
#include "text/links.h"

namespace mossgloom {
namespace {

// An argument that yields no number counts as 0.
double NumberOrZero(const MarkupArgs& args, std::size_t index) {
  return args.Number(index).value_or(0);
}

/// `true`, or a number above one half.
bool IsOn(const MarkupArgs& args, std::size_t index) {
  // A boolean wins over the number test. Otherwise 1 is on, 0.5 is off because the comparison is
  // strict, and a missing argument is off because it reads as 0.
  return args.Bool(index).value_or(NumberOrZero(args, index) > 0.5);
}

/// All that a text may call: effects on the screen, and nothing that touches a save.
std::vector<MarkupScript> MarkupScripts() {
  // The names are what a text has to write, so renaming one breaks the texts that use it.
  return {
      {"Camera_Shake",
       [](const MarkupArgs& args) {
         // The order of the indexes is the scripts' calling convention. With 4 and 2 as the only
         // arguments, x is 4, y is 2, both speeds are 0, both decreases are 1 and all switches are
         // off.
         Camera_Shake({.x = NumberOrZero(args, 0),
                       .y = NumberOrZero(args, 1),
                       .speed_x = NumberOrZero(args, 2),
                       .speed_y = NumberOrZero(args, 3),
                       .random_x = IsOn(args, 4),
                       .random_y = IsOn(args, 5),
                       .decrease_x = args.Number(6).value_or(1),
                       .decrease_y = args.Number(7).value_or(1),
                       .blur = IsOn(args, 8)});
       }},
      {"Fader_Fade",
       [](const MarkupArgs& args) {
         Fader_Fade(NumberOrZero(args, 0), NumberOrZero(args, 1), NumberOrZero(args, 2),
                    NumberOrZero(args, 3));
       }},
      {"CC_Add",
       [](const MarkupArgs& args) {
         // Without a text no caption is added; without a number it gets the usual caption length.
         const auto text = args.Text(0);
         if (text) CC_Add(*text, args.Number(1).value_or(kCaptionFrames));
       }},
  };
}

}  // namespace

void WireText() {
  CoreLinks& core = Service<CoreLinks>();
  core.dialog_init = Dialog_Init;
  core.dialog_uninit = Dialog_Uninit;
  core.dialog_add = Dialog_Add;
  core.dialog_start = [] { Dialog_Start(); };
  core.create_captions = [] { Instance_Create<closed_captions>(); };
  // Replaces the whole table, so scripts put there earlier would be lost.
  Service<TextLinks>().scripts = MarkupScripts();
}

}  // namespace mossgloom
