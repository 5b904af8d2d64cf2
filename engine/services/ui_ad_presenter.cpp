/*
 * Draws ads as ordinary UI objects: one full-screen card for an interstitial and one strip for
 * each banner shown. Each gets its own overlay canvas from CreateOverlay, and the presenter keeps
 * a Ref to its root, in card_ or in banners_ under the banner's address. Showing takes down an
 * earlier overlay for the same slot first; hiding and the destructor use the same Remove.
 */
#include "engine/services/ui_ad_presenter.h"

#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/services/banner_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kBackdrop = Color::Rgb(0x7EC8E3, 0.92f);  // soft sky blue
constexpr Color kPanel = Color::Rgb(0xFFF8E7);            // warm white
constexpr Color kCloseButton = Color::Rgb(0xFF8A3D);      // bright orange
constexpr Color kBannerStrip = Color::Rgb(0xFFE48A);      // sunny yellow
constexpr Color kInk = Color::Rgb(0x3B3B58);

GameObject& Child(GameObject& parent, const char* name, Vec2 anchoredPosition, Vec2 size) {
  GameObject& o = CreateUIObject(parent.world(), name, &parent.transform());
  RectTransform* rect = RectOf(o);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(anchoredPosition);
  return o;
}

}  // namespace

UiAdPresenter::UiAdPresenter(World& world, std::string cardPicture)
    : world_(world), cardPicture_(std::move(cardPicture)) {}

UiAdPresenter::~UiAdPresenter() {
  Remove(card_);
  for (auto& [banner, strip] : banners_) Remove(strip);
}

GameObject& UiAdPresenter::CreateOverlay(const std::string& name, Vec2 referenceResolution) {
  GameObject& root = CreateUIObject(world_, name);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = kSortingOrder;
  canvas.referenceResolution = referenceResolution;
  canvas.screenMatchMode = ScreenMatchMode::Expand;
  // Lets the overlay outlive a scene change, so an ad does not vanish with the scene it was opened
  // over.
  world_.DontDestroyOnLoad(root);
  return root;
}

void UiAdPresenter::Remove(Ref<GameObject>& object) {
  // A null Get means there is nothing left to destroy; the reset makes a repeated Remove do
  // nothing.
  if (GameObject* o = object.Get()) world_.Destroy(*o);
  object.Reset();
}

void UiAdPresenter::ShowInterstitialCard(std::function<void()> closePressed) {
  // card_ holds one object, so overwriting it would leave the old card on screen with no way to
  // take it down.
  Remove(card_);
  world_.Build([&] {
    // The whole card, its close button included, lies within the 1280 x 768 reference, which
    // the canvas fits inside any screen.
    GameObject& root = CreateOverlay("InterstitialAdCard", {1280, 768});
    GameObject& backdrop = CreateUIObject(world_, "Backdrop", &root.transform());
    RectOf(backdrop)->Stretch();
    backdrop.AddComponent<Image>().color = kBackdrop;

    GameObject& panel = Child(backdrop, "Panel", {0, 0}, {760, 540});
    panel.AddComponent<Image>().color = kPanel;
    GameObject& picture = Child(panel, "Picture", {0, 60}, {300, 300});
    auto& image = picture.AddComponent<Image>();
    image.sprite = Resources::LoadSprite(cardPicture_);  // missing: an empty picture, one log line
    image.preserveAspect = true;
    GameObject& line = Child(panel, "Line", {0, -190}, {680, 90});
    auto& text = line.AddComponent<Text>();
    text.text = "A little break!";
    text.fontSize = 56;
    text.bold = true;
    text.color = kInk;

    // Measured from the panel's centre, the button spans 245 to 415 across and 135 to 305 up. The
    // panel ends at 380 and 270, so the button overhangs its corner by 35 both ways, still inside
    // the reference's half size of 640 x 384.
    GameObject& close = Child(panel, "CloseButton", {330, 220}, {170, 170});
    close.AddComponent<Image>().color = kCloseButton;
    // The press is only passed on; the card stays up until HideInterstitialCard is called.
    close.AddComponent<Button>().onClick.AddListener(std::move(closePressed));
    auto& cross = Child(close, "Cross", {0, 0}, {170, 170}).AddComponent<Text>();
    cross.text = "X";
    cross.fontSize = 110;
    cross.bold = true;
    // The cross is as large as the button and lies over it, so it must let presses through.
    cross.raycastTarget = false;
    card_ = &root;
  });
}

void UiAdPresenter::HideInterstitialCard() {
  Remove(card_);
}

void UiAdPresenter::ShowBanner(const BannerView& banner) {
  HideBanner(banner);
  world_.Build([&] {
    // Scaled by the screen's short side, as density-independent pixels are: the strip fills
    // exactly the strip Screen::PixelsPerDp() reserves for it.
    GameObject& root = CreateOverlay("AdBannerStrip", {kShortSideUnits, kShortSideUnits});
    GameObject& strip = CreateUIObject(world_, "Strip", &root.transform());
    RectTransform* rect = RectOf(strip);
    const float y = banner.position() == AdPosition::Bottom ? 0.0f : 1.0f;
    // Anchor and pivot share the same y, 0 for bottom and 1 for top, so the strip sits flush with
    // its edge and extends into the screen.
    rect->SetAnchors({0.5f, y}, {0.5f, y});
    rect->SetPivot({0.5f, y});
    rect->SetSizeDelta({static_cast<float>(banner.size().width) * kCanvasUnitsPerDp,
                        static_cast<float>(banner.size().height) * kCanvasUnitsPerDp});
    rect->SetAnchoredPosition({0, 0});
    strip.AddComponent<Image>().color = kBannerStrip;
    auto& label = Child(strip, "Label", {0, 0}, rect->sizeDelta()).AddComponent<Text>();
    label.text = "Puzzle Garden";
    label.fontSize = 44;
    label.color = kInk;
    label.raycastTarget = false;
    // The address is only a key. The entry must go before the banner does, or a new banner at the
    // same address would find the old strip.
    banners_[&banner] = &root;
  });
}

void UiAdPresenter::HideBanner(const BannerView& banner) {
  auto it = banners_.find(&banner);
  if (it == banners_.end()) return;
  Remove(it->second);
  banners_.erase(it);
}

GameObject* UiAdPresenter::bannerStrip(const BannerView& banner) const {
  auto it = banners_.find(&banner);
  // Null when the banner has no entry, or when its Ref no longer gives an object.
  return it == banners_.end() ? nullptr : it->second.Get();
}

}  // namespace engine
