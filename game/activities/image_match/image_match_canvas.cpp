#include "game/activities/image_match/image_match_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/image_match/image_match_layout.h"
#include "game/activities/image_match/image_names.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/core/play/hint_manager.h"

namespace game {

void ImageMatchCanvas::Start() {
  if (LoadPanelHandler* machine = loadPanelHandler.Get()) {
    machine->SetOnObjectFinished(engine::ui_build::Bind(*this, &ImageMatchCanvas::AdvanceLevel));
    machine->SetDisbaleObjectsDrag(
        engine::ui_build::Bind(*this, &ImageMatchCanvas::DisableObjectsDrag));
    machine->SetEnableObjectsDrag(
        engine::ui_build::Bind(*this, &ImageMatchCanvas::EnableObjectsDrag));
  }
  ActivityManager::Start();
  // Comes last because the tutorial picks its pair from the pictures already on the panel; if it
  // finds no pair, it only leaves dragging enabled.
  if (Level() == 0) PlayToturial();
}

void ImageMatchCanvas::BuildLevel() {
  // The words are kept in _words, so a later Reset deals the same ones without asking the record
  // again.
  if (SortImageActivityData* record = Record<SortImageActivityData>())
    _words = record->GetImagesNamesForLevel();
  LayOut();
}

void ImageMatchCanvas::Reset() {
  LayOut();
  contract.ResetTimer();
}

void ImageMatchCanvas::LayOut() {
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  // Pictures left inside the machine belong to the old layout: with them a name could come
  // three times and the level could never be finished.
  if (LoadPanelHandler* machine = loadPanelHandler.Get()) machine->Clear();
  ClearObjects();
  SetObjects();
}

void ImageMatchCanvas::ClearObjects() {
  engine::GameObject* panel = objectsPanel.Get();
  if (!panel) return;
  while (panel->transform().childCount() > 0)
    world().DestroyImmediate(panel->transform().GetChild(0).gameObject());
}

void ImageMatchCanvas::SetObjects() {
  const engine::GameObject* panel = objectsPanel.Get();
  const auto* area = panel ? engine::RectOf(*panel) : nullptr;
  if (!area) return;
  const int words = static_cast<int>(_words.size());
  const engine::Vec2 size{area->rect().width, area->rect().height};
  // Every word lies in the pile twice, so five words are sized as ten pictures.
  const float side = ImageMatchPictureSize(2 * words, size);
  // Packing has to come before the pictures are created, since CreateObject takes its sprites from
  // _packed.
  PackPictures(PixelsPerPicture(*panel, side));
  for (const PictureSlot& slot : ImageMatchSlots(words))
    CreateObject(slot.word, slot.sortingOrder, side);
}

void ImageMatchCanvas::PackPictures(int pixels) {
  // The level's pictures share one texture, so the whole pile is drawn in a few batches.
  // Packing is most of the time a big pile takes to lay out, so a pile of the same pictures (a
  // replay, or the whole table again a level later) keeps the texture it has.
  std::vector<std::string> words = _words;
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  if (pixels == _packedPixels && words.size() == _packed.size() &&
      std::equal(words.begin(), words.end(), _packed.begin(),
                 [](const std::string& word, const auto& packed) { return word == packed.first; }))
    return;
  std::vector<engine::SpritePtr> sprites;
  for (const std::string& word : words)
    sprites.push_back(engine::Resources::LoadSprite(world(), ImageMatchPicturePath(word)));
  const std::vector<engine::SpritePtr> cells =
      engine::PackSprites(sprites, pixels, "ImageMatchPile");
  _packed.clear();
  for (std::size_t i = 0; i < words.size(); ++i) _packed.emplace(words[i], cells[i]);
  _packedPixels = pixels;
}

int ImageMatchCanvas::PixelsPerPicture(const engine::GameObject& panel, float side) const {
  // The largest a picture is drawn: in the pile, or in its place inside the machine.
  const LoadPanelHandler* machine = loadPanelHandler.Get();
  const engine::GameObject* place = machine ? machine->leftPlace.Get() : nullptr;
  if (const auto* rect = place ? engine::RectOf(*place) : nullptr)
    side = std::max({side, rect->rect().width, rect->rect().height});
  const auto* canvas = panel.GetComponentInParent<engine::Canvas>();
  const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
  // Rounded up so that a cell does not fall short of the drawn size: a side of 150 at a scale of
  // 1.25 is 187.5 pixels and gives 188.
  return static_cast<int>(std::ceil(side * pixelsPerUnit));
}

void ImageMatchCanvas::CreateObject(int index, int sortingLayerIndex, float size) {
  engine::GameObject* panel = objectsPanel.Get();
  if (!panel || !objectTemplate || index < 0 || index >= static_cast<int>(_words.size())) return;
  const std::string& word = _words[static_cast<std::size_t>(index)];
  engine::GameObject& picture = world().Instantiate(objectTemplate, &panel->transform());
  picture.name = word;
  if (auto* handler = picture.GetComponent<ObjectHandler>()) {
    handler->name = word;
    handler->loadPanelHandler = loadPanelHandler;
  }
  if (auto* image = picture.GetComponent<engine::Image>())
    if (const auto packed = _packed.find(word); packed != _packed.end())
      image->sprite = packed->second;

  const auto* area = engine::RectOf(*panel);
  if (auto* rect = engine::RectOf(picture); rect && area) {
    // Placed from the play area's top-left corner.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetSizeDelta({size, size});
    rect->SetAnchoredPosition(ScatterPoint({area->rect().width, area->rect().height},
                                           world().random().Value(), world().random().Value()));
  }
  if (auto* canvas = picture.GetComponent<engine::Canvas>()) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingLayerIndex;
  }
  // Later pictures lie nearer, as they draw: a tap finds the one on top.
  if (Level() > 0)
    picture.transform().localPosition.z -= 0.01f * static_cast<float>(sortingLayerIndex);
}

std::vector<ObjectHandler*> ImageMatchCanvas::Pictures() const {
  std::vector<ObjectHandler*> pictures;
  if (const engine::GameObject* panel = objectsPanel.Get())
    for (const auto& child : panel->children())
      if (auto* handler = child->GetComponent<ObjectHandler>()) pictures.push_back(handler);
  return pictures;
}

// Reaches only the pictures under the panel at this moment; pictures created later are not
// affected.
void ImageMatchCanvas::DisableObjectsDrag() {
  for (ObjectHandler* picture : Pictures()) picture->SetDraggable(false);
}

void ImageMatchCanvas::EnableObjectsDrag() {
  for (ObjectHandler* picture : Pictures()) picture->SetDraggable(true);
}

// Only opens the dialog; the level number is not changed here.
void ImageMatchCanvas::AdvanceLevel() {
  contract.ShowWin(WIN_DIALOG_DELAY);
}

void ImageMatchCanvas::PlayToturial() {
  // Dragging is off before the pair is chosen, so the child cannot move a picture the tutorial is
  // about to use.
  DisableObjectsDrag();
  const std::vector<ObjectHandler*> pictures = Pictures();
  ObjectHandler* first = pictures.empty() ? nullptr : pictures.front();
  ObjectHandler* twin = nullptr;
  // The search starts after the first picture, which would otherwise match itself. With cat, dog,
  // cat the first is at 0 and its twin at 2.
  for (std::size_t i = 1; first && !twin && i < pictures.size(); ++i)
    if (pictures[i]->name == first->name) twin = pictures[i];
  if (!first || !twin || !loadPanelHandler) {
    // Dragging was switched off above, so leaving without a pair has to switch it on again.
    EnableObjectsDrag();
    return;
  }
  // The completion runs only when the move ends, and a new layout may have destroyed the pictures
  // by then. The references are tested at that point, and the chain stops if one is gone.
  const engine::Ref<ObjectHandler> secondRef(twin);
  const engine::Ref<ImageMatchCanvas> self(this);
  const engine::Ref<ObjectHandler> firstRef(first);
  MoveIntoMachine(*first, [self, firstRef, secondRef] {
    if (self && firstRef && secondRef) self->OnFirstCompleted(*firstRef, *secondRef);
  });
}

void ImageMatchCanvas::MoveIntoMachine(ObjectHandler& picture, std::function<void()> then) {
  const LoadPanelHandler* machine = loadPanelHandler.Get();
  // Without a machine the completion is never called, so a caller cannot count on it to enable
  // dragging again.
  if (!machine) return;
  const engine::Vec3 from = picture.transform().position();
  const engine::Vec3 to = machine->transform().position();
  // Stored before the tween starts, while the picture is still in its place in the pile.
  picture.initialPosition = from;
  if (HintManager* hint = contract.hintManager())
    hint->PlayMoveHint(from.xy(), to.xy(), TUTORIAL_MOVE_SECONDS);
  // The picture keeps its own depth and takes the same time as the hint hand, so the two travel
  // together.
  engine::Tween::Move(picture, {to.x, to.y, from.z}, TUTORIAL_MOVE_SECONDS)
      .OnComplete(std::move(then));
}

// Hands the first picture to the machine by a direct call, as no finger has dropped it, then sends
// the twin the same way.
void ImageMatchCanvas::OnFirstCompleted(ObjectHandler& first, ObjectHandler& twin) {
  if (LoadPanelHandler* machine = loadPanelHandler.Get())
    machine->OnObjectDropped(first.gameObject());
  const engine::Ref<ImageMatchCanvas> self(this);
  const engine::Ref<ObjectHandler> twinRef(twin);
  MoveIntoMachine(twin, [self, twinRef] {
    if (self && twinRef) self->OnSecondCompleted(*twinRef);
  });
}

void ImageMatchCanvas::OnSecondCompleted(ObjectHandler& twin) {
  if (LoadPanelHandler* machine = loadPanelHandler.Get())
    machine->OnObjectDropped(twin.gameObject());
  // The twin is handed over before dragging is enabled, so the child's own play begins after the
  // shown pair has gone in.
  EnableObjectsDrag();
}

}  // namespace game
