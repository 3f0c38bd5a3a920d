// The window and its OpenGL context, on a display or off it.
#include <SDL.h>

#include <iostream>

#include "platform/backends.h"
#include "platform/owned.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/keyboard.h"
#include "platform/sdl/pointers.h"
#include "platform/sdl/subsystem.h"
#include "runtime/input/input_devices.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

// The title of the window and of the message boxes.
constexpr char kTitle[] = "Mossgloom";

/// Without a display SDL does not fail: it falls back on a driver that shows nothing.
bool HasDisplay() {
  const char* name = SDL_GetCurrentVideoDriver();
  if (!name) return false;
  const std::string_view driver = name;
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void Tell(Uint32 kind, std::string_view text, SDL_Window* parent) {
  std::cerr << text << '\n';
  // The text need not end in a zero, which SDL relies on, hence the copy.
  if (HasDisplay()) SDL_ShowSimpleMessageBox(kind, kTitle, std::string(text).c_str(), parent);
}

// The value changes only the check for a display: nothing here hides the window, so Never relies
// on the offscreen driver that MakeOffscreenWindow asks for.
enum class Shown { OnDisplay, Never };

class SdlWindow : public Window {
 public:
  SdlWindow(Size size, Shown shown) {
    if (!_video.IsRunning() || (shown == Shown::OnDisplay && !HasDisplay())) {
      Fatal("There is no display to open the game's window on.");
    }
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window.reset(SDL_CreateWindow(
        kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window the context stays null too, so this one check covers both failures.
    if (!_context) Fatal("The game needs OpenGL 3.3, which is not available: {0}", SDL_GetError());
    // While text input is on, an input method may take Z, X and C for itself.
    SDL_StopTextInput();
  }

  bool Poll(InputDevices& input) override {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
    input.SetTouchScreen(Pointers::HasTouchScreen());
    return !_closed;
  }

  void Present() override { SDL_GL_SwapWindow(_window.get()); }

  Size PixelSize() const override {
    Size size;
    // On a high-density display this can be more than the window's own size, which is the unit
    // that Resize works in.
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
  }

  void Resize(Size size) override { SDL_SetWindowSize(_window.get(), size.width, size.height); }

  bool IsFullscreen() const override {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode that
    // SetFullscreen chooses.
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
  }

  void SetFullscreen(bool fullscreen) override {
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  double RefreshRate() const override {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    // A failed query and a rate unknown to SDL both end as 0.
    return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  }

  bool SetSwapInterval(int refreshes) override { return SDL_GL_SetSwapInterval(refreshes) == 0; }

  void Rumble(int gamepad, double left, double right) override {
    _gamepads.Rumble(gamepad, left, right);
  }

  void ShowMessage(std::string_view text) override {
    Tell(SDL_MESSAGEBOX_WARNING, text, _window.get());
  }

 private:
  void Handle(const SDL_Event& event, InputDevices& input) {
    switch (event.type) {
      case SDL_QUIT: _closed = true; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: _keyboard.Handle(event.key, input); break;
      case SDL_WINDOWEVENT:
        // A key or button held now may be let go while another window has the focus, so what is
        // held is dropped here. Other window events end at this break and reach no handler.
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
        input.ReleasePhysical();
        _keyboard.Forget();
        _pointers.Forget();
        break;
      default: _pointers.Handle(event, _window.get(), input); _gamepads.Handle(event, input);
    }
  }

  // Members are destroyed from the last to the first: the context has to go before its window, and
  // the window before the video subsystem, so keep these three in this order.
  Subsystem _video{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> _window;
  Owned<void, SDL_GL_DeleteContext> _context;
  Keyboard _keyboard;
  Pointers _pointers;
  Gamepads _gamepads;
  bool _closed = false;
};

}  // namespace

std::unique_ptr<Window> MakeWindow() {
  // A windowed game has no business switching off the desktop's effects.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return std::make_unique<SdlWindow>(kScreenSize, Shown::OnDisplay);
}

std::unique_ptr<Window> MakeOffscreenWindow(Size size) {
  // This must come before the constructor starts video, and the override priority wins over a
  // driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would turn Ctrl+C into an event, and nobody may be polling this window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return std::make_unique<SdlWindow>(size, Shown::Never);
}

void ShowFatalError(std::string_view text) {
  // HasDisplay finds no driver until video runs, so without this line a failure before any window
  // would only reach standard error.
  const Subsystem video(SDL_INIT_VIDEO);
  Tell(SDL_MESSAGEBOX_ERROR, text, nullptr);
}

}  // namespace mossgloom
