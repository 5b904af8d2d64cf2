/*
 * Turns a manifest's section of pages into picture jobs, and in a separate step into a table of
 * their names. ReadSection checks the input through ReadPage and ReadPart and keeps the shapes as
 * JSON; PartLayers and OutlineLayers then add colours and erase lists to copies of them, and
 * AddJob parses and queues the result. WriteColouringTables reads the manifests from disk again
 * through the same ReadSection, so both steps accept the same input. A ManifestError passes out of
 * AddColouringPages to its caller, while WriteColouringTables logs it and counts a failure.
 */
#include "tools/artgen/src/colouring_pages.h"

#include <fstream>
#include <set>

#include "tools/artgen/src/fields.h"
#include "tools/artgen/src/layer_parser.h"
#include "tools/artgen/src/log.h"
#include "tools/artgen/src/names.h"
#include "tools/artgen/src/table_file.h"

namespace artgen {

namespace {

using nlohmann::json;

constexpr const char* kTableFile = "pictures.json";
// The line art lies in the same folder as the page's parts, so ReadPart refuses this name for a
// part; otherwise both would claim one file.
constexpr const char* kOutlineName = "outline";
// Keys for form and place only. The fill, stroke and erase keys are set further down, so a shape
// that brings its own is refused.
const std::set<std::string> kShapeKeys = {"type",   "box",    "rotation", "flip",
                                          "radius", "points", "inner",    "icon"};
const std::set<std::string> kCategories = {"PICTURES", "FREE_DRAW"};

// The shapes stay as the manifest wrote them, because the same shape is used three ways: filled,
// as a border, and as a cut in the parts below it.
struct Part {
  std::string name;
  std::vector<json> shapes;
};

struct Page {
  std::string name;
  std::string category;
  std::vector<Part> parts;
};

struct Section {
  int width = 0, height = 0;
  // Kept as text, since it goes back into the JSON of the outline layers.
  std::string outline;
  double outlineWidth = 0;
  std::vector<Page> pages;
};

// A name is one step of an output path, so a slash, which would open another folder, is refused.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && IsValidResourcePath(name);
}

json ReadShape(const json& shape, const std::string& where) {
  if (!shape.is_object()) throw ManifestError(where + ": expected a shape object");
  for (const auto& [key, value] : shape.items()) {
    if (!kShapeKeys.count(key)) throw ManifestError(where + ": unknown key \"" + key + "\"");
  }
  // A white fill proves the shape parses as a layer; the manifest's own words are kept.
  json probe = shape;
  probe["fill"] = "#FFFFFF";
  // The parsed layer is dropped. Parsing here lets the error name the exact shape, and it covers
  // WriteColouringTables too, which never builds the layers.
  ParseLayer(probe, where);
  return shape;
}

// The entries of the non-empty list under `key`, each read by `read`; two entries of one name
// are a mistake, since each names the files it makes.
template <class T, class Read>
std::vector<T> ReadNamedList(Fields& fields, const std::string& key, const std::string& where,
                             const std::string& kind, Read read) {
  const json& list = fields.Raw(key);
  if (!list.is_array() || list.empty()) fields.Fail(key, "must be a non-empty list");
  std::set<std::string> names;
  std::vector<T> entries;
  for (size_t i = 0; i < list.size(); ++i) {
    // Positions count from 0 and the text grows at each level, so an error can read "page 0 part 1
    // shape 2".
    T entry = read(list[i], where + " " + kind + " " + std::to_string(i));
    if (!names.insert(entry.name).second)
      throw ManifestError(where + ": two " + kind + "s are named \"" + entry.name + "\"");
    entries.push_back(std::move(entry));
  }
  return entries;
}

Part ReadPart(const json& object, const std::string& where) {
  Fields fields(object, where);
  Part part;
  part.name = fields.String("name");
  if (!IsPlainName(part.name) || part.name == kOutlineName) {
    fields.Fail("name", "must be letters, digits and _, and not \"outline\"");
  }
  const json& shapes = fields.Raw("shapes");
  if (!shapes.is_array() || shapes.empty()) fields.Fail("shapes", "must be a non-empty list");
  for (size_t i = 0; i < shapes.size(); ++i) {
    part.shapes.push_back(ReadShape(shapes[i], where + " shape " + std::to_string(i)));
  }
  fields.Finish();
  return part;
}

Page ReadPage(const json& object, const std::string& where) {
  Fields fields(object, where);
  Page page;
  page.name = fields.String("name");
  if (!IsPlainName(page.name)) fields.Fail("name", "must be letters, digits and _");
  // A page without a category goes under PICTURES.
  page.category = fields.StringOr("category", "PICTURES");
  if (!kCategories.count(page.category)) fields.Fail("category", "must be PICTURES or FREE_DRAW");
  page.parts = ReadNamedList<Part>(fields, "parts", where, "part", ReadPart);
  fields.Finish();
  return page;
}

Section ReadSection(const json& object, const std::string& where) {
  Fields fields(object, where);
  Section section;
  auto size = fields.Numbers("size", 2);
  // Fractions are cut off before the range check: 16.9 becomes 16 and passes, 15.9 becomes 15 and
  // fails.
  section.width = static_cast<int>(size[0]);
  section.height = static_cast<int>(size[1]);
  if (section.width < 16 || section.height < 16 || section.width > 4096 || section.height > 4096) {
    fields.Fail("size", "must be from 16 to 4096 pixels each way");
  }
  section.outline = fields.StringOr("outline", "#2B2B33");
  fields.ColorValue("outline");
  section.outlineWidth = fields.NumberOr("outline_width", 6);
  section.pages = ReadNamedList<Page>(fields, "pages", where, "page", ReadPage);
  fields.Finish();
  return section;
}

// Every shape of the parts after `part`: what covers this part.
json LaterShapes(const Page& page, size_t part) {
  json later = json::array();
  for (size_t k = part + 1; k < page.parts.size(); ++k) {
    for (const json& shape : page.parts[k].shapes) {
      json cut = shape;
      cut["fill"] = "#FFFFFF";
      later.push_back(cut);
    }
  }
  return later;
}

json PartLayers(const Page& page, size_t part) {
  json layers = json::array();
  const json covered = LaterShapes(page, part);
  for (const json& shape : page.parts[part].shapes) {
    json layer = shape;
    layer["fill"] = "#FFFFFF";
    // The topmost part has nothing over it, so its layers carry no erase key.
    if (!covered.empty()) layer["erase"] = covered;
    layers.push_back(layer);
  }
  return layers;
}

// The line art: each part's border where it shows, so no line runs under a part on top.
json OutlineLayers(const Page& page, const Section& section) {
  json layers = json::array();
  for (size_t part = 0; part < page.parts.size(); ++part) {
    const json covered = LaterShapes(page, part);
    for (const json& shape : page.parts[part].shapes) {
      json layer = shape;
      layer["stroke"] = section.outline;
      layer["stroke_width"] = section.outlineWidth;
      if (!covered.empty()) layer["erase"] = covered;
      layers.push_back(layer);
    }
  }
  return layers;
}

void AddJob(const std::string& where, const Section& section, const json& layers,
            const std::string& file, Manifest& manifest) {
  PictureJob job;
  job.where = where;
  job.width = section.width;
  job.height = section.height;
  job.layers = ParseLayers(layers, where);
  // The names were checked on their own, but the folder comes from the manifest as well, so the
  // whole path is checked before the extension is added.
  if (!IsValidResourcePath(file)) throw ManifestError(where + ": \"" + file + "\" is not valid");
  job.files.push_back(file + ".png");
  manifest.pictures.push_back(std::move(job));
}

}  // namespace

void AddColouringPages(const json& sectionJson, const std::string& folder, const std::string& where,
                       Manifest& manifest) {
  const std::string at = where + ": colouring_pages";
  // The whole section is read before the first job is queued, so a mistake found while reading
  // leaves the manifest as it was. One found later, in AddJob, leaves the jobs already queued.
  const Section section = ReadSection(sectionJson, at);
  for (const Page& page : section.pages) {
    const std::string pageAt = at + " page \"" + page.name + "\"";
    for (size_t part = 0; part < page.parts.size(); ++part) {
      AddJob(pageAt + " part \"" + page.parts[part].name + "\"", section, PartLayers(page, part),
             InFolder(folder, page.name + "/" + page.parts[part].name), manifest);
    }
    // One more picture after the parts: a page of 4 parts queues 5.
    AddJob(pageAt + " outline", section, OutlineLayers(page, section),
           InFolder(folder, page.name + "/" + kOutlineName), manifest);
  }
}

void WriteColouringTables(const std::vector<std::string>& manifestPaths, const std::string& out,
                          GenerateResult& result) {
  for (const std::string& path : manifestPaths) {
    std::ifstream in(path);
    // With exceptions turned off, a file that can't be read or parsed gives a discarded value, and
    // the loop passes over it without counting a failure.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("colouring_pages"))
      continue;
    const std::string folder = document.value("folder", "");
    try {
      const Section section = ReadSection(document["colouring_pages"], path);
      json table = {{"note", "Made by artgen with the pages: each page's parts, bottom first."},
                    {"size", {section.width, section.height}},
                    {"pictures", json::array()}};
      for (const Page& page : section.pages) {
        json parts = json::array();
        for (const Part& part : page.parts) parts.push_back(part.name);
        table["pictures"].push_back(
            {{"name", page.name}, {"category", page.category}, {"parts", parts}});
      }
      WriteTable(out, InFolder(folder, kTableFile), table);
      // Counted after WriteTable returns, so a table that ends in a ManifestError adds to the
      // failures alone.
      ++result.filesWritten;
    } catch (const ManifestError& error) {
      // One bad manifest doesn't stop the tables of the others; the program's main turns the
      // failure count into exit code 1.
      LogError(error.what());
      ++result.failures;
    }
  }
}

}  // namespace artgen
