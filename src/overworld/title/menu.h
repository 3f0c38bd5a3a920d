// The title: a new game by way of the naming screen, or the summary of the save to go on with.
#pragma once

#include <string>
#include <vector>

#include "overworld/title/naming_cursor.h"
#include "text/text_typer.h"

namespace mossgloom {

enum class TitleScreen { Main, Naming, Confirm, Confirmed };
enum class TitleMode { NoSave, Saved };

/// It is laid out for a view of 320 × 240.
class menu : public Instance {
  OBJECT_TYPE(menu, Instance, FIELD(_confirm_name_x), FIELD(_confirm_name_y),
              FIELD(_confirm_name_scale));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;

  TitleScreen _menu = TitleScreen::Main;
  TitleMode _mode = TitleMode::NoSave;
  int _choice = 0;  ///< Begin Game, Settings; with a save: Continue, Reset, Settings
  NamingCursor _choice_naming;
  bool _choice_confirm = false;  ///< on Yes
  std::string _naming_name;
  std::string _confirm_title;
  bool _confirm_valid = true;  ///< Yes may be chosen

 private:
  // Building and drawing the screens: menu_screens.cpp.
  void Show(TitleScreen screen);
  void BuildInstructions();
  void BuildSaveSummary();
  void BuildNaming();
  void BuildConfirm();
  text_typer& AddLabel(double label_x, double label_y, const std::string& markup);
  /// A label that the cursor can stand on.
  void AddOption(double label_x, double label_y, const std::string& word);
  void Highlight();
  void JitterName();

  // Answering the player: menu.cpp.
  void StepWithoutSave();
  void StepWithSave();
  void StepNaming();
  void RunNamingCommand();
  void DeleteLetter();
  void StepConfirm();
  void AskToConfirm(std::string_view title, bool allowed);
  void StartNewGame() const;

  std::vector<Handle<text_typer>> _labels;   ///< all of this screen
  std::vector<Handle<text_typer>> _options;  ///< in the cursor's order
  Handle<text_typer> _grid;

  // The growing name, in pixels of the 640 × 480 picture.
  double _confirm_name_x = 0, _confirm_name_y = 0, _confirm_name_scale = 0;
  double _confirm_name_offset_x = 0, _confirm_name_offset_y = 0, _confirm_name_angle = 0;
  bool _confirm_name_update = true;

  Timer _new_game{*this, [this] { StartNewGame(); }};
};

}  // namespace mossgloom
