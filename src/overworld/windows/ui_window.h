// What the overworld's windows share: labels, clipping and a countdown to close.
#pragma once

#include <string>
#include <vector>

#include "runtime/draw/surface.h"
#include "runtime/objects/handle.h"

namespace mossgloom {

class Inventory;
class text_typer;

/// A window draws into two private layers, and reveals as much of them as it has opened.
class ui_window : public Instance {
  OBJECT_TYPE(ui_window, Instance);

 public:
  void OnStep() final;
  void OnCleanUp() override;

 protected:
  static constexpr double kTextScale = 2;
  static constexpr double kRowHeight = 32;

  /// Its step, for as long as it is not closing.
  virtual void OnOpenStep() {}
  /// It takes no more input, and is gone after so many frames.
  void CloseIn(int frames) { _close.Start(frames); }

  /// Typed at once, in white, into the text layer.
  void AddLabel(Vec2 position, const std::string& markup);
  /// One row for each item's name.
  void AddItemList(Vec2 position, const Inventory& inventory);
  void ClearLabels();

  /// Copies a part of each layer to the GUI surface, and clears both for the next frame.
  void Reveal(const Rect& part, const Rect& text_part, Vec2 offset = {});
  /// The columns within a distance of the middle of the screen.
  static Rect MiddleColumns(double half_width);

  Surface _surface;  ///< frames and cursors

 private:
  Surface _surface_text;
  std::vector<Handle<text_typer>> _labels;
  Timer _close{*this, [this] { Destroy(); }};
};

}  // namespace mossgloom
