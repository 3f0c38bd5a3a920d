// The caption box: a strip at the bottom of the screen whose lines fade in, stay and fade out.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "text/text_typer.h"

namespace mossgloom {

/// There is one, and it lives across rooms.
class closed_captions : public Instance {
  OBJECT_TYPE(closed_captions, Instance, FIELD(_up), FIELD(_alpha));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDrawGui() override;

  void Add(const std::string& text, double duration) { _queue.push_back({text, duration}); }

  double _x = 320, _y = 400;  ///< the middle of the text area's bottom line
  double _up = 20, _down = 0, _left = 250, _right = 250;
  Color _color = kBlack;
  double _alpha_base = 0.6;  ///< the opacity when it is fully shown
  double _alpha = 0;         ///< how far it is faded in

 private:
  struct Caption {
    std::string text;
    double duration = 0;
  };
  struct Line {
    double Height() const { return typer ? typer->height : 0; }

    Handle<text_typer> typer;
    double time = 0;  ///< frames left
  };

  void ShowQueued();
  void Expire();
  void Resize(double total_height);
  void PlaceLines(double shown_height);
  void RemoveFaded();
  void FadeBox();

  std::vector<Caption> _queue;
  std::deque<Line> _list;           ///< shown, oldest first
  std::vector<Line> _list_destroy;  ///< fading out
  bool _showed = false;
  double _up_previous = 20;  ///< the height that it was last sent to
};

inline constexpr double kCaptionFrames = 60;

/// Shows a markup text as a caption for `duration` frames, or until those before it have gone.
bool CC_Add(const std::string& text, double duration = kCaptionFrames);

}  // namespace mossgloom
