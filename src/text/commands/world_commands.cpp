/*
 * Builds the commands that reach beyond the text, to characters, the enemy's pictures, sounds and
 * scripts, and one that types a sprite as a glyph. Only that last one uses the typer. The others
 * check their arguments and then act through the TextLinks service or the sound call, and a
 * command whose required argument is missing or unfit does nothing.
 */
#include "core/asset_names.h"
#include "runtime/assets/assets.h"
#include "runtime/sound.h"
#include "text/commands/commands.h"
#include "text/links.h"

namespace mossgloom {
namespace {

// With the script's own name this makes 16 arguments. The reader keeps up to 17, so one too many
// still shows and RunScript can refuse the call.
constexpr std::size_t kMaxScriptArgs = 15;

/// The asset that the first argument names, by its name or its id.
template <class Id, class Asset>
std::optional<Id> NamedAsset(const AssetTable<Id, Asset>& assets, const MarkupArgs& args) {
  const std::string* name = args.String(0);
  // Rounding down keeps -0.5 from becoming id 0; a missing argument counts as -1.
  const Id id = name ? assets.Find(*name) : Id{ToInt(std::floor(args.Number(0).value_or(-1)))};
  return assets.Has(id) ? std::optional(id) : std::nullopt;
}

// Only these four exact numbers pass: 360 and -90 give nothing.
std::optional<int> DirectionAt(const MarkupArgs& args, std::size_t index) {
  for (const int direction : {0, 90, 180, 270}) {
    if (args.Number(index) == direction) return direction;
  }
  return std::nullopt;
}

void CharDir(text_typer&, const MarkupArgs& args) {
  const auto id = args.Number(0);
  const auto dir = DirectionAt(args, 1);
  if (id && dir) Service<TextLinks>().set_char_dir(ToInt(*id), *dir);
}

void CharMove(text_typer&, const MarkupArgs& args) {
  const auto id = args.Number(0), frames = args.Number(2);
  const auto dir = DirectionAt(args, 1);
  if (id && dir && frames) Service<TextLinks>().set_char_move(ToInt(*id), *dir, ToInt(*frames));
}

void PlayerMoveable(text_typer&, const MarkupArgs& args) {
  if (const auto number = args.Number(0)) Service<TextLinks>().set_player_moveable(*number > 0.5);
}

/// 1 to 10 are the enemy's heads, 11 and 12 her bodies.
void EnemyFace(text_typer&, const MarkupArgs& args) {
  static constexpr SpriteId kSprites[] = {
      zem_kestro_1, zem_kestro_2, zem_kestro_3, zem_kestro_4,  zem_kestro_5,  zem_kestro_6,
      zem_kestro_7, zem_kestro_8, zem_kestro_9, zem_kestro_10, zem_kestro_11, zem_kestro_12};
  const TextLinks& links = Service<TextLinks>();
  // Numbers start at 1 and the table at 0, so 11 takes kSprites[10] and goes to the body.
  for (int number = 1; number <= std::ssize(kSprites); ++number) {
    if (args.Number(0) != number) continue;
    (number <= 10 ? links.set_enemy_head : links.set_enemy_body)(kSprites[number - 1]);
  }
}

void PlaySound(text_typer&, const MarkupArgs& args) {
  if (const auto sound = NamedAsset(CurrentAssets().sounds, args)) Sound_Play(*sound);
}

void TypeSprite(text_typer& typer, const MarkupArgs& args) {
  const auto sprite = NamedAsset(CurrentAssets().sprites, args);
  if (!sprite) return;
  // The sprite takes the way of an ordinary glyph, with no character in it.
  typer._char = 0;
  typer._char_sprite = *sprite;
  typer._char_sprite_image = args.Number(1).value_or(0);
  typer.OnPutGlyph();
  // Cleared so that the characters after it don't carry the sprite too.
  typer._char_sprite = kNoSprite;
}

// A number is a place in the list and a string is a name, where the first match wins. The pointer
// leads into the service's list and holds only until that list changes.
const MarkupScript* NamedScript(const MarkupArgs& args) {
  const std::vector<MarkupScript>& scripts = Service<TextLinks>().scripts;
  if (const auto id = args.Index(0, scripts.size())) return &scripts[*id];
  const std::string* name = args.String(0);
  for (const MarkupScript& script : scripts) {
    if (name && script.name == *name) return &script;
  }
  return nullptr;
}

void RunScript(text_typer&, const MarkupArgs& args) {
  const MarkupScript* script = NamedScript(args);
  // The order matters: a script is found only if there is a first argument, so the subtraction
  // cannot wrap below zero.
  if (!script || args.values.size() - 1 > kMaxScriptArgs) return;
  script->run({.values = {args.values.begin() + 1, args.values.end()}});
}

}  // namespace

CommandTable WorldCommands() {
  return {
      {"char_dir", CharDir}, {"char_move", CharMove}, {"char_player_moveable", PlayerMoveable},
      {"tou", EnemyFace},    {"sound", PlaySound},    {"sprite", TypeSprite},
      {"script", RunScript},
  };
}

}  // namespace mossgloom
