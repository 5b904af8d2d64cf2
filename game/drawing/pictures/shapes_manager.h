#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/drawing/pictures/picture_table.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game::drawing {

class DrawingContents;

/// The catalogue of colouring pictures and the one the child chose, with the picture
/// instances and their drawing records. It lives on the drawing section's kept object, so all
/// of it survives scene changes; the first drawing scene of a run makes it.
class ShapesManager : public engine::Component {
 public:
  static constexpr const char* TABLE_PATH = "Drawing/pictures.json";
  static constexpr const char* PICTURES_FOLDER = "Drawing/";

  /// Every picture of the table, in order.
  std::vector<PictureEntry> allShapes;
  /// The pictures the album offers (indices into allShapes), after SetShapes: the blank page
  /// first, then the pictures of the selected category.
  std::vector<int> shapes;
  int lastSelectedShape = 0;

  /// The picture instances and drawing records, index-aligned with `shapes`.
  std::vector<engine::Ref<engine::GameObject>> instances;
  std::vector<engine::Ref<DrawingContents>> drawingContents;

  /// The run's catalogue, or null before the first drawing scene.
  static ShapesManager* Instance(engine::World& world);
  /// The kept catalogue, made (from the generated table) if this run has none yet.
  static ShapesManager& FindOrCreate(engine::World& world);

  static Category& SelectedCategory(engine::World& world);
  static void OnCategorySelected(engine::World& world, Category category);
  /// Picks the pictures of the selected category; their instances and records are made once.
  void SetShapes();

  const PictureEntry* Current() const;
  engine::GameObject* CurrentInstance() const;
  DrawingContents* CurrentContents() const;

 private:
  void BuildInstances();
};

}  // namespace game::drawing
