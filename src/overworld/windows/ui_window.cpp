/*
 * Keeps a window's labels aimed at its text layer, and copies the opened part of both layers to
 * the GUI surface. Labels are separate objects held by handle, so the window must destroy them
 * itself.
 */
#include "overworld/windows/ui_window.h"

#include "core/globals.h"
#include "core/items/inventory.h"
#include "core/markup_escape.h"
#include "runtime/draw/draw.h"
#include "text/ui_dialog.h"

namespace mossgloom {

void ui_window::OnStep() {
  // Only the subclass's step stops during closing; the labels still need their surface.
  if (!_close.IsRunning()) OnOpenStep();
  // A surface that was lost comes back under a new id.
  for (const Handle<text_typer>& label : _labels) {
    if (label) label->_surface_target = _surface_text.Id();
  }
}

void ui_window::OnCleanUp() {
  ClearLabels();
  _surface.Free();
  _surface_text.Free();
}

void ui_window::AddLabel(Vec2 position, const std::string& markup) {
  // The surface id is written into the markup once, which is why OnStep has to renew it.
  const std::string prefix = fmt::format(
      "{{font 1}}{{shadow true}}{{color `white`}}{{instant true}}{{depth {0}}}{{surface {1}}}"
      "{{scale {2}}}",
      depth, static_cast<int>(_surface_text.Id()), kTextScale);
  _labels.emplace_back(
      TextTyper_Add({.x = position.x, .y = position.y, .depth = depth, .text = prefix + markup}));
}

void ui_window::AddItemList(Vec2 position, const Inventory& inventory) {
  std::string rows;
  for (int index = 0; index < inventory.GetCount(); ++index) {
    // Escaping keeps a name's own characters from being read as markup; the "&" ends the row.
    rows += Markup_Escape(inventory.GetItemName(index)) + "&";
  }
  AddLabel(position, rows);
}

void ui_window::ClearLabels() {
  for (const Handle<text_typer>& label : _labels) label.Destroy();
  _labels.clear();
}

void ui_window::Reveal(const Rect& part, const Rect& text_part, Vec2 offset) {
  const DrawScope scope(Global().surface_gui.Id());
  Draw_SurfacePart(_surface.Id(), part, offset);
  Draw_SurfacePart(_surface_text.Id(), text_part, offset);
  Surface_Clear(_surface.Id());
  Surface_Clear(_surface_text.Id());
}

Rect ui_window::MiddleColumns(double half_width) {
  // This also catches the negative widths that come from subtracting the edge from a window that
  // has barely opened.
  if (half_width < kWindowEdge) return {};
  return Rect::At(kScreenSize.width / 2.0 - half_width, 0, 2 * half_width, kScreenSize.height);
}

}  // namespace mossgloom
