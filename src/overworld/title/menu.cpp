/*
 * Runs the title's screens frame by frame. OnStep hands control to the step method of the current
 * screen, which takes at most one input and may move a cursor, edit the name or change screens
 * through Show. A name, whether newly typed or taken from the save, goes through AskToConfirm.
 * Choosing Yes starts a white fade and a timer of the same length, and that timer calls
 * StartNewGame.
 */
#include "overworld/title/menu.h"

#include "core/asset_names.h"
#include "core/mobilekey.h"
#include "core/player/player.h"
#include "core/screen/fader.h"
#include "core/storage/storages.h"
#include "overworld/title/special_names.h"
#include "runtime/objects/instances.h"
#include "runtime/room.h"

namespace mossgloom {
namespace {

constexpr std::size_t kLongestName = 6;
// Sets both the fade and the timer, so the new game begins as the screen turns fully white.
constexpr int kWhiteFadeFrames = 240;

// The options when there is a save.
constexpr int kContinue = 0, kReset = 1, kSettings = 2;

/// Only one input counts in a frame: the first of these that was pressed.
std::optional<InputId> FirstPressed(std::initializer_list<InputId> inputs) {
  // The order of the list is the priority: with down and confirm pressed together, StepWithoutSave
  // moves the cursor and confirms nothing.
  for (const InputId input : inputs) {
    if (Input_IsPressed(input)) return input;
  }
  return std::nullopt;
}

void ContinueSavedGame() {
  const bool loaded = Storage_LoadGame();
  if (!loaded && Storage_GetStatic().IsFileExists()) return;  // the load has said what is wrong

  const std::string name = loaded ? Storage_GetStaticFlag("room", "") : "";
  const RoomId room = Room_Find(name);
  // The start room would make a second game controller.
  if (room == kNoRoom || room == room_start) {
    ShowMessage("ERROR:\nAttempt to goto an unexisting room {0}", name);
  } else {
    Room_Goto(room);
  }
}

}  // namespace

// Show comes first because Highlight colours the options that Show creates.
void menu::OnCreate() {
  Instance_Create<mobilekey_on_touch>();
  Show(TitleScreen::Main);
  Highlight();
}

void menu::OnStep() {
  switch (_menu) {
    case TitleScreen::Main: _mode == TitleMode::Saved ? StepWithSave() : StepWithoutSave(); break;
    case TitleScreen::Naming: StepNaming(); break;
    case TitleScreen::Confirm: StepConfirm(); break;
    case TitleScreen::Confirmed: break;
  }
  if (_menu == TitleScreen::Confirm || _menu == TitleScreen::Confirmed) JitterName();
  // Comes after the step, since that may have moved the cursor or replaced the labels, and new
  // options need their colours before they are drawn.
  Highlight();
}

void menu::StepWithoutSave() {
  const auto input = FirstPressed({INPUT_DOWN, INPUT_UP, INPUT_CONFIRM});
  if (input == INPUT_DOWN) _choice = 1;
  if (input == INPUT_UP) _choice = 0;
  if (input == INPUT_CONFIRM) _choice == 0 ? Show(TitleScreen::Naming) : Room_Goto(room_settings);
}

void menu::StepWithSave() {
  const auto input = FirstPressed({INPUT_LEFT, INPUT_RIGHT, INPUT_DOWN, INPUT_UP, INPUT_CONFIRM});
  if (input == INPUT_LEFT && _choice == kReset) _choice = kContinue;
  if (input == INPUT_RIGHT && _choice == kContinue) _choice = kReset;
  if (input == INPUT_DOWN) _choice = kSettings;
  if (input == INPUT_UP && _choice == kSettings) _choice = kContinue;
  if (input != INPUT_CONFIRM) return;

  if (_choice == kContinue) {
    ContinueSavedGame();
  } else if (_choice == kReset) {
    // The saved name is put where a typed one would be, so Confirm shows it and StartNewGame keeps
    // it.
    _naming_name = Storage_GetInfoFlag("name", "???");
    AskToConfirm("A name has already&been chosen.", true);
  } else {
    Room_Goto(room_settings);
  }
}

void menu::StepNaming() {
  const auto input =
      FirstPressed({INPUT_RIGHT, INPUT_LEFT, INPUT_UP, INPUT_DOWN, INPUT_CONFIRM, INPUT_CANCEL});
  if (!input) return;
  if (input == INPUT_CANCEL) {
    DeleteLetter();
  } else if (input != INPUT_CONFIRM) {
    _choice_naming.Move(*input);
  } else if (_choice_naming.on_commands) {
    RunNamingCommand();
  } else if (_naming_name.size() < kLongestName) {
    // The cursor's letter is also the index into the grid's typed characters, so kLetterGrid must
    // list its letters in the cursor's order.
    _naming_name += _grid->_list_inst[_choice_naming.letter]->text;
  }
}

void menu::RunNamingCommand() {
  switch (_choice_naming.command) {
    case NamingCommand::Quit: Show(TitleScreen::Main); break;
    case NamingCommand::Backspace: DeleteLetter(); break;
    case NamingCommand::Done:
      if (_naming_name.empty()) break;
      const NameAnswer answer = AnswerToName(_naming_name);
      AskToConfirm(answer.title, answer.allowed);
      break;
  }
}

void menu::DeleteLetter() {
  // Calling pop_back on an empty string is undefined, so deleting from an empty name does nothing.
  if (!_naming_name.empty()) _naming_name.pop_back();
}

void menu::AskToConfirm(std::string_view title, bool allowed) {
  _confirm_title = title;
  _confirm_valid = allowed;
  // The cursor starts on No, so a second press of confirm cannot start a game by itself.
  _choice_confirm = false;
  Show(TitleScreen::Confirm);
}

void menu::StepConfirm() {
  const auto input = FirstPressed({INPUT_LEFT, INPUT_RIGHT, INPUT_CONFIRM});
  if (input == INPUT_LEFT) _choice_confirm = false;
  // For a refused name this stays false, so Yes can be reached only when the name is allowed.
  if (input == INPUT_RIGHT) _choice_confirm = _confirm_valid;
  if (input != INPUT_CONFIRM) return;

  if (!_choice_confirm) {
    // Going back to Naming keeps the typed name for further editing.
    Show(_mode == TitleMode::Saved ? TitleScreen::Main : TitleScreen::Naming);
    return;
  }
  // Confirmed reads no input, so the fade and the timer cannot be started twice.
  Show(TitleScreen::Confirmed);
  The<fader>().color = kWhite;
  Fader_Fade(kCurrentAlpha, 1, kWhiteFadeFrames);
  _new_game.Start(kWhiteFadeFrames);
}

void menu::StartNewGame() const {
  Storage_GetStatic().ClearData();
  Storage_GetDynamic().ClearData();
  // Loading follows clearing, which would otherwise wipe what was just read.
  Storage_GetDynamic().LoadFromFile();
  Player_CustomInitialData();
  // Set after the initial data, so that those cannot replace the chosen name.
  Player_SetName(_naming_name);

  The<fader>().color = kBlack;
  Fader_Fade(kCurrentAlpha, 0, 20);
  Room_GotoNext();
}

}  // namespace mossgloom
