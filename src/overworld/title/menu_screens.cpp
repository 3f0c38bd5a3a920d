// What each screen of the title shows.
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/storage/storages.h"
#include "overworld/save_summary.h"
#include "overworld/title/menu.h"
#include "runtime/control.h"
#include "runtime/draw/draw.h"
#include "runtime/random.h"

namespace mossgloom {
namespace {

// AddLabel puts this before the markup of each label, so a label's own commands come later and can
// change these settings.
constexpr char kPrefix[] = "{instant true}{font 1}{space_x -0.5}";
/// Before a word of the title's own.
constexpr char kWord[] = "{color `white`}";

constexpr char kInstructions[] =
    "{color_text `gray_light`} --- Instruction ---{space_y -1}&&{space_y 2}"
    "[Z or ENTER] - Confirm&[X or SHIFT] - Cancel&[C or CTRL] - Menu (In-game)&"
    "[F4] - Fullscreen&[Hold ESC] - Quit&When HP is 0, you lose.";

// Has the 26 capitals and then the 26 small letters, seven to a row, in the order of
// NamingCursor::letter. Both the highlight and the typing index into it, so moving a letter here
// means changing the cursor's arithmetic too.
constexpr char kLetterGrid[] =
    "{font 0}{effect 0}{space_x 24}{space_y -2}ABCDEFG&HIJKLMN&OPQRSTU&VWXYZ"
    "{space_y -7}&&{space_y -2}abcdefg&hijklmn&opqrstu&vwxyz";

void DrawNotice() {
  Draw_Text(
      font_small, 160, 238,
      fmt::format("MOSSGLOOM v{0}\nGROWN IN THE DARK, {1}", MOSSGLOOM_VERSION, Date_CurrentYear()),
      {.color = kGray, .halign = HAlign::Centre, .valign = VAlign::Bottom});
}

}  // namespace

// Throws away the old screen's labels and builds the new one's. Handles to the old labels must not
// be used afterwards, and that includes the grid once Naming is left.
void menu::Show(TitleScreen screen) {
  for (const auto& label : _labels) label.Destroy();
  _labels.clear();
  _options.clear();

  _menu = screen;
  switch (screen) {
    case TitleScreen::Main:
      // Looked up again whenever Main is shown; the other screens go by the value found then.
      _mode = Storage_GetInfo().IsFileExists() ? TitleMode::Saved : TitleMode::NoSave;
      _mode == TitleMode::Saved ? BuildSaveSummary() : BuildInstructions();
      break;
    case TitleScreen::Naming: BuildNaming(); break;
    case TitleScreen::Confirm: BuildConfirm(); break;
    // Builds nothing, so the words vanish while the name's growth, begun by BuildConfirm, runs on
    // undisturbed.
    case TitleScreen::Confirmed: break;
  }
}

void menu::BuildInstructions() {
  AddLabel(85, 20, kInstructions);
  AddOption(85, 172, "Begin Game");
  AddOption(85, 192, "Settings");
}

void menu::BuildSaveSummary() {
  const SaveSummary summary = SaveSummary_Load();
  AddLabel(70, 62, summary.name);
  AddLabel(154, 62, summary.lv);
  AddLabel(226, 62, summary.time);
  AddLabel(70, 80, summary.room);
  // Options are added in the order of kContinue, kReset and kSettings, because Highlight matches
  // them by index.
  AddOption(85, 105, "Continue");
  AddOption(195, 105, "Reset");
  AddOption(132, 125, "Settings");
}

void menu::BuildNaming() {
  AddLabel(90, 30, kWord + std::string("Name the fallen human."));
  _grid = AddLabel(60, 76, kLetterGrid);
  AddOption(60, 200, "Quit");
  AddOption(120, 200, "Backspace");
  AddOption(220, 200, "Done");
}

void menu::BuildConfirm() {
  AddLabel(90, 30, _confirm_title);
  AddOption(73, 200, "No");
  AddOption(230, 200, "Yes");

  // Sets the field at once, so nothing is left from an earlier visit, and removes the old
  // animation before adding a new one, so that two never drive the same field. The names must
  // match the FIELD entries of the class.
  const auto grow = [this](const char* name, double& value, double start, double change) {
    value = start;
    Anim_Destroy(*this, name);
    Anim_Create(*this, name, {.start = start, .change = change, .duration = 270});
  };
  // OnDraw halves these values: the name starts at 280 / 2 = 140 and 110 / 2 = 55, just where the
  // naming screen draws it, and ends at 100 and 115 with a scale of 7 / 2 = 3.5.
  grow("_confirm_name_x", _confirm_name_x, 280, -80);
  grow("_confirm_name_y", _confirm_name_y, 110, 120);
  grow("_confirm_name_scale", _confirm_name_scale, 2, 5);
}

text_typer& menu::AddLabel(double label_x, double label_y, const std::string& markup) {
  text_typer& label = TextTyper_Add({.x = label_x, .y = label_y, .text = kPrefix + markup});
  // Types the whole text out now; Highlight needs the grid's letters to exist as soon as the
  // screen is built.
  label.OnTypeNow();
  _labels.emplace_back(label);
  return label;
}

void menu::AddOption(double label_x, double label_y, const std::string& word) {
  text_typer& option = AddLabel(label_x, label_y, kWord + word);
  // Lets Highlight recolour the whole word through the override, without rebuilding its markup.
  option.override_color_text_enabled = true;
  _options.emplace_back(option);
}

void menu::Highlight() {
  // On the confirm screen false becomes 0 for No and true becomes 1 for Yes, the order in which
  // BuildConfirm adds them.
  int chosen = _menu == TitleScreen::Main ? _choice : static_cast<int>(_choice_confirm);
  if (_menu == TitleScreen::Naming) {
    const NamingCursor& cursor = _choice_naming;
    // With the cursor among the letters, -1 matches no option, so the commands all turn white.
    chosen = cursor.on_commands ? static_cast<int>(cursor.command) : -1;
    // Whitens the whole grid first, which clears the yellow from the letter the cursor has left.
    _grid->Recolor(kWhite);
    if (!cursor.on_commands) _grid->_list_inst[cursor.letter]->color_text = kYellow;
  }
  for (int i = 0; i < std::ssize(_options); ++i) {
    _options[i]->override_color_text = i == chosen ? kYellow : kWhite;
  }
  if (_menu == TitleScreen::Confirm && !_confirm_valid) {
    // Yes is the last option added. This must follow the loop, which would paint it white again.
    _options.back()->override_color_text = kDarkGray;
  }
}

// Picks a new offset and angle on every second call, so each shake is held for two frames. The
// offsets are halved in OnDraw along with the position, which makes them at most half a unit of
// the 320 × 240 view.
void menu::JitterName() {
  if (_confirm_name_update) {
    _confirm_name_offset_x = Random_Real(-1, 1);
    _confirm_name_offset_y = Random_Real(-1, 1);
    _confirm_name_angle = Random_Real(-1, 1);
  }
  _confirm_name_update = !_confirm_name_update;
}

void menu::OnDraw() {
  switch (_menu) {
    case TitleScreen::Main:
      if (_mode == TitleMode::Saved) Draw_Sprite(spr_bg_area_1, 0, -120);
      DrawNotice();
      break;
    case TitleScreen::Naming: Draw_Text(font_name, 140, 55, _naming_name); break;
    case TitleScreen::Confirm:
    // Draws the same as Confirm, so the name keeps growing and shaking under the white fade.
    case TitleScreen::Confirmed:
      Draw_Text(font_name, (_confirm_name_x + _confirm_name_offset_x) / 2,
                (_confirm_name_y + _confirm_name_offset_y) / 2, _naming_name,
                {.scale_x = _confirm_name_scale / 2,
                 .scale_y = _confirm_name_scale / 2,
                 .angle = _confirm_name_angle});
      break;
  }
}

}  // namespace mossgloom
