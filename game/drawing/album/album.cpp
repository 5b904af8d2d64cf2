#include "game/drawing/album/album.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/drawing/album/album_events.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/saved_picture.h"
#include "game/drawing/saving/saved_picture_loader.h"

namespace game::drawing {

namespace {

constexpr const char* kContent = "Content";
constexpr const char* kThumbnail = "Thumbnail";
constexpr float kTiltSeconds = 0.4f;

struct AlbumState {
  engine::Ref<TableShape> selectedShape;
};

// "07" for 7, "12" for 12: page and dot names sort in page order.
std::string TwoDigits(int value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

engine::GameObject* Child(const engine::GameObject& parent, std::string_view name) {
  for (const auto& child : parent.children())
    if (child->name == name) return child.get();
  return nullptr;
}

// A copy of a template, child of `parent`, at scale 1 with zero offsets.
engine::GameObject& Place(const std::function<engine::GameObject&()>& _template,
                          engine::Transform& parent, std::string name) {
  engine::GameObject& copy = _template();
  copy.transform().SetParent(&parent, true);
  copy.name = std::move(name);
  copy.transform().localScale = {1, 1, 1};
  if (auto* rect = engine::RectOf(copy)) {
    rect->SetOffsetMin({});
    rect->SetOffsetMax({});
  }
  return copy;
}

const PictureEntry* PictureAt(const ShapesManager& shapes, int index) {
  if (index < 0 || index >= static_cast<int>(shapes.shapes.size())) return nullptr;
  return &shapes
              .allShapes[static_cast<std::size_t>(shapes.shapes[static_cast<std::size_t>(index)])];
}

}  // namespace

engine::Ref<TableShape>& TableShape::selectedShape(engine::World& world) {
  return world.RunState<AlbumState>().selectedShape;
}

void TableShape::Start() {
  if (ID != -1) return;
  const std::string& name = gameObject().name;
  const auto dash = name.find('-');
  if (dash == std::string::npos) return;
  const auto end = name.find('-', dash + 1);
  ID = std::atoi(name.substr(dash + 1, end == std::string::npos ? end : end - dash - 1).c_str());
}

engine::GameObject& Group::CreateGroup(const std::function<engine::GameObject&()>& _template,
                                       engine::Transform& groupsParent, int groupIndex,
                                       int columnsPerGroup) {
  engine::GameObject& page = Place(_template, groupsParent, "Group-" + TwoDigits(groupIndex + 1));
  page.tag = "Group";
  Group* group = page.GetComponent<Group>();
  if (!group) group = &page.AddComponent<Group>();
  group->Index = groupIndex;
  if (auto* grid = page.GetComponent<engine::GridLayoutGroup>()) {
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columnsPerGroup;
  }
  return page;
}

engine::GameObject* Pointer::CreatePointer(int groupIndex, Group* levelsGroup,
                                           const std::function<engine::GameObject&()>& _template,
                                           engine::Transform* pointersParent, AlbumEvents* events) {
  if (!levelsGroup || !_template || !pointersParent) return nullptr;
  engine::GameObject& dot =
      Place(_template, *pointersParent, "Pointer-" + TwoDigits(groupIndex + 1));
  dot.tag = "Pointer";
  Pointer* pointer = dot.GetComponent<Pointer>();
  if (!pointer) pointer = &dot.AddComponent<Pointer>();
  pointer->group = levelsGroup;
  if (auto* button = dot.GetComponent<engine::Button>(); button && events) {
    engine::Ref<AlbumEvents> to(events);
    engine::Ref<Pointer> self(pointer);
    button->onClick.AddListener([to, self] {
      if (to) to->PointerButtonEvent(self.Get());
    });
  }
  return &dot;
}

ShapesTable::ShapesTable() = default;
ShapesTable::~ShapesTable() = default;

void ShapesTable::Awake() {
  // The pages exist, and the opening page is chosen, before the scroller starts.
  shapes.clear();
  CreateShapes();
  const ShapesManager* catalogue = ShapesManager::Instance(gameObject().world());
  const int opening = catalogue && saveLastSelectedGroup && shapesPerGroup > 0
                          ? std::max(0, catalogue->lastSelectedShape) / shapesPerGroup
                          : 0;
  if (catalogue && saveLastSelectedGroup && setOpeningGroup) setOpeningGroup(opening);
  KeepPagesAround(opening);
}

void ShapesTable::CreateShapes() {
  engine::World& world = gameObject().world();
  const ShapesManager* catalogue = ShapesManager::Instance(world);
  if (!catalogue || !groupsParent || !shapeTemplate || !shapesGroupTemplate) return;
  shapes.clear();
  engine::GameObject* page = nullptr;
  const int count = static_cast<int>(catalogue->shapes.size());
  for (int i = 0; i < count; ++i) {
    if (i % shapesPerGroup == 0) {
      page = &Group::CreateGroup(shapesGroupTemplate, groupsParent->transform(), i / shapesPerGroup,
                                 columnsPerGroup);
      if (!EnableGroupGridLayout)
        if (auto* grid = page->GetComponent<engine::GridLayoutGroup>()) grid->SetEnabled(false);
      if (createGroupsPointers)
        Pointer::CreatePointer(i / shapesPerGroup, page->GetComponent<Group>(), pointerTemplate,
                               pointersParent ? &pointersParent->transform() : nullptr,
                               events.Get());
    }
    engine::GameObject& cell =
        Place(shapeTemplate, page->transform(), "Shape-" + std::to_string(i + 1));
    auto* table = cell.GetComponent<TableShape>();
    if (!table) table = &cell.AddComponent<TableShape>();
    table->ID = i + 1;
    // A small random tilt, so the album looks like pictures laid down by hand.
    const float tilt = static_cast<float>(world.random().Range(-2, 2));
    engine::Tween::Rotate(cell, {0, 0, tilt}, kTiltSeconds);
    ShowInCell(cell, nullptr);
    if (auto* button = cell.GetComponent<engine::Button>()) {
      engine::Ref<AlbumEvents> to(events.Get());
      engine::Ref<TableShape> self(table);
      button->onClick.AddListener([to, self] {
        if (to) to->AlbumShapeEvent(self.Get());
      });
    }
    shapes.emplace_back(table);
  }
  engine::Log::Info(shapes.empty() ? "There are no Shapes found" : "New shapes have been created");
}

void ShapesTable::ShowInCell(engine::GameObject& cell, const engine::SpritePtr& sprite) {
  engine::GameObject* content = Child(cell, kContent);
  if (!content) return;
  auto* image = content->GetComponent<engine::Image>();
  if (!image) return;
  engine::GameObject* thumbnail = Child(*content, kThumbnail);
  image->sprite = sprite;
  image->color = sprite ? engine::Color::White() : engine::Color{1, 1, 1, 0};
  if (sprite) {
    if (thumbnail) thumbnail->SetActive(false);
    return;
  }
  if (thumbnail) {
    thumbnail->SetActive(true);
    return;
  }
  // The line art of the cell's picture, a little smaller than the cell.
  const ShapesManager* catalogue = ShapesManager::Instance(cell.world());
  const auto* table = cell.GetComponent<TableShape>();
  const PictureEntry* picture = catalogue && table ? PictureAt(*catalogue, table->ID - 1) : nullptr;
  if (!picture) return;
  engine::GameObject& art = engine::CreateUIObject(cell.world(), kThumbnail, &content->transform());
  art.transform().localScale = {THUMBNAIL_SCALE, THUMBNAIL_SCALE, 1};
  if (auto* rect = engine::RectOf(art)) rect->Stretch();
  auto& artImage = art.AddComponent<engine::Image>();
  artImage.color = engine::Color{1, 1, 1, 0};  // until its picture is read
  artImage.preserveAspect = true;
  artImage.raycastTarget = false;
  _lineArtToRead.push_back(
      {artImage, std::string(ShapesManager::PICTURES_FOLDER) + picture->name + "/outline",
       static_cast<std::size_t>(table->ID - 1)});
}

engine::SpritePtr ShapesTable::GetShapeDrawnSprite(engine::World& world, int shapeIndex) {
  const ShapesManager* catalogue = ShapesManager::Instance(world);
  const PictureEntry* picture = catalogue ? PictureAt(*catalogue, shapeIndex) : nullptr;
  if (!picture) return nullptr;
  engine::TexturePtr texture = LoadSavedPicture(SavedPicturesFolder(world), picture->name);
  return texture ? engine::Sprite::FromTexture(std::move(texture)) : nullptr;
}

engine::JpegSize ShapesTable::CellPixels() const {
  float scale = 1;
  if (!shapes.empty())
    if (const TableShape* cell = shapes.front().Get())
      if (const engine::GameObject* content = Child(cell->gameObject(), kContent))
        if (const auto* image = content->GetComponent<engine::Image>())
          if (const engine::Canvas* canvas = image->canvas())
            scale = std::max(scale, canvas->scaleFactor());
  return {static_cast<int>(std::ceil(cellPictureSize.x * scale)),
          static_cast<int>(std::ceil(cellPictureSize.y * scale))};
}

bool ShapesTable::PageKept(std::size_t cell) const {
  const int page = static_cast<int>(cell) / shapesPerGroup;
  return page >= _keptFirst && page <= _keptLast;
}

void ShapesTable::KeepPagesAround(int page) {
  engine::World& world = gameObject().world();
  const ShapesManager* catalogue = ShapesManager::Instance(world);
  if (!catalogue || shapes.empty() || shapesPerGroup <= 0) return;
  const int pages = (static_cast<int>(shapes.size()) + shapesPerGroup - 1) / shapesPerGroup;
  _withoutSavedPicture.resize(shapes.size());
  const int wasFirst = _keptFirst, wasLast = _keptLast;
  _keptFirst = std::max(0, page - PAGES_KEPT_AROUND);
  _keptLast = std::min(pages - 1, page + PAGES_KEPT_AROUND);
  const auto cellsOf = [&](int p) {
    return std::pair{p * shapesPerGroup,
                     std::min(static_cast<int>(shapes.size()), (p + 1) * shapesPerGroup)};
  };
  // Pages left behind go back to their line art (they are out of sight) and free their pictures.
  for (int p = wasFirst; p <= wasLast; ++p) {
    if (p >= _keptFirst && p <= _keptLast) continue;
    const auto [first, last] = cellsOf(p);
    for (int i = first; i < last; ++i)
      if (TableShape* cell = shapes[static_cast<std::size_t>(i)].Get())
        ShowInCell(cell->gameObject(), nullptr);
  }
  std::erase_if(_savedToShow, [this](const auto& waiting) { return !PageKept(waiting.first); });
  if (!_loader) _loader = std::make_unique<SavedPictureLoader>(SavedPicturesFolder(world));
  _loader->KeepOnly([this](std::size_t cell) { return PageKept(cell); });
  // The pages newly near, the one shown first, then outwards from it.
  const engine::JpegSize size = CellPixels();
  std::vector<SavedPictureLoader::Request> requests;
  for (int distance = 0; distance <= PAGES_KEPT_AROUND; ++distance) {
    const int around[2] = {page + distance, page - distance};
    for (int side = 0; side < (distance == 0 ? 1 : 2); ++side) {
      const int p = around[side];
      if (p < _keptFirst || p > _keptLast || (p >= wasFirst && p <= wasLast)) continue;
      const auto [first, last] = cellsOf(p);
      for (int i = first; i < last; ++i)
        if (const PictureEntry* picture = PictureAt(*catalogue, i))
          requests.push_back({static_cast<std::size_t>(i), picture->name, size});
    }
  }
  _loader->Load(std::move(requests));
}

void ShapesTable::Update() {
  // Cells fill in over the frames after this one while pictures are still to come: line art
  // of the near pages, and saved drawings being decoded (asked before taking the finished
  // ones, so the last to finish is never left untaken).
  const bool decoding = _loader && !_loader->Idle();
  const bool lineArtRead = ReadLineArt();
  TakeSavedPictures();
  if (decoding || lineArtRead || !_savedToShow.empty())
    gameObject().world().frames().RequestFrame();
}

bool ShapesTable::ReadLineArt() {
  int read = 0;
  for (auto it = _lineArtToRead.begin(); it != _lineArtToRead.end() && read < LINE_ART_PER_FRAME;) {
    engine::Image* image = it->image.Get();
    const bool withoutSaved =
        it->cell < _withoutSavedPicture.size() && _withoutSavedPicture[it->cell];
    if (image && (!image->gameObject().activeInHierarchy() || !withoutSaved)) {
      ++it;  // on a far page, or its saved drawing still to come: read once it is needed
      continue;
    }
    if (image) {
      image->sprite = engine::Resources::LoadSprite(world(), it->path);
      image->color = engine::Color::White();
      ++read;
    }
    it = _lineArtToRead.erase(it);
  }
  return read > 0;
}

void ShapesTable::TakeSavedPictures() {
  if (_loader)
    for (auto& done : _loader->TakeFinished())
      if (done.cell < shapes.size() && PageKept(done.cell)) {
        if (!done.picture)
          _withoutSavedPicture[done.cell] = true;
        else
          _savedToShow.emplace_back(done.cell,
                                    engine::Sprite::FromTexture(std::move(done.picture)));
      }
  // A few a frame: each new picture is a texture to upload when it is first drawn.
  const std::size_t count = std::min<std::size_t>(_savedToShow.size(), SAVED_PER_FRAME);
  for (std::size_t k = 0; k < count; ++k)
    if (TableShape* cell = shapes[_savedToShow[k].first].Get())
      ShowInCell(cell->gameObject(), _savedToShow[k].second);
  _savedToShow.erase(_savedToShow.begin(),
                     _savedToShow.begin() + static_cast<std::ptrdiff_t>(count));
}

void ShapesTable::OnChangeGroup(int currentGroup) {
  KeepPagesAround(currentGroup);
  if (!saveLastSelectedGroup) return;
  ShapesManager* catalogue = ShapesManager::Instance(gameObject().world());
  if (!catalogue || shapesPerGroup <= 0) return;
  // The catalogue remembers a picture, not a page: the chosen picture if it is on this page,
  // else the page's first picture. Both the album and the drawing screen read it as a picture.
  if (catalogue->lastSelectedShape / shapesPerGroup != currentGroup)
    catalogue->lastSelectedShape = currentGroup * shapesPerGroup;
}

}  // namespace game::drawing
