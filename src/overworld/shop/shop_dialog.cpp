#include "overworld/shop/shop_dialog.h"

#include <algorithm>

#include "core/globals.h"
#include "overworld/shop/shop.h"
#include "runtime/objects/instances.h"
#include "text/text_colors.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

shop_dialog* TopicAt(int index) {
  if (index < 0 || index >= shop_host::kTopicCount) return nullptr;
  return The<shop>()._host->dialog.at(index).Get();
}

/// {color} only knows names, so a title of any other colour keeps the one in force.
std::string ColorArgument(Color color) {
  switch (color) {
    case kWhite: return "`white`";
    case kYellow: return "`yellow`";
    case kRed: return "`red`";
    case kRainbow: return "`rainbow`";
    default: return std::to_string(color);
  }
}

}  // namespace

void shop_dialog_typer::OnCreate() {
  depth = -700;
  visible = false;
  _inst = Instance_Create<text_typer>(x, y);
  _start_typing.Start(1);
}

void shop_dialog_typer::StartTyping() {
  visible = true;
  if (!_inst) return;
  _inst->text = fmt::format(
      "{{voice 0}}{{speed 2}}{{space_y 2}}{{shadow true}}{{scale 2}}{{depth -200}}{{surface {0}}}"
      "{1}{{pause}}{{end}}",
      static_cast<int>(Global().surface_gui.Id()), text);
}

void shop_dialog_typer::OnStep() {
  if (!_inst) {
    Destroy();
    return;
  }
  _inst->SetPosition(Position());
  _inst->_surface_target = Global().surface_gui.Id();
}

void shop_dialog::OnTell() {
  _told = true;
  _line = Shop_DialogStart(text);
}

// In the end step, so that the follow-up is in place when the screen next lists the topics.
void shop_dialog::OnEndStep() {
  if (!_told || _line || !next_dialog) return;
  auto& topics = The<shop>()._host->dialog;
  const auto place = std::ranges::find(topics, Handle<shop_dialog>(*this));
  if (place != topics.end()) *place = next_dialog;
  Destroy();
}

shop_dialog_typer& Shop_DialogStart(const std::string& text) {
  // The line is typed on the GUI surface, whose pixels are half the size of the shop's.
  auto& line = Instance_Create<shop_dialog_typer>(shop::border_x1 + 2 * shop::width_text,
                                                  2 * (shop::border_y1 + shop::height_text));
  line.text = text;
  The<shop>()._dialog = true;
  return line;
}

shop_dialog& Shop_SetDialog(const std::string& title, Color title_blend, const std::string& text,
                            Handle<shop_dialog> next_dialog) {
  auto& topic = Instance_Create<shop_dialog>();
  topic.title = title;
  topic.title_blend = title_blend;
  topic.text = text;
  topic.next_dialog = std::move(next_dialog);
  return topic;
}

std::optional<std::string> Shop_GetDialogTitle(int index) {
  const shop_dialog* topic = TopicAt(index);
  if (!topic) return std::nullopt;
  return "{color " + ColorArgument(topic->title_blend) + "}" + topic->title;
}

void Shop_CallDialog(int index) {
  if (shop_dialog* topic = TopicAt(index)) topic->OnTell();
}

}  // namespace mossgloom
