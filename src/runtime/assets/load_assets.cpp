// Reads the asset folder: the formats of its JSON files are the readers below.

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/assets/assets.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

using Json = nlohmann::json;
using FacesByPath = std::map<std::string, std::shared_ptr<FontFace>>;

std::string ReadText(const std::string& path) {
  const std::ifstream file(path);
  if (!file) Fatal("The asset {0} is missing.", path);
  // An empty file gives an empty string, which the JSON parser then rejects.
  return (std::ostringstream() << file.rdbuf()).str();
}

// It throws instead of calling Fatal because the readers do not know the file's path; ReadJson
// catches the complaint and adds it.
void Require(bool condition, const char* complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

template <class Reader>
auto ReadJson(const std::string& path, Reader read) {
  try {
    // Parsing and reading both happen inside the try, so a missing key or a value of the wrong
    // type is reported with the path, just like broken syntax.
    return read(Json::parse(ReadText(path)));
  } catch (const FatalError&) {
    // ReadText and ReadFace already say what is missing, so their errors pass through unchanged.
    throw;
  } catch (const std::exception& error) {
    Fatal("The asset {0} is damaged: {1}", path, error.what());
  }
}

Vec2 ReadPoint(const Json& pair) { return {pair.at(0), pair.at(1)}; }

// A missing key is allowed and means no sprite, while an unknown name is an error. The sprites
// must be loaded before this is called.
SpriteId ReadSpriteName(const Json& json, const char* key, const Assets& assets) {
  if (!json.contains(key)) return kNoSprite;
  const SpriteId sprite = assets.sprites.Find(json[key].get<std::string>());
  Require(sprite != kNoSprite, "it names an unknown sprite");
  return sprite;
}

Sprite ReadSprite(const Json& json, const std::string& picture) {
  const Size size{json.at("size").at(0), json.at("size").at(1)};
  // The values follow the order of Sprite's fields. Without "hit" the hit box is the whole frame,
  // and without "slice" nothing keeps its size.
  Sprite sprite{picture,           size,
                json.at("frames"), ReadPoint(json.at("origin")),
                Rect::Of(size),    json.value("slice", 0.0)};
  if (json.contains("hit")) {
    const Json& hit = json["hit"];
    sprite.hit = {hit.at(0), hit.at(1), hit.at(2), hit.at(3)};
  }
  // FrameAt divides by the number of frames, and Stretch by the middle that is left between the
  // two slices, so neither may be zero. A slice of 8 needs a width of at least 17.
  Require(
      size.height > 0 && sprite.frames > 0 && sprite.slice >= 0 && size.width > 2 * sprite.slice,
      "its sizes make no sense");
  return sprite;
}

/// An installed font; the game cannot start without it.
PlacedFace ReadFace(const Json& json, Media& media, FacesByPath& faces) {
  const std::string path = json.at("file");
  // The first font to name a file opens it and later ones share that face, though each keeps its
  // own baseline. A failed open leaves null in the map, which the next check catches.
  if (!faces[path]) faces[path] = media.OpenFont(path, json.at("pixels"));
  if (!faces[path]) {
    Fatal("The font {0} is missing. Please install the package {1}.", path,
          json.at("package").get<std::string>());
  }
  return {faces[path], json.at("baseline")};
}

Font ReadFont(const Json& json, const Assets& assets, Media& media, FacesByPath& faces) {
  Font font;
  font.line_height = json.at("line_height");
  font.sheet = ReadSpriteName(json, "sheet", assets);
  if (font.sheet != kNoSprite) {
    const Sprite& sheet = assets.sprites[font.sheet];
    // Without "advances" each character is as wide as a frame: 95 frames of width 8 give 95
    // advances of 8.
    font.sheet_advances = json.value("advances", std::vector(sheet.frames, sheet.size.width));
    // MakeGlyph takes the number of advances as the number of characters on the sheet, so a longer
    // list would lead to frames that do not exist.
    Require(std::ssize(font.sheet_advances) == sheet.frames, "its advances do not fit its sheet");
  }
  if (json.contains("system")) font.system = ReadFace(json["system"], media, faces);
  if (json.contains("wide")) font.wide = ReadFace(json["wide"], media, faces);
  return font;
}

Placement ReadPlacement(const Json& json) {
  Placement placement{json.at("object"),
                      {json.value("x", 0.0), json.value("y", 0.0)},
                      {json.value("scale_x", 1.0), json.value("scale_y", 1.0)},
                      json.value("angle", 0.0)};
  // The loop needs this named copy: items() only refers to its object, and a temporary would be
  // gone before the first round.
  const Json settings = json.value("settings", Json::object());
  for (const auto& [name, value] : settings.items()) {
    if (value.is_string()) {
      placement.settings.emplace_back(name, value.get<std::string>());
    } else {
      placement.settings.emplace_back(name,
                                      value.is_boolean() ? value.get<bool>() : value.get<double>());
    }
  }
  return placement;
}

Room ReadRoom(const Json& json, const Assets& assets) {
  Room room{{json.at("width"), json.at("height")}, ReadSpriteName(json, "background", assets)};
  for (const Json& instance : json.at("instances"))
    room.instances.push_back(ReadPlacement(instance));
  return room;
}

Curve ReadCurve(const Json& json) {
  Curve curve;
  for (const Json& channel : json.at("channels")) {
    auto& points = curve.channels.emplace_back();
    for (const Json& point : channel) points.push_back(ReadPoint(point));
    // Curve::Value takes the first point of a channel without looking whether there is one.
    Require(!points.empty(), "a channel has no points");
  }
  return curve;
}

}  // namespace

// Sprites come first because fonts and rooms look them up by name. Each list is added in its own
// order, which is what makes an asset's id its place in the list.
Assets::Assets(const std::string& folder, const AssetNames& names, Media& media) {
  const auto path = [&](std::string_view kind, std::string_view name, std::string_view ending) {
    return fmt::format("{0}{1}/{2}.{3}", folder, kind, name, ending);
  };
  for (const std::string_view name : names.sprites) {
    const auto read = [&](const Json& json) {
      // Only the picture's path is kept here; its pixels are not read.
      return ReadSprite(json, path("sprites", name, "png"));
    };
    sprites.Add(name, ReadJson(path("sprites", name, "json"), read));
  }
  for (const std::string_view name : names.sounds) {
    // The ogg file is taken when there is one, even beside a wav of the same name.
    const bool is_music = std::filesystem::exists(path("sounds", name, "ogg"));
    const std::string file = path("sounds", name, is_music ? "ogg" : "wav");
    sounds.Add(name, {file, media.SoundSeconds(file)});
  }
  // This map is needed only while the fonts load; afterwards the fonts themselves keep their
  // shared faces alive.
  FacesByPath faces;
  for (const std::string_view name : names.fonts) {
    const auto read = [&](const Json& json) { return ReadFont(json, *this, media, faces); };
    fonts.Add(name, ReadJson(path("fonts", name, "json"), read));
  }
  for (const std::string_view name : names.rooms) {
    const auto read = [&](const Json& json) { return ReadRoom(json, *this); };
    rooms.Add(name, ReadJson(path("rooms", name, "json"), read));
  }
  for (const std::string_view name : names.shaders) {
    shaders.Add(name, ReadText(path("shaders", name, "glsl")));
  }
  for (const std::string_view name : names.curves) {
    curves.Add(name, ReadJson(path("curves", name, "json"), ReadCurve));
  }
}

}  // namespace mossgloom
