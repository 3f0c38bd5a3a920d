// gallery FOLDER: writes a picture of every screen of the game into FOLDER, to be looked at
// together: one sheet for each turn of the recorded winning run, and one of each other screen.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "gallery/gallery.h"

int main(int count, char** arguments) {
  if (count != 2) {
    fmt::print(stderr, "usage: gallery FOLDER\n");
    return 2;
  }
  try {
    std::filesystem::create_directories(arguments[1]);
    mossgloom::DrawScreens(arguments[1]);
    mossgloom::DrawFight(arguments[1]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
