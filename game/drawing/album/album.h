#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class Image;
class Transform;
class World;
}  // namespace engine

namespace game::drawing {
class SavedPictureLoader;
}

namespace game::drawing {

class AlbumEvents;

/// One album cell: the picture it opens.
class TableShape : public engine::Component {
 public:
  int ID = -1;  // 1-based picture number

  /// The cell pressed last in this run.
  static engine::Ref<TableShape>& selectedShape(engine::World& world);
  /// A cell made without an ID takes it from its name, "Shape-7" giving 7.
  void Start() override;
};

/// One album page.
class Group : public engine::Component {
 public:
  int Index = 0;  // 0-based page number

  /// A page named "Group-01" (for index 0) under `groupsParent`, laying out `columnsPerGroup`
  /// columns, and tagged "Group" so the scroller finds it.
  static engine::GameObject& CreateGroup(const std::function<engine::GameObject&()>& _template,
                                         engine::Transform& groupsParent, int groupIndex,
                                         int columnsPerGroup);
};

/// One page dot.
class Pointer : public engine::Component {
 public:
  engine::Ref<Group> group;

  /// A dot named "Pointer-01" for page 0 under `pointersParent`, pressing it calls `events`.
  static engine::GameObject* CreatePointer(int groupIndex, Group* levelsGroup,
                                           const std::function<engine::GameObject&()>& _template,
                                           engine::Transform* pointersParent, AlbumEvents* events);
};

/// Builds the album: a page of `shapesPerGroup` cells for every run of pictures, a dot per page,
/// each cell showing its picture as last saved or, without a saved one, its line art. Saved
/// pictures are decoded off the main thread, the pages nearest the chosen one first, so the
/// album opens at once and the cells fill in as their pictures are ready.
class ShapesTable : public engine::Component {
 public:
  bool createGroupsPointers = true;
  bool saveLastSelectedGroup = true;
  std::vector<engine::Ref<TableShape>> shapes;
  engine::Ref<engine::GameObject> groupsParent;
  engine::Ref<engine::GameObject> pointersParent;
  std::function<engine::GameObject&()> shapeTemplate;        // a cell with a "Content" child
  std::function<engine::GameObject&()> shapesGroupTemplate;  // a page with a grid layout
  std::function<engine::GameObject&()> pointerTemplate;      // a dot with an image and a button
  int shapesPerGroup = 12;
  int columnsPerGroup = 3;
  bool EnableGroupGridLayout = true;
  engine::Ref<AlbumEvents> events;
  /// The scroller whose opening page this table chooses.
  std::function<void(int)> setOpeningGroup;

  static constexpr float THUMBNAIL_SCALE = 0.8f;
  /// Line art pictures read per frame, and saved pictures put into cells per frame: spread
  /// out, so no frame of the album waits for many at once.
  static constexpr int LINE_ART_PER_FRAME = 3;
  static constexpr int SAVED_PER_FRAME = 3;

  ShapesTable();
  ~ShapesTable() override;

  void Awake() override;
  void Update() override;
  void CreateShapes();
  /// The page changed: the album reopens on it next time.
  void OnChangeGroup(int currentGroup);

  /// The saved picture of picture `shapeIndex`, read now; nullptr without one.
  static engine::SpritePtr GetShapeDrawnSprite(engine::World& world, int shapeIndex);
  /// Shows `sprite` in the cell, or, without one, the picture's line art (read in a later
  /// frame, once the cell is on a page near the one shown).
  void ShowInCell(engine::GameObject& cell, const engine::SpritePtr& sprite);

 private:
  void RequestSavedPictures(int firstGroup);
  /// Reads a few cells' line art; true if it read any (more may be waiting).
  bool ReadLineArt();
  void TakeSavedPictures();

  struct LineArt {
    engine::Ref<engine::Image> image;
    std::string path;
  };
  std::vector<LineArt> _lineArtToRead;
  std::vector<std::pair<std::size_t, engine::SpritePtr>> _savedToShow;

  std::unique_ptr<SavedPictureLoader> _loader;
};

}  // namespace game::drawing
