#include "game/drawing/pictures/shapes_manager.h"

#include <fstream>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/pictures/picture_art.h"
#include "game/drawing/pictures/shape_part.h"
#include "game/drawing/saving/saved_picture.h"
#include "game/drawing/section/leftover_saves.h"

namespace game::drawing {

namespace {

constexpr const char* kKeptName = "DrawCanvas";
constexpr const char* kFreeArea = "FreeArea";
// A page is 640 x 480 pixels, 6.4 x 4.8 units; on screen it is drawn a quarter larger.
constexpr float kPictureScale = 1.25f;
// The line art is drawn over every part, stroke and stamp.
constexpr int kOutlineLayer = 1;

struct CatalogueSlot {
  engine::Ref<ShapesManager> manager;
  Category selectedCategory = Category::PICTURES;
};

std::string ReadTable(engine::World& world) {
  const auto* resources = world.Get<engine::Resources>();
  if (!resources) return {};
  std::ifstream in(resources->root() / ShapesManager::TABLE_PATH);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

engine::GameObject& BuildInstance(engine::World& world, const PictureEntry& entry,
                                  engine::Transform& container) {
  engine::GameObject& root = world.CreateObject(entry.name, &container);
  root.transform().localScale = {kPictureScale, kPictureScale, 1};
  auto& outline =
      world.CreateObject("Outline", &root.transform()).AddComponent<engine::SpriteRenderer>();
  outline.sortingLayer = kOutlineLayer;
  engine::GameObject& parts = world.CreateObject("Parts", &root.transform());
  const int count = static_cast<int>(entry.parts.size());
  for (int k = 0; k < count; ++k) {
    engine::GameObject& part = world.CreateObject(entry.parts[k], &parts.transform());
    auto& sprite = part.AddComponent<engine::SpriteRenderer>();
    // Below every stroke (which start at 1) until filled; later parts above earlier ones.
    sprite.sortingOrder = k - count;
    part.AddComponent<engine::ShapeCollider2D>();
    auto& shapePart = part.AddComponent<ShapePart>();
    shapePart.spriteRenderer = &sprite;
    shapePart.initialSortingOrder = sprite.sortingOrder;
  }
  auto& art = root.AddComponent<PictureArt>();
  art.folder = ShapesManager::PICTURES_FOLDER + entry.name;
  art.showOutline = entry.name != kFreeArea;
  root.SetActive(false);
  return root;
}

DrawingContents& BuildRecord(engine::World& world, const engine::GameObject& instance,
                             engine::Transform& area) {
  engine::GameObject& o = world.CreateObject(instance.name + " Contents", &area);
  auto& contents = o.AddComponent<DrawingContents>();
  o.AddComponent<History>();
  for (const auto& child : instance.children()) {
    if (child->name != "Parts") continue;
    for (const auto& part : child->children()) {
      const auto* sprite = part->GetComponent<engine::SpriteRenderer>();
      if (!part->GetComponent<ShapePart>() || !sprite) continue;
      contents.shapePartsColors[part->name] = sprite->color;
      contents.shapePartsSortingOrder[part->name] = sprite->sortingOrder;
    }
  }
  o.SetActive(false);
  return contents;
}

}  // namespace

ShapesManager* ShapesManager::Instance(engine::World& world) {
  return world.RunState<CatalogueSlot>().manager.Get();
}

Category& ShapesManager::SelectedCategory(engine::World& world) {
  return world.RunState<CatalogueSlot>().selectedCategory;
}

void ShapesManager::OnCategorySelected(engine::World& world, Category category) {
  SelectedCategory(world) = category;
}

ShapesManager& ShapesManager::FindOrCreate(engine::World& world) {
  if (ShapesManager* kept = Instance(world)) return *kept;
  ShapesManager* made = nullptr;
  world.Build([&] {
    engine::GameObject& root = world.CreateObject(kKeptName);
    world.DontDestroyOnLoad(root);
    made = &root.AddComponent<ShapesManager>();
    std::vector<std::string> problems;
    made->allShapes = ParsePictureTable(ReadTable(world), problems);
    for (const std::string& problem : problems) engine::Log::Warning(problem);
    world.CreateObject("Shapes", &root.transform());
    world.CreateObject("DrawingArea", &root.transform());
    made->SetShapes();
  });
  world.RunState<CatalogueSlot>().manager = made;
  // Before anything is saved in this run (a test may open the section without the game's
  // start-up, which clears them first).
  ClearUnfinishedSaves(world);
  return *made;
}

void ShapesManager::SetShapes() {
  shapes = AlbumPictures(allShapes, SelectedCategory(gameObject().world()));
  if (shapes.empty()) engine::Log::Warning("No Shapes Found in the list");
  lastSelectedShape = 0;
  BuildInstances();
}

void ShapesManager::BuildInstances() {
  engine::World& world = gameObject().world();
  engine::Transform* container = nullptr;
  engine::Transform* area = nullptr;
  for (const auto& child : gameObject().children()) {
    if (child->name == "Shapes") container = &child->transform();
    if (child->name == "DrawingArea") area = &child->transform();
  }
  if (!container || !area) {
    engine::Log::Error("Shapes Container is undefined");
    return;
  }
  // Pictures of another category go; a picture listed again keeps its instance and record.
  std::vector<engine::Ref<engine::GameObject>> keptInstances;
  std::vector<engine::Ref<DrawingContents>> keptRecords;
  world.Build([&] {
    for (int index : shapes) {
      const PictureEntry& entry = allShapes[static_cast<std::size_t>(index)];
      engine::GameObject* instance = nullptr;
      for (const auto& existing : container->gameObject().children())
        if (existing->name == entry.name) instance = existing.get();
      DrawingContents* record = nullptr;
      if (instance) {
        for (const auto& existing : area->gameObject().children())
          if (existing->name == instance->name + " Contents")
            record = existing->GetComponent<DrawingContents>();
      } else {
        instance = &BuildInstance(world, entry, *container);
      }
      if (!record) record = &BuildRecord(world, *instance, *area);
      keptInstances.emplace_back(instance);
      keptRecords.emplace_back(record);
    }
  });
  instances = std::move(keptInstances);
  drawingContents = std::move(keptRecords);
}

const PictureEntry* ShapesManager::Current() const {
  if (lastSelectedShape < 0 || lastSelectedShape >= static_cast<int>(shapes.size())) return nullptr;
  return &allShapes[static_cast<std::size_t>(shapes[static_cast<std::size_t>(lastSelectedShape)])];
}

engine::GameObject* ShapesManager::CurrentInstance() const {
  if (lastSelectedShape < 0 || lastSelectedShape >= static_cast<int>(instances.size()))
    return nullptr;
  return instances[static_cast<std::size_t>(lastSelectedShape)].Get();
}

DrawingContents* ShapesManager::CurrentContents() const {
  if (lastSelectedShape < 0 || lastSelectedShape >= static_cast<int>(drawingContents.size()))
    return nullptr;
  return drawingContents[static_cast<std::size_t>(lastSelectedShape)].Get();
}

}  // namespace game::drawing
