// Everything that Kestro says in her bubble, which holds four lines of twelve Chinese characters.
#pragma once

#include <string_view>

namespace mossgloom::speech {

// The values are in speeches.cpp, so other files can read these views but not use them in a
// constant expression such as a static_assert. The literals behind them last as long as the
// program, so a copied view stays valid.
extern const std::string_view kGreeting, kAfterAmbush;
extern const std::string_view kTurn2AfterFight, kTurn2AfterOther;
extern const std::string_view kTurn3;
extern const std::string_view kTurn4;
extern const std::string_view kTurn5;
extern const std::string_view kTurn6;
extern const std::string_view kTurn7;
extern const std::string_view kTurn8;
extern const std::string_view kTurn9;
extern const std::string_view kTurn10;
extern const std::string_view kTurn11;

extern const std::string_view kPlea;
// Farewell() in battle_turn_0 picks one of the three by the flirt count.
extern const std::string_view kFarewell, kFarewellToFlirt, kFarewellToSuitor;

extern const std::string_view kTurn13;
extern const std::string_view kTurn14;
extern const std::string_view kTurn15;
extern const std::string_view kTurn16;
extern const std::string_view kTurn17;
extern const std::string_view kTurn18;
extern const std::string_view kTurn19;
extern const std::string_view kTurn20;
extern const std::string_view kFinale, kFinaleRare;

extern const std::string_view kTurn80;

}  // namespace mossgloom::speech
