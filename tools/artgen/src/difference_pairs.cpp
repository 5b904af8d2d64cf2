#include "tools/artgen/src/difference_pairs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "tools/artgen/src/fields.h"
#include "tools/artgen/src/layer_parser.h"
#include "tools/artgen/src/log.h"
#include "tools/artgen/src/names.h"
#include "tools/artgen/src/table_file.h"

namespace artgen {

namespace {

using nlohmann::json;

// The smallest side of a hotspot: a small child's fingertip, in picture pixels.
constexpr double kFingerSize = 72;
// How far a hotspot reaches beyond the item's box: past the glyph's outline and its shadow,
// so everything the change draws is inside the hotspot.
constexpr double kHotspotMargin = 12;
// An item fills this share of what its cell leaves once the hotspot margin is kept clear.
constexpr double kItemMin = 0.85, kItemMax = 1.0;
// Unchanged items beside the changed ones: enough to search among, few enough to stay calm.
constexpr int kCalmItemsMin = 6, kCalmItemsMax = 8;
constexpr const char* kTableFile = "levels.json";

/// A rectangle in picture pixels, origin top-left, y down.
struct PixelRect {
  double x = 0, y = 0, w = 0, h = 0;
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  bool Overlaps(const PixelRect& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  PixelRect Grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
  PixelRect Union(const PixelRect& o) const {
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  PixelRect Within(const PixelRect& bounds) const {
    double l = std::max(x, bounds.x), t = std::max(y, bounds.y);
    return {l, t, std::min(right(), bounds.right()) - l, std::min(bottom(), bounds.bottom()) - t};
  }
  /// At least `side` wide and high, grown about its centre.
  PixelRect AtLeast(double side) const {
    double gw = std::max(0.0, side - w) / 2, gh = std::max(0.0, side - h) / 2;
    return {x - gw, y - gh, w + 2 * gw, h + 2 * gh};
  }
  /// Whole pixels; rounding every edge keeps rectangles that only touched from overlapping.
  PixelRect Rounded() const {
    double l = std::round(x), t = std::round(y);
    return {l, t, std::round(right()) - l, std::round(bottom()) - t};
  }
};

// A generator of our own (splitmix64), so a seed composes the same scene on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : _state(seed) {}
  uint64_t Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform in [0, n).
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  /// Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  uint64_t _state;
};

/// The kinds of difference, easiest first: an item gone or recoloured shows at a glance; a
/// mirrored item or one moved a cell over asks for a careful look.
enum class Change { Gone, Recolour, Swap, Move, Mirror };
constexpr std::array<std::pair<Change, const char*>, 5> kChangeNames = {
    {{Change::Gone, "gone"},
     {Change::Recolour, "recolour"},
     {Change::Swap, "swap"},
     {Change::Move, "move"},
     {Change::Mirror, "mirror"}}};

const char* ChangeName(Change kind) {
  for (const auto& [change, name] : kChangeNames)
    if (change == kind) return name;
  return "?";
}

/// From level `fromLevel` on, the levels use these kinds (until the next step of the ramp).
struct RampStep {
  int fromLevel = 0;
  std::vector<Change> kinds;
};

struct Theme {
  json background;
  std::vector<std::string> top, ground, facing;
  std::vector<std::array<std::string, 2>> twins;
};

struct LevelPlan {
  std::string theme;
  uint64_t seed = 0;
  int differences = 0;
};

struct Section {
  int width = 0, height = 0, columns = 0, rows = 0;
  std::map<std::string, Theme> themes;
  std::vector<LevelPlan> levels;
  std::vector<RampStep> ramp;  // by level, ascending; the first step starts at level 0

  const std::vector<Change>& KindsFor(int level) const {
    const RampStep* step = &ramp.front();
    for (const RampStep& s : ramp)
      if (s.fromLevel <= level) step = &s;
    return step->kinds;
  }
};

std::vector<std::string> Glyphs(Fields& fields, const std::string& key) {
  if (!fields.Has(key)) return {};
  const json& list = fields.Raw(key);
  std::vector<std::string> glyphs;
  if (!list.is_array()) fields.Fail(key, "must be a list of emoji");
  for (const json& glyph : list) {
    if (!glyph.is_string() || glyph.get<std::string>().empty())
      fields.Fail(key, "must be a list of emoji");
    glyphs.push_back(glyph.get<std::string>());
  }
  return glyphs;
}

Theme ReadTheme(const json& object, const std::string& where) {
  Fields fields(object, where);
  Theme theme;
  fields.Skip("note");
  theme.background = fields.Raw("background");
  ParseLayers(theme.background, where + " background");  // checked here, drawn per picture
  theme.top = Glyphs(fields, "top");
  theme.ground = Glyphs(fields, "ground");
  if (theme.top.empty() || theme.ground.empty())
    fields.Fail("top", "and \"ground\" need emoji to place");
  theme.facing = Glyphs(fields, "facing");
  if (fields.Has("twins")) {
    const json& twins = fields.Raw("twins");
    for (const json& pair : twins) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        fields.Fail("twins", "must be a list of pairs of emoji");
      theme.twins.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
    }
  }
  fields.Finish();
  return theme;
}

// "ramp": [{"from_level": L, "kinds": [...]}, ...], from level 0 upward. Without it every level
// may use every kind.
std::vector<RampStep> ReadRamp(Fields& fields, const std::string& where) {
  if (!fields.Has("ramp")) {
    RampStep all;
    for (const auto& [change, name] : kChangeNames) all.kinds.push_back(change);
    return {all};
  }
  const json& ramp = fields.Raw("ramp");
  if (!ramp.is_array() || ramp.empty()) fields.Fail("ramp", "must be a non-empty list of steps");
  std::vector<RampStep> steps;
  for (size_t i = 0; i < ramp.size(); ++i) {
    Fields step(ramp[i], where + " ramp step " + std::to_string(i));
    RampStep parsed;
    parsed.fromLevel = step.IntOr("from_level", -1, 0, 1 << 20);
    if (i == 0 && parsed.fromLevel != 0) step.Fail("from_level", "of the first step must be 0");
    if (i > 0 && parsed.fromLevel <= steps.back().fromLevel)
      step.Fail("from_level", "must be above the step before");
    const json& kinds = step.Raw("kinds");
    if (!kinds.is_array() || kinds.empty()) step.Fail("kinds", "must name kinds of difference");
    for (const json& kind : kinds) {
      const auto known = std::find_if(kChangeNames.begin(), kChangeNames.end(), [&](const auto& c) {
        return kind.is_string() && kind.get<std::string>() == c.second;
      });
      if (known == kChangeNames.end())
        step.Fail("kinds", "names no kind of difference: " + kind.dump() +
                               " (gone, recolour, swap, move, mirror)");
      parsed.kinds.push_back(known->first);
    }
    step.Finish();
    steps.push_back(std::move(parsed));
  }
  return steps;
}

Section ReadSection(const json& object, const std::string& where) {
  Fields fields(object, where);
  Section section;
  fields.Skip("note");
  auto size = fields.Numbers("size", 2);
  auto grid = fields.Numbers("grid", 2);
  section.width = static_cast<int>(size[0]);
  section.height = static_cast<int>(size[1]);
  section.columns = static_cast<int>(grid[0]);
  section.rows = static_cast<int>(grid[1]);
  if (section.width < 1 || section.height < 1 || section.width > 4096 || section.height > 4096)
    fields.Fail("size", "must be two whole numbers of pixels from 1 to 4096");
  if (section.columns < 1 || section.rows < 2 || section.columns > 16 || section.rows > 16)
    fields.Fail("grid", "must be 1 to 16 columns and 2 to 16 rows");

  const json& themes = fields.Raw("themes");
  if (!themes.is_object() || themes.empty()) fields.Fail("themes", "must name at least one theme");
  for (const auto& [name, theme] : themes.items())
    section.themes.emplace(name, ReadTheme(theme, where + " theme \"" + name + "\""));

  const json& levels = fields.Raw("levels");
  if (!levels.is_array() || levels.empty()) fields.Fail("levels", "must be a non-empty list");
  for (size_t i = 0; i < levels.size(); ++i) {
    Fields level(levels[i], where + " level " + std::to_string(i));
    LevelPlan plan;
    plan.theme = level.String("theme");
    if (!section.themes.contains(plan.theme))
      level.Fail("theme", "names no theme: \"" + plan.theme + "\"");
    plan.seed = static_cast<uint64_t>(level.IntOr("seed", 0, 0, 1 << 30));
    plan.differences = level.IntOr("differences", 3, 1, 12);
    level.Finish();
    section.levels.push_back(plan);
  }
  section.ramp = ReadRamp(fields, where);
  fields.Finish();
  return section;
}

/// One emoji of a scene. An empty glyph is an item gone from that picture.
struct Item {
  std::string glyph;
  PixelRect box;
  bool flip = false;
};

/// A level composed: the items of both pictures and the places where they differ.
struct Composed {
  std::vector<Item> left, right;
  std::vector<PixelRect> hotspots;  // whole pixels, in reading order
  std::vector<Change> kinds;        // of each hotspot
};

/// Places the items of one level in the cells of a grid (one item per cell, so the hotspots,
/// each kept inside its own cells, can never overlap) and makes its changes.
class Composer {
 public:
  Composer(const Section& section, const Theme& theme, const LevelPlan& plan, int levelIndex)
      : _section(section),
        _theme(theme),
        _plan(plan),
        _level(levelIndex),
        _rng(plan.seed * 0x2545F4914F6CDD1Dull + static_cast<uint64_t>(levelIndex)),
        _cellW(static_cast<double>(section.width) / section.columns),
        _cellH(static_cast<double>(section.height) / section.rows),
        _used(static_cast<size_t>(section.columns * section.rows), false) {}

  Composed Compose(const std::string& where) {
    const int cells = _section.columns * _section.rows;
    const int wanted =
        _plan.differences + kCalmItemsMin + _rng.Below(kCalmItemsMax - kCalmItemsMin + 1);
    std::vector<int> order(static_cast<size_t>(cells));
    for (int c = 0; c < cells; ++c) order[static_cast<size_t>(c)] = c;
    _rng.Shuffle(order);
    order.resize(static_cast<size_t>(std::min(wanted, cells)));
    std::sort(order.begin(), order.end());  // reading order: rows further down overlap those above
    for (int cell : order) Place(cell);
    if (static_cast<int>(_items.size()) < _plan.differences)
      throw ManifestError(where + ": the grid has too few cells for " +
                          std::to_string(_plan.differences) + " differences");

    Composed composed;
    composed.left = _items;
    composed.right = _items;
    // Each difference takes the next kind of the level's step of the ramp in turn, on the first
    // item (in a random order) that the kind fits; a kind that fits no item left gives way to
    // the next. An item can always be taken away, so every difference finds a place.
    std::vector<int> candidates(_items.size());
    for (size_t i = 0; i < candidates.size(); ++i) candidates[i] = static_cast<int>(i);
    _rng.Shuffle(candidates);
    const std::vector<Change>& kinds = _section.KindsFor(_level);
    std::map<int, std::pair<PixelRect, Change>> changed;  // by item: reading order
    for (size_t j = 0; j < static_cast<size_t>(_plan.differences); ++j) {
      bool placed = false;
      for (size_t k = 0; k <= kinds.size() && !placed; ++k) {
        const Change kind = k < kinds.size()
                                ? kinds[(static_cast<size_t>(_level) + j + k) % kinds.size()]
                                : Change::Gone;
        for (int item : candidates) {
          if (changed.contains(item)) continue;
          if (std::optional<PixelRect> hotspot = Apply(kind, item, composed)) {
            changed.emplace(item, std::make_pair(*hotspot, kind));
            placed = true;
            break;
          }
        }
      }
    }
    // Hotspots in reading order: the hint goes top-left first.
    for (const auto& [item, change] : changed) {
      composed.hotspots.push_back(change.first);
      composed.kinds.push_back(change.second);
    }
    Check(composed.hotspots, where);
    return composed;
  }

 private:
  int Column(int cell) const { return cell % _section.columns; }
  int Row(int cell) const { return cell / _section.columns; }
  const std::vector<std::string>& Pool(int cell) const {
    return Row(cell) == 0 ? _theme.top : _theme.ground;
  }
  PixelRect CellRect(int cell) const {
    return {Column(cell) * _cellW, Row(cell) * _cellH, _cellW, _cellH};
  }

  void Place(int cell) {
    const std::vector<std::string>& pool = Pool(cell);
    std::string glyph = UnusedFrom(pool);
    if (glyph.empty()) glyph = pool[static_cast<size_t>(_rng.Below(static_cast<int>(pool.size())))];
    _inScene.insert(glyph);
    // The item with its margin stays inside its cell, so no hotspot reaches into another's.
    double side = (std::min(_cellW, _cellH) - 2 * kHotspotMargin) *
                  (kItemMin + (kItemMax - kItemMin) * _rng.Unit());
    PixelRect at = CellRect(cell);
    PixelRect box{
        at.x + kHotspotMargin + (_cellW - side - 2 * kHotspotMargin) * (0.2 + 0.6 * _rng.Unit()),
        at.y + kHotspotMargin + (_cellH - side - 2 * kHotspotMargin) * (0.2 + 0.6 * _rng.Unit()),
        side, side};
    _items.push_back({glyph, box, false});
    _cells.push_back(cell);
    _used[static_cast<size_t>(cell)] = true;
  }

  /// A glyph of the pool not yet in the scene, chosen at random; empty when all are in it.
  std::string UnusedFrom(const std::vector<std::string>& pool) {
    int start = _rng.Below(static_cast<int>(pool.size()));
    for (size_t k = 0; k < pool.size(); ++k) {
      const std::string& glyph = pool[(static_cast<size_t>(start) + k) % pool.size()];
      if (!_inScene.contains(glyph)) return glyph;
    }
    return {};
  }

  std::string TwinOf(const std::string& glyph) const {
    for (const auto& pair : _theme.twins) {
      if (pair[0] == glyph && !_inScene.contains(pair[1])) return pair[1];
      if (pair[1] == glyph && !_inScene.contains(pair[0])) return pair[0];
    }
    return {};
  }

  /// A free cell beside this one, in the same band (top or ground), or -1.
  int FreeNeighbour(int cell) {
    std::vector<int> options;
    const int col = Column(cell), row = Row(cell);
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
      int c = col + step[0], r = row + step[1];
      if (c < 0 || c >= _section.columns || r < 0 || r >= _section.rows) continue;
      if ((r == 0) != (row == 0)) continue;
      int next = r * _section.columns + c;
      if (!_used[static_cast<size_t>(next)]) options.push_back(next);
    }
    return options.empty()
               ? -1
               : options[static_cast<size_t>(_rng.Below(static_cast<int>(options.size())))];
  }

  /// Makes the change on item `index` of the right (or, for a gone item, either) picture and
  /// gives its hotspot; nothing, and no change, when the kind does not fit the item.
  std::optional<PixelRect> Apply(Change kind, int index, Composed& composed) {
    const size_t i = static_cast<size_t>(index);
    const int cell = _cells[i];
    PixelRect area = CellRect(cell);
    PixelRect marked = _items[i].box;
    switch (kind) {
      case Change::Gone:
        // Either picture may be the one that lacks it.
        (_rng.Below(2) == 0 ? composed.left : composed.right)[i].glyph.clear();
        break;
      case Change::Swap: {
        std::string other = UnusedFrom(Pool(cell));
        if (other.empty()) return std::nullopt;
        _inScene.insert(other);
        composed.right[i].glyph = other;
        break;
      }
      case Change::Recolour: {
        std::string twin = TwinOf(_items[i].glyph);
        if (twin.empty()) return std::nullopt;
        _inScene.insert(twin);
        composed.right[i].glyph = twin;
        break;
      }
      case Change::Mirror:
        if (std::find(_theme.facing.begin(), _theme.facing.end(), _items[i].glyph) ==
            _theme.facing.end())
          return std::nullopt;
        composed.right[i].flip = true;
        break;
      case Change::Move: {
        int to = FreeNeighbour(cell);
        if (to < 0) return std::nullopt;
        _used[static_cast<size_t>(to)] = true;
        PixelRect from = CellRect(cell), dest = CellRect(to);
        PixelRect& box = composed.right[i].box;
        box.x += dest.x - from.x;
        box.y += dest.y - from.y;
        marked = marked.Union(box);
        area = area.Union(dest);
        break;
      }
    }
    PixelRect picture{0, 0, static_cast<double>(_section.width),
                      static_cast<double>(_section.height)};
    return marked.Grown(kHotspotMargin).AtLeast(kFingerSize).Within(area).Within(picture).Rounded();
  }

  // The grid comes from the manifest, so a grid too fine for a finger is a manifest fault.
  void Check(const std::vector<PixelRect>& hotspots, const std::string& where) const {
    for (size_t i = 0; i < hotspots.size(); ++i) {
      const PixelRect& h = hotspots[i];
      std::string which = where + ": hotspot " + std::to_string(i);
      if (h.w < kFingerSize || h.h < kFingerSize)
        throw ManifestError(which + " is smaller than a finger; use fewer grid cells");
      if (h.x < 0 || h.y < 0 || h.right() > _section.width || h.bottom() > _section.height)
        throw ManifestError(which + " leaves the picture");
      for (size_t j = 0; j < i; ++j)
        if (h.Overlaps(hotspots[j]))
          throw ManifestError(which + " overlaps hotspot " + std::to_string(j));
    }
  }

  const Section& _section;
  const Theme& _theme;
  const LevelPlan& _plan;
  int _level;
  Rng _rng;
  double _cellW, _cellH;
  std::vector<bool> _used;
  std::vector<Item> _items;
  std::vector<int> _cells;  // the cell of each item
  std::set<std::string> _inScene;
};

json Share(const PixelRect& r, const Section& s) {
  return json::array({r.x / s.width, r.y / s.height, r.w / s.width, r.h / s.height});
}

json PictureLayers(const Theme& theme, const std::vector<Item>& items, const Section& section) {
  json layers = theme.background;
  for (const Item& item : items) {
    if (item.glyph.empty()) continue;
    json layer = {{"type", "glyph"},
                  {"glyph", item.glyph},
                  {"box", Share(item.box, section)},
                  {"outline", "#FFFFFF"},
                  {"outline_width", 4},
                  {"shadow", "#00000030"},
                  {"shadow_offset", json::array({0, 4})}};
    if (item.flip) layer["flip"] = true;
    layers.push_back(layer);
  }
  return layers;
}

std::string PictureName(size_t level, char side) {
  return "level_" + std::to_string(level) + "_" + side;
}

/// Composes every level of the section, in order.
std::vector<Composed> ComposeAll(const Section& section, const std::string& where) {
  std::vector<Composed> levels;
  for (size_t i = 0; i < section.levels.size(); ++i) {
    const LevelPlan& plan = section.levels[i];
    Composer composer(section, section.themes.at(plan.theme), plan, static_cast<int>(i));
    levels.push_back(composer.Compose(where + " level " + std::to_string(i)));
  }
  return levels;
}

}  // namespace

void AddDifferenceLevels(const json& sectionJson, const std::string& folder,
                         const std::string& where, Manifest& manifest) {
  const std::string at = where + ": difference_levels";
  Section section = ReadSection(sectionJson, at);
  std::vector<Composed> levels = ComposeAll(section, at);
  for (size_t i = 0; i < levels.size(); ++i) {
    const Theme& theme = section.themes.at(section.levels[i].theme);
    for (char side : {'a', 'b'}) {
      PictureJob job;
      job.where = at + " level " + std::to_string(i) + " picture " + side;
      job.width = section.width;
      job.height = section.height;
      job.layers = ParseLayers(
          PictureLayers(theme, side == 'a' ? levels[i].left : levels[i].right, section), job.where);
      std::string file = InFolder(folder, PictureName(i, side));
      if (!IsValidResourcePath(file))
        throw ManifestError(job.where + ": \"" + file + "\" is not a valid path");
      job.files.push_back(file + ".png");
      manifest.pictures.push_back(std::move(job));
    }
  }
}

void WriteDifferenceTables(const std::vector<std::string>& manifestPaths, const std::string& out,
                           GenerateResult& result) {
  for (const std::string& path : manifestPaths) {
    std::ifstream in(path);
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("difference_levels"))
      continue;
    const std::string folder = document.value("folder", "");
    const std::string at = path + ": difference_levels";
    try {
      Section section = ReadSection(document["difference_levels"], at);
      std::vector<Composed> levels = ComposeAll(section, at);
      json table = {
          {"note",
           "Made by artgen with the pictures: per level its two pictures, the rectangles "
           "[x, y, w, h] where they differ, in picture pixels from the top-left, and the kind "
           "of each difference."},
          {"levels", json::array()}};
      for (size_t i = 0; i < levels.size(); ++i) {
        json differences = json::array(), kinds = json::array();
        for (const PixelRect& h : levels[i].hotspots)
          differences.push_back({static_cast<int>(h.x), static_cast<int>(h.y),
                                 static_cast<int>(h.w), static_cast<int>(h.h)});
        for (Change kind : levels[i].kinds) kinds.push_back(ChangeName(kind));
        table["levels"].push_back({{"left", PictureName(i, 'a')},
                                   {"right", PictureName(i, 'b')},
                                   {"size", {section.width, section.height}},
                                   {"differences", differences},
                                   {"kinds", kinds}});
      }
      WriteTable(out, InFolder(folder, kTableFile), table);
      ++result.filesWritten;
    } catch (const ManifestError& error) {
      LogError(error.what());
      ++result.failures;
    }
  }
}

}  // namespace artgen
