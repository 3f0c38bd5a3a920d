// The cursor of the naming screen, and how the arrows move it:
//
//    0  A B C D E F G      26  a b c d e f g
//    7  H I J K L M N      33  h i j k l m n
//   14  O P Q R S T U      40  o p q r s t u
//   21  V W X Y Z          47  v w x y z
//
// The small letters stand below the capitals and the commands below those; the columns wrap round.
#pragma once

#include "core/input.h"

namespace mossgloom {

enum class NamingCommand { Quit, Backspace, Done };

struct NamingCursor {
  /// `arrow` is one of the four directions.
  void Move(InputId arrow);

  bool on_commands = false;
  int letter = 0;  ///< 0 to 51
  NamingCommand command = NamingCommand::Quit;
};

}  // namespace mossgloom
