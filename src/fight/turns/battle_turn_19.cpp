// In half darkness, with bones of another look, the attack all but comes to a halt. When the light
// is back, four quick columns end it.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

// Bones have their other look for as long as the turn number is this turn's own.
constexpr int kOwnNumber = 18, kPlainNumber = 11;

// Starts 10 to 30 pixels past the right side of the 65-wide board (320 + 65 = 385) and runs left.
// Random speeds and lengths keep the stream uneven.
void BlueStream() {
  const int x = Random_Int(395, 415);
  const int length = Random_Int(20, 100);
  Battle_MakeBoneBottom({.x = x, .length = length, .hspeed = Random_Int(-7, -4), .color = Blue});
}

void LowGaps() {
  FloorBonesFromBothSides(80, 15, 3);
  CeilingBonesFromBothSides(80, 90, 3);
}

class battle_turn_19 : public battle_turn {
  OBJECT_TYPE(battle_turn_19, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    Battle_SetSoul<battle_soul_red>();
    Say(speech::kTurn19);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1:
        The<fader>().color = kBlack;
        Tween(fader::Type(), "alpha", {.from = 0, .to = 0.5, .over = 60, .pace = kSineIn});
        _blue_stream.Start({.after = 5, .every = 3});
        break;
      case 60:
        _blue_stream.Stop();
        ChimeSoul<battle_soul_blue>();
        _low_gaps.Start({.after = 30, .every = 30});
        break;
      case 160:
        _low_gaps.Stop();
        _high_hurdles.Start(50);
        break;
      case 200:
        // The board must be wide before the crawl starts: its bones appear at x 190 and 450, 5
        // pixels outside the new sides at 195 and 445.
        Battle_SetBoardSize({.left = 125, .right = 125});
        _crawl.Start({.after = 20, .every = 30});
        FloorBonesFromBothSides(130, 30, 3);
        break;
      case 250: _high_hurdles.Stop(); break;
      case 750: _crawl.Stop(); break;
      case 840:
        // Starts from the 0.5 that the first fade ended on, and is done at frame 900, just as the
        // columns come.
        Tween(fader::Type(), "alpha", {.from = 0.5, .to = 0, .over = 60, .pace = kSineIn});
        break;
      case 900:
        Sound_Play(snd_ding);
        // The columns are made after the number changes, so they get the plain look. Frame 1020
        // puts the number back before the turn ends.
        Battle_SetTurnNumber(kPlainNumber);
        GapColumns({190, 178}, 310, 4);
        GapColumns({450, 462}, 350, -4);
        break;
      case 1020:
        Battle_SetTurnNumber(kOwnNumber);
        Battle_EndTurn();
        break;
    }
  }

 private:
  // Repeats every four calls. From the left, floor bones on odd calls alternate with long ceiling
  // bones on even ones. From the right, call 1 sends a tall blue bone, call 3 a short plain one,
  // and calls 2 and 4 nothing.
  void Crawl() {
    ++_crawls;
    if (_crawls % 2 == 1) {
      Battle_MakeBoneBottom({.x = 190, .length = 30, .hspeed = 1});
    } else {
      Battle_MakeBoneTop({.x = 190, .length = 90, .hspeed = 1});
    }
    if (_crawls % 4 == 1) {
      Battle_MakeBoneBottom({.x = 450, .length = 80, .hspeed = -1, .color = Blue});
    } else if (_crawls % 4 == 3) {
      Battle_MakeBoneBottom({.x = 450, .length = 40, .hspeed = -1});
    }
  }

  int _crawls = 0;

  Timer _blue_stream{*this, BlueStream};
  Timer _low_gaps{*this, LowGaps};
  Timer _high_hurdles{*this, [] { FloorBonesFromBothSides(130, 60, 4); }};
  Timer _crawl{*this, [this] { Crawl(); }};
};

}  // namespace

const ObjectType& battle_turn_19_type() { return battle_turn_19::Type(); }

}  // namespace mossgloom
