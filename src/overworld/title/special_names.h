// What the title says to a name. Some names belong to the cavern's folk, who answer for themselves.
#pragma once

#include <string>
#include <string_view>

namespace mossgloom {

struct NameAnswer {
  std::string_view title;  ///< markup
  bool allowed = true;
};

/// Upper and lower case count as the same.
NameAnswer AnswerToName(std::string name);

}  // namespace mossgloom
