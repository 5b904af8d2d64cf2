#include "platform/ui_ad_presenter.h"

#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/banner_view.h"

namespace platform {
namespace {

constexpr engine::Color kBackdrop = engine::Color::Rgb(0x7EC8E3, 0.92f);  // soft sky blue
constexpr engine::Color kPanel = engine::Color::Rgb(0xFFF8E7);            // warm white
constexpr engine::Color kCloseButton = engine::Color::Rgb(0xFF8A3D);      // bright orange
constexpr engine::Color kBannerStrip = engine::Color::Rgb(0xFFE48A);      // sunny yellow
constexpr engine::Color kInk = engine::Color::Rgb(0x3B3B58);

engine::GameObject& Child(engine::GameObject& parent, const char* name,
                          engine::Vec2 anchoredPosition, engine::Vec2 size) {
  engine::GameObject& o = engine::CreateUIObject(parent.world(), name, &parent.transform());
  engine::RectTransform* rect = engine::RectOf(o);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(anchoredPosition);
  return o;
}

}  // namespace

UiAdPresenter::UiAdPresenter(engine::World& world, std::string cardPicture)
    : _world(world), _cardPicture(std::move(cardPicture)) {}

UiAdPresenter::~UiAdPresenter() {
  Remove(_card);
  for (auto& [banner, strip] : _banners) Remove(strip);
}

engine::GameObject& UiAdPresenter::CreateOverlay(const std::string& name,
                                                 engine::Vec2 referenceResolution) {
  engine::GameObject& root = engine::CreateUIObject(_world, name);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = kSortingOrder;
  canvas.referenceResolution = referenceResolution;
  canvas.screenMatchMode = engine::ScreenMatchMode::Expand;
  _world.DontDestroyOnLoad(root);
  return root;
}

void UiAdPresenter::Remove(engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.Get()) _world.Destroy(*o);
  object.Reset();
}

void UiAdPresenter::ShowInterstitialCard(std::function<void()> closePressed) {
  Remove(_card);
  _world.Build([&] {
    // The whole card, its close button included, lies within the 1280 x 768 reference, which
    // the canvas fits inside any screen.
    engine::GameObject& root = CreateOverlay("InterstitialAdCard", {1280, 768});
    engine::GameObject& backdrop = engine::CreateUIObject(_world, "Backdrop", &root.transform());
    engine::RectOf(backdrop)->Stretch();
    backdrop.AddComponent<engine::Image>().color = kBackdrop;

    engine::GameObject& panel = Child(backdrop, "Panel", {0, 0}, {760, 540});
    panel.AddComponent<engine::Image>().color = kPanel;
    engine::GameObject& picture = Child(panel, "Picture", {0, 60}, {300, 300});
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite =
        engine::Resources::LoadSprite(_cardPicture);  // missing: an empty picture, one log line
    image.preserveAspect = true;
    engine::GameObject& line = Child(panel, "Line", {0, -190}, {680, 90});
    auto& text = line.AddComponent<engine::Text>();
    text.text = "A little break!";
    text.fontSize = 56;
    text.bold = true;
    text.color = kInk;

    engine::GameObject& close = Child(panel, "CloseButton", {330, 220}, {170, 170});
    close.AddComponent<engine::Image>().color = kCloseButton;
    close.AddComponent<engine::Button>().onClick.AddListener(std::move(closePressed));
    auto& cross = Child(close, "Cross", {0, 0}, {170, 170}).AddComponent<engine::Text>();
    cross.text = "X";
    cross.fontSize = 110;
    cross.bold = true;
    cross.raycastTarget = false;
    _card = &root;
  });
}

void UiAdPresenter::HideInterstitialCard() {
  Remove(_card);
}

void UiAdPresenter::ShowBanner(const BannerView& banner) {
  HideBanner(banner);
  _world.Build([&] {
    // Scaled by the screen's short side, as density-independent pixels are: the strip fills
    // exactly the strip Screen::PixelsPerDp() reserves for it.
    engine::GameObject& root = CreateOverlay("AdBannerStrip", {kShortSideUnits, kShortSideUnits});
    engine::GameObject& strip = engine::CreateUIObject(_world, "Strip", &root.transform());
    engine::RectTransform* rect = engine::RectOf(strip);
    const float y = banner.position() == AdPosition::Bottom ? 0.0f : 1.0f;
    rect->SetAnchors({0.5f, y}, {0.5f, y});
    rect->SetPivot({0.5f, y});
    rect->SetSizeDelta({static_cast<float>(banner.size().width) * kCanvasUnitsPerDp,
                        static_cast<float>(banner.size().height) * kCanvasUnitsPerDp});
    rect->SetAnchoredPosition({0, 0});
    strip.AddComponent<engine::Image>().color = kBannerStrip;
    auto& label = Child(strip, "Label", {0, 0}, rect->sizeDelta()).AddComponent<engine::Text>();
    label.text = "Puzzle Garden";
    label.fontSize = 44;
    label.color = kInk;
    label.raycastTarget = false;
    _banners[&banner] = &root;
  });
}

void UiAdPresenter::HideBanner(const BannerView& banner) {
  auto it = _banners.find(&banner);
  if (it == _banners.end()) return;
  Remove(it->second);
  _banners.erase(it);
}

engine::GameObject* UiAdPresenter::bannerStrip(const BannerView& banner) const {
  auto it = _banners.find(&banner);
  return it == _banners.end() ? nullptr : it->second.Get();
}

}  // namespace platform
