#include "tools/artgen/src/manifest.h"

#include <fstream>
#include <map>
#include <set>

#include "tools/artgen/src/colouring_pages.h"
#include "tools/artgen/src/difference_pairs.h"
#include "tools/artgen/src/fields.h"
#include "tools/artgen/src/layer_parser.h"
#include "tools/artgen/src/names.h"
#include "tools/artgen/src/recipes.h"
#include "tools/artgen/src/sound_parser.h"

namespace artgen {

namespace {

using nlohmann::json;

constexpr int kMaxSide = 4096;

// Continues searching behind the inserted text, so a replacement that itself contains `from` is
// not replaced again. `from` must not be empty, as an empty string is found everywhere and the
// loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

PictureJob BuildPicture(const json& entry, const std::string& folder, const std::string& where) {
  Fields fields(entry, where);
  PictureJob job;
  job.where = where;
  std::string name = fields.String("name");
  auto size = fields.Numbers("size", 2);
  for (double side : size) {
    if (side != static_cast<int>(side) || side < 1 || side > kMaxSide) {
      fields.Fail("size", "must be two whole numbers of pixels from 1 to 4096");
    }
  }
  job.width = static_cast<int>(size[0]);
  job.height = static_cast<int>(size[1]);
  fields.Skip("note");
  // A bordered picture is drawn nine-sliced; the recipes that draw a border read it too.
  if (fields.Has("border")) job.sliceBorder = fields.IntOr("border", 0, 1, kMaxSide / 2);

  job.vector = fields.BoolOr("vector", false);
  if (job.vector && (fields.Has("cut") || job.sliceBorder > 0))
    fields.Fail("vector", "a scalable picture is neither cut nor nine-sliced");
  bool cut = fields.Has("cut");
  std::string wholeName;  // where a cut picture also goes uncut, if anywhere
  if (cut) {
    Fields grid(fields.Raw("cut"), where + " cut");
    job.cutRows = grid.IntOr("rows", 1, 1, 16);
    job.cutCols = grid.IntOr("cols", 1, 1, 16);
    if (grid.Has("whole")) wholeName = grid.String("whole");
    grid.Finish();
    if (job.width % job.cutCols != 0 || job.height % job.cutRows != 0) {
      fields.Fail("cut", "must split the size into whole pixels");
    }
  }
  if (cut != (name.find("{piece}") != std::string::npos)) {
    fields.Fail("name", "must hold \"{piece}\" exactly when the picture is cut");
  }
  int pieces = job.cutRows * job.cutCols;
  for (int piece = 0; piece < pieces; ++piece) {
    std::string pieceName = name;
    ReplaceAll(pieceName, "{piece}", std::to_string(piece));
    job.files.push_back(JoinResourcePath(folder, pieceName, fields) +
                        (job.vector ? ".svg" : ".png"));
  }
  if (!wholeName.empty()) {
    job.keepsWhole = true;
    job.files.push_back(JoinResourcePath(folder, wholeName, fields) + ".png");
  }

  std::string recipeName = fields.String("recipe");
  Recipe recipe = FindRecipe(recipeName);
  if (recipe == nullptr) {
    std::string known;
    for (const auto& n : RecipeNames()) known += (known.empty() ? "" : ", ") + n;
    fields.Fail("recipe", "names no recipe: \"" + recipeName + "\" (known: " + known + ")");
  }
  json layers = recipe(fields, job.width, job.height);
  job.layers = ParseLayers(layers, where);
  if (job.vector) {
    for (const Layer& layer : job.layers)
      if (layer.kind == LayerKind::Glyph || layer.kind == LayerKind::Text || layer.outline ||
          layer.shadow || layer.hue != 0 || layer.warp || !layer.erase.empty() || layer.opacity < 1)
        fields.Fail("vector",
                    "a scalable picture draws opaque shapes only (no glyph, text, outline, "
                    "shadow, hue, warp, erase or opacity)");
  }
  fields.Finish();
  return job;
}

// One entry may stand for a series of pictures: each item of "series" (an object of keys, or
// a string as a short form of {"glyph": ...}) is laid over the entry, and "{i}" in the name
// counts from "first".
std::vector<json> ExpandSeries(json entry, const std::string& where) {
  if (!entry.is_object()) throw ManifestError(where + ": expected an object");
  bool numbered = entry.contains("name") && entry["name"].is_string() &&
                  entry["name"].get<std::string>().find("{i}") != std::string::npos;
  if (!entry.contains("series")) {
    if (numbered) throw ManifestError(where + ": \"{i}\" in a name needs a \"series\"");
    if (entry.contains("first")) throw ManifestError(where + ": \"first\" needs a \"series\"");
    return {entry};
  }
  json series = entry["series"];
  if (!series.is_array() || series.empty()) {
    throw ManifestError(where + ": \"series\" must be a non-empty list");
  }
  if (!numbered) throw ManifestError(where + ": a series needs \"{i}\" in its name");
  json firstValue = entry.value("first", json(0));
  if (!firstValue.is_number_integer() || firstValue.get<int>() < 0) {
    throw ManifestError(where + ": \"first\" must be a whole number, 0 or more");
  }
  int first = firstValue.get<int>();
  // BuildPicture does not read these two keys, so leaving them in would make its Finish fail.
  // `entry` is a copy, and the caller's own entry keeps them.
  entry.erase("series");
  entry.erase("first");
  std::vector<json> entries;
  for (size_t i = 0; i < series.size(); ++i) {
    json item = entry;
    if (series[i].is_string()) {
      item["glyph"] = series[i];
    } else if (series[i].is_object()) {
      // Keys of the item win over those of the entry, and a nested object is replaced as a whole,
      // not merged.
      item.update(series[i]);
    } else {
      throw ManifestError(where + ": series item " + std::to_string(i) +
                          " must be a string or an object");
    }
    std::string name = item["name"].get<std::string>();
    // With "first" 1 and the name "fruit_{i}", the items become fruit_1, fruit_2 and so on. The
    // name is taken from the item, which may bring its own.
    ReplaceAll(name, "{i}", std::to_string(first + static_cast<int>(i)));
    item["name"] = name;
    entries.push_back(item);
  }
  return entries;
}

}  // namespace

Manifest LoadManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ManifestError(path + ": cannot be read");
  json document;
  try {
    document = json::parse(in);
  } catch (const json::parse_error& error) {
    throw ManifestError(path + ": not valid JSON: " + error.what());
  }
  Fields top(document, path);
  std::string folder = top.StringOr("folder", "");
  if (!folder.empty() && !IsValidResourcePath(folder))
    top.Fail("folder", "is not a valid folder path");
  json defaults = top.Has("defaults") ? top.Raw("defaults") : json::object();
  if (!defaults.is_object()) top.Fail("defaults", "must be an object");
  top.Skip("note");

  Manifest manifest;
  if (top.Has("pictures")) {
    const json& pictures = top.Raw("pictures");
    if (!pictures.is_array()) top.Fail("pictures", "must be a list");
    for (size_t i = 0; i < pictures.size(); ++i) {
      std::string where = path + ": pictures[" + std::to_string(i) + "]";
      if (pictures[i].is_object() && pictures[i].contains("name") &&
          pictures[i]["name"].is_string()) {
        where += " \"" + pictures[i]["name"].get<std::string>() + "\"";
      }
      json entry = defaults;
      if (!pictures[i].is_object()) throw ManifestError(where + ": expected an object");
      entry.update(pictures[i]);
      for (const json& single : ExpandSeries(entry, where)) {
        std::string itemWhere = where;
        if (entry.contains("series")) {
          itemWhere += " as \"" + single["name"].get<std::string>() + "\"";
        }
        manifest.pictures.push_back(BuildPicture(single, folder, itemWhere));
      }
    }
  }
  if (top.Has("sounds")) {
    const json& sounds = top.Raw("sounds");
    if (!sounds.is_array()) top.Fail("sounds", "must be a list");
    for (size_t i = 0; i < sounds.size(); ++i) {
      manifest.sounds.push_back(
          ParseSound(sounds[i], folder, path + ": sounds[" + std::to_string(i) + "]"));
    }
  }
  if (top.Has("difference_levels"))
    AddDifferenceLevels(top.Raw("difference_levels"), folder, path, manifest);
  if (top.Has("colouring_pages"))
    AddColouringPages(top.Raw("colouring_pages"), folder, path, manifest);
  if (top.Has("spoken_words")) AddSpokenWords(top.Raw("spoken_words"), folder, path, manifest);
  top.Finish();
  return manifest;
}

void MergeManifest(Manifest& all, Manifest more) {
  std::map<std::string, std::string> owners;
  for (const auto& job : all.pictures) {
    for (const auto& file : job.files) owners.emplace(file, job.where);
  }
  for (const auto& job : all.sounds) owners.emplace(job.file, job.where);
  for (const auto& job : all.speech) owners.emplace(job.file, job.where);
  auto claim = [&owners](const std::string& file, const std::string& where) {
    auto [it, fresh] = owners.emplace(file, where);
    if (!fresh) throw ManifestError(where + ": writes " + file + ", as does " + it->second);
  };
  for (const auto& job : more.pictures) {
    for (const auto& file : job.files) claim(file, job.where);
  }
  for (const auto& job : more.sounds) claim(job.file, job.where);
  for (const auto& job : more.speech) claim(job.file, job.where);
  for (auto& job : more.pictures) all.pictures.push_back(std::move(job));
  for (auto& job : more.sounds) all.sounds.push_back(std::move(job));
  for (auto& job : more.speech) all.speech.push_back(std::move(job));
}

}  // namespace artgen
