// The recorder and the player of demos. Both live across rooms.
#pragma once

#include "core/demo/demo_data.h"
#include "runtime/draw/draw_text.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

/// What the two share: the data, the pause and the blinking icon.
class demo_device : public Instance {
  OBJECT_TYPE(demo_device, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;
  /// While it counts, for 46 frames of every 62; always while it is paused or has played all.
  bool IconShows() const;

  bool _paused = false;

 protected:
  virtual bool IsRunning() const { return !_paused; }
  void DrawIcon(SpriteId icon) const;
  static void DrawLabel(Vec2 at, std::string_view text, HAlign halign);

  DemoData _data;

 private:
  int _icon_show_tick = 0;
  bool _icon_counting = false;  ///< whether the last step counted
};

class demo_recorder : public demo_device {
  OBJECT_TYPE(demo_recorder, demo_device);

 public:
  void OnCreate() override;
  void OnBeginStep() override;
  void OnDrawGui() override;
  void OnDestroy() override;
};

class demo_player : public demo_device {
  OBJECT_TYPE(demo_player, demo_device);

 public:
  void OnCreate() override;
  void OnBeginStep() override;
  void OnDrawGui() override;
  void OnDestroy() override;

 private:
  bool IsRunning() const override { return !_paused && _frame_current < _data.FrameCount(); }

  std::size_t _frame_current = 0;  ///< frames played
  int _fps = 0;                    ///< as recorded in the last of them
};

}  // namespace mossgloom
