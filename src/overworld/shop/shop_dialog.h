// What a shopkeeper says: the topics of the talk list, and the line that types a speech.
#pragma once

#include <optional>
#include <string>

#include "runtime/objects/handle.h"

namespace mossgloom {

class text_typer;

/// A speech line. It lasts until the player has confirmed its last page.
class shop_dialog_typer : public Instance {
  OBJECT_TYPE(shop_dialog_typer, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnCleanUp() override { _inst.Destroy(); }

  std::string text;  ///< markup; to be set in the frame of its creation

 private:
  void StartTyping();

  Handle<text_typer> _inst;
  Timer _start_typing{*this, [this] { StartTyping(); }};
};

/// A topic.
class shop_dialog : public Instance {
  OBJECT_TYPE(shop_dialog, Instance);

 public:
  void OnEndStep() override;
  virtual void OnTell();

  std::string title;
  Color title_blend = kWhite;
  std::string text;
  Handle<shop_dialog> next_dialog;  ///< takes this one's place once it has been told

 private:
  bool _told = false;
  Handle<shop_dialog_typer> _line;
};

/// Starts a speech line in the shop screen's box.
shop_dialog_typer& Shop_DialogStart(const std::string& text);

shop_dialog& Shop_SetDialog(const std::string& title, Color title_blend, const std::string& text,
                            Handle<shop_dialog> next_dialog = {});
/// The title of one of the host's topics, as markup with its colour; nothing for a bad index.
std::optional<std::string> Shop_GetDialogTitle(int index);
/// Tells one of the host's topics; does nothing for a bad index.
void Shop_CallDialog(int index);

}  // namespace mossgloom
