// The figures that need no picture.
#include <utility>

#include "battle/bullets/bone_makers.h"
#include "bench/figures.h"
#include "bench/timing.h"
#include "bench/whole_fight.h"
#include "runtime/random.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

/// Is sent all that the real renderer is, and only counts it.
class CountingRenderer : public NullRenderer {
 public:
  bool Draws() const override { return true; }
  TextureId CreateTexture(Size /*size*/) override { return TextureId{++_textures}; }
  void Draw(const Batch& /*batch*/, std::span<const Vertex> /*triangles*/) override { ++calls; }

  int calls = 0;

 private:
  int _textures = 0;
};

/// A bone lives this many frames, so a tenth of them go and come in each.
constexpr int kBoneLife = 10;

/// All over the room, moving and turning; half of them are clipped to the arena.
void MakeBones(int count) {
  for (int made = 0; made < count; ++made) {
    Battle_MakeBone({.x = Random_Real(0, kScreenSize.width),
                     .y = Random_Real(0, kScreenSize.height),
                     .length = 40,
                     .hspeed = 1,
                     .out = Random_Coin(),
                     .rot = 3,
                     .duration = kBoneLife});
  }
}

/// The median frame, in the middle of a turn that throws nothing of its own.
double FrameWithBones(int bones) {
  constexpr int kTimedFrames = 60;
  TestFight game;
  game.StartTurn(1);
  The<battle_turn>().start = false;

  const auto frame = [&] {
    MakeBones(bones / kBoneLife);
    game.Run();
  };
  for (int filling = 0; filling < 3 * kBoneLife; ++filling) frame();
  std::vector<double> times(kTimedFrames);
  for (double& time : times) time = ProcessorMilliseconds(frame);

  const int left = Instance_All<battle_bullet_bone>().Count();
  if (left != bones - bones / kBoneLife) Fatal("{0} of {1} bones outlive a frame.", left, bones);
  return Median(times);
}

}  // namespace

int CountDrawCalls() {
  HeadlessWindow window;
  CountingRenderer renderer;
  SilentAudio audio;
  WholeFight fight(window, renderer, audio);
  int most = 0;
  while (!fight.IsOver()) {
    fight.Frame(true);
    most = std::max(most, std::exchange(renderer.calls, 0));
  }
  return most;
}

double MeasureLogicSpeed() {
  HeadlessWindow window;
  NullRenderer renderer;
  SilentAudio audio;
  WholeFight fight(window, renderer, audio);
  const double taken = Milliseconds([&] {
    while (!fight.IsOver()) fight.Frame(true);
  });
  return fight.Frames() * (1000.0 / 60) / taken;
}

double MeasureGrowth(int few, int many) {
  // By turns, so that whatever else the machine is doing slows both.
  std::vector<double> ratios(9);
  for (double& ratio : ratios) ratio = FrameWithBones(many) / FrameWithBones(few);
  return Median(ratios);
}

}  // namespace mossgloom
