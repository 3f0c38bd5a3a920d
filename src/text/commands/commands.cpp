/*
 * Runs the typer's current command by its name, from one table that is built on first use; an
 * unknown name does nothing.
 */
#include "text/commands/commands.h"

namespace mossgloom {
namespace {

CommandTable AllCommands() {
  CommandTable table = FlowCommands();
  // merge keeps the entry already present, so for a repeated name the earlier part wins.
  table.merge(LookCommands());
  table.merge(SpeakerCommands());
  table.merge(WorldCommands());
  return table;
}

}  // namespace

void text_typer::OnRunCommand() {
  static const CommandTable kCommands = AllCommands();
  const auto command = kCommands.find(_list_cmd.name);
  if (command != kCommands.end()) command->second(*this, _list_cmd.args);
}

}  // namespace mossgloom
