#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/io/jpeg_codec.h"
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
/// pictures are decoded off the main thread at the size of a cell, the page shown first, so the
/// album opens at once and the cells fill in as their pictures are ready. Only the pages beside
/// the one shown hold their decoded pictures: the next page a child turns to is ready, and an
/// album of hundreds of drawings costs a few pages' thumbnails.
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

  /// The size a cell shows its picture at, in canvas units: pictures are decoded to cover it
  /// in screen pixels (whole when unset).
  engine::Vec2 cellPictureSize{0, 0};

  static constexpr float THUMBNAIL_SCALE = 0.8f;
  /// Pages on either side of the one shown whose saved pictures stay decoded.
  static constexpr int PAGES_KEPT_AROUND = 1;
  /// Line art pictures read per frame, and saved pictures put into cells per frame: spread
  /// out, so no frame of the album waits for many at once.
  static constexpr int LINE_ART_PER_FRAME = 3;
  static constexpr int SAVED_PER_FRAME = 3;

  ShapesTable();
  ~ShapesTable() override;

  void Awake() override;
  void Update() override;
  void CreateShapes();
  /// The page changed: its neighbours' pictures are decoded, farther ones let go, and the album
  /// reopens on it next time.
  void OnChangeGroup(int currentGroup);

  /// The saved picture of picture `shapeIndex`, read now; nullptr without one.
  static engine::SpritePtr GetShapeDrawnSprite(engine::World& world, int shapeIndex);
  /// Shows `sprite` in the cell, or, without one, the picture's line art (read in a later
  /// frame, once the cell is on a page near the one shown).
  void ShowInCell(engine::GameObject& cell, const engine::SpritePtr& sprite);

 private:
  /// Decodes the saved pictures of the pages around `page` that are not yet, the page itself
  /// first, and lets go of those of pages farther away.
  void KeepPagesAround(int page);
  bool PageKept(std::size_t cell) const;
  engine::JpegSize CellPixels() const;
  /// Reads a few cells' line art, of cells on pages near the one shown that have no saved
  /// drawing; true if it read any (more may be waiting).
  bool ReadLineArt();
  void TakeSavedPictures();

  struct LineArt {
    engine::Ref<engine::Image> image;
    std::string path;
    std::size_t cell = 0;
  };
  std::vector<LineArt> _lineArtToRead;
  // Cells the loader found no saved drawing for (never saved, or damaged): only these read their
  // line art, so a cell with a drawing never also holds its full-size line art.
  std::vector<bool> _withoutSavedPicture;
  std::vector<std::pair<std::size_t, engine::SpritePtr>> _savedToShow;

  std::unique_ptr<SavedPictureLoader> _loader;
  int _keptFirst = 0, _keptLast = -1;  // the pages whose pictures are decoded or asked for
};

}  // namespace game::drawing
