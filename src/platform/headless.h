// Back ends without a window, a picture or a sound. They remember what they were asked to do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/backend/platform.h"

namespace mossgloom {

class HeadlessWindow : public Window {
 public:
  bool Poll(InputDevices& input) override;
  void Present() override {}
  Size PixelSize() const override { return size; }
  void Resize(Size new_size) override { size = new_size; }
  bool IsFullscreen() const override { return fullscreen; }
  void SetFullscreen(bool on) override { fullscreen = on; }
  double RefreshRate() const override { return 0; }
  bool SetSwapInterval(int /*refreshes*/) override { return false; }
  void Rumble(int /*gamepad*/, double left, double right) override { rumble = {left, right}; }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }

  /// Have the next frame see a key or a touch go down or up.
  void SendKey(int key, bool down);
  void SendTouch(int point, bool down, Vec2 position);

  std::vector<std::function<void(InputDevices&)>> events;  ///< waiting for the next frame
  std::vector<std::string> messages;
  Size size = kScreenSize;
  Vec2 rumble;
  bool fullscreen = false;
  bool closed = false;
};

class NullRenderer : public Renderer {
 public:
  bool Draws() const override { return false; }
  void SetWindowSize(Size /*size*/) override {}
  void LoadShader(ShaderId /*id*/, std::string_view /*name*/,
                  std::string_view /*source*/) override {}
  TextureId CreateTexture(Size /*size*/) override { return {}; }
  void DestroyTexture(TextureId /*texture*/) override {}
  void WriteTexture(TextureId /*texture*/, int /*x*/, int /*y*/, const Image& /*image*/) override {}
  void Clear(TextureId /*target*/, const Rect& /*area*/, Pixel /*color*/) override {}
  void Draw(const Batch& /*batch*/, std::span<const Vertex> /*triangles*/) override {}
  Image Read(TextureId /*target*/) override { return {}; }
  void Finish() override {}
};

class SilentAudio : public AudioDevice {
 public:
  void Load(SoundId /*sound*/, const std::string& /*path*/) override {}
  void Play(VoiceId /*voice*/, SoundId /*sound*/, const Playback& /*playback*/) override {}
  void Stop(VoiceId /*voice*/) override {}
  void StopAll() override {}
  void SetPaused(VoiceId /*voice*/, bool /*paused*/) override {}
  void SetGain(VoiceId /*voice*/, double /*gain*/) override {}
  void SetPitch(VoiceId /*voice*/, double /*pitch*/) override {}
  void Seek(VoiceId /*voice*/, double /*seconds*/) override {}
  void Update() override {}
};

class HeadlessSystem : public System {
 public:
  HeadlessSystem(std::uint32_t seed, std::string save_area)
      : _seed(seed), _save_area(std::move(save_area)) {}

  /// The seed that it was told, then the numbers after it.
  std::uint32_t NewSeed() override { return _seed++; }
  int Year() override { return 2026; }
  std::optional<std::string> SaveArea() override { return _save_area; }
  void Log(std::string_view line) override { log.emplace_back(line); }

  std::vector<std::string> log;

 private:
  std::uint32_t _seed;
  std::string _save_area;
};

}  // namespace mossgloom
