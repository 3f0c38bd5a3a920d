// The queue of texts that are spoken to the player, in the dialog box or in the battle's board.
#pragma once

#include <string>

namespace mossgloom {

bool Dialog_Init();
bool Dialog_Uninit();

bool Dialog_Add(const std::string& text);
bool Dialog_Clear();
/// Takes the oldest text out; "" when there is none.
std::string Dialog_Get();
bool Dialog_IsEmpty();

/// Opens the dialog box, with a two-way choice under every text if asked for. False when a box is
/// open or a battle is running: the texts then stay queued for that one to show.
bool Dialog_Start(bool choose_enable = false, const std::string& choice0 = "",
                  const std::string& choice1 = "");

}  // namespace mossgloom
