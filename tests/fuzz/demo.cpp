// Any text, and the Base64 of any bytes, played as a demo.
#include "core/demo/demo.h"

#include "core/demo/demo_data.h"
#include "fuzz/fuzz_target.h"

namespace mossgloom {

void Fuzz(TestGame& game, const std::string& input) {
  const Bytes bytes(input.begin(), input.end());
  Require(DecodeBase64(EncodeBase64(bytes)) == bytes, "Base64 gives the same bytes back");
  // Read may refuse the bytes. A demo that it accepts may end before the input does, so only the
  // bytes that Write gives back are compared, each with the one at the same place.
  if (const auto demo = DemoData::Read(bytes)) {
    const Bytes written = demo->Write();
    Require(
        written.size() <= bytes.size() && std::equal(written.begin(), written.end(), bytes.begin()),
        "a demo is written as it was read");
  }

  for (const std::string& data : {input, EncodeBase64(bytes)}) {
    Demo_SetData(data);
    Demo_StartPlaying();
    // Data that does not start playing leaves nothing to run or to stop.
    if (!Demo_IsPlaying()) continue;
    game.Run(8);
    Demo_StopPlaying();
    for (int id = INPUT_UP; id <= INPUT_MENU; ++id) {
      Require(Input_GetState(static_cast<InputId>(id)) == InputState::None,
              "a demo that is stopped holds no input");
    }
  }
}

}  // namespace mossgloom
