#include "engine/ui/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui_build {

Camera& AddCamera(World& world, Color background) {
  GameObject& holder = world.CreateObject("Main Camera");
  holder.tag = "MainCamera";
  holder.transform().localPosition = {0, 0, -10};
  Camera& camera = holder.AddComponent<Camera>();
  camera.backgroundColor = background;
  return camera;
}

Canvas& AddCanvas(World& world, const std::string& name, int sortingOrder, Camera* camera) {
  auto& canvas = CreateUIObject(world, name).AddComponent<Canvas>();
  // Without a camera the canvas keeps its default render mode.
  if (camera) {
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
  }
  canvas.sortingOrder = sortingOrder;
  canvas.screenMatchMode = ScreenMatchMode::Expand;
  canvas.fitLayoutArea = true;
  return canvas;
}

Canvas& AddBackdrop(World& world, const std::string& name, int sortingOrder, const char* picture,
                    Camera* camera) {
  Canvas& canvas = AddCanvas(world, name, sortingOrder, camera);
  // Has to follow AddCanvas(), which turns this on; a backdrop is not confined to the layout area.
  canvas.fitLayoutArea = false;
  Image& image = Picture(Fill(world, "Background", canvas.transform()), picture, Fit::Cover);
  image.raycastTarget = false;
  return canvas;
}

GameObject& Box(World& world, const std::string& name, Transform& parent, Vec2 at, Vec2 size) {
  GameObject& o = CreateUIObject(world, name, &parent);
  // RectOf() cannot be null here, because CreateUIObject() has just installed a RectTransform.
  RectOf(o)->SetSizeDelta(size);
  RectOf(o)->SetAnchoredPosition(at);
  return o;
}

GameObject& Fill(World& world, const std::string& name, Transform& parent) {
  GameObject& o = CreateUIObject(world, name, &parent);
  RectOf(o)->SetAnchors({0, 0}, {1, 1});
  // Anchors alone would leave the default size delta of 100, making the object 100 units larger
  // than its parent each way; Stretch() brings it to zero.
  RectOf(o)->Stretch();
  return o;
}

Image& Picture(GameObject& object, const char* path, Fit fit) {
  auto& image = object.AddComponent<Image>();
  image.sprite = Resources::LoadSprite(object.world(), path);
  image.preserveAspect = fit == Fit::KeepShape;
  if (fit == Fit::Cover) {
    image.cropToFill = true;
    image.cropAnchor = {0.5f, 1};
  }
  return image;
}

Text& Label(GameObject& object, float fontSize, Color color) {
  auto& text = object.AddComponent<Text>();
  text.fontSize = fontSize;
  text.bold = true;
  text.color = color;
  // Labels don't take pointer hits, so text on a button does not cover the button's own picture.
  text.raycastTarget = false;
  return text;
}

Text& NumberLabel(GameObject& object, float fontSize, Color color) {
  Text& text = Label(object, fontSize, color);
  text.shrinkToFit = true;
  return text;
}

Button& PictureButton(World& world, Transform& parent, const std::string& name, const char* picture,
                      Vec2 at, Vec2 size, std::function<void()> onClick) {
  GameObject& o = Box(world, name, parent, at, size);
  // The picture is added before the button, so it is already on the object when the Button
  // component arrives.
  Picture(o, picture);
  auto& button = o.AddComponent<Button>();
  button.onClick.AddListener(std::move(onClick));
  return button;
}

void CatchPointer(GameObject& object) {
  // The image is invisible but, unlike the backdrop's, keeps its default raycastTarget.
  object.AddComponent<Image>().color = Color::Clear();
}

}  // namespace engine::ui_build
