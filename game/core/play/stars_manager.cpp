#include "game/core/play/stars_manager.h"

#include "engine/core/world.h"
#include "game/services/ads/ad_cover.h"

namespace game {

namespace {

// The marks the bar passes, as fractions of the time left, with the star that goes out there.
struct StarMark {
  double below;
  int star;
};
constexpr StarMark STAR_MARKS[] = {{0.77, 2}, {0.4, 1}, {0.01, 0}};

}  // namespace

void StarsManager::Reset(int64_t timeInMillis, std::function<void()> onComplete) {
  for (auto& star : stars)
    if (engine::Image* image = star.Get()) image->SetFillAmount(1);
  if (engine::Image* bar = fillImage.Get()) bar->SetFillAmount(1);
  _onComplete = std::move(onComplete);
  _paused = false;
  // A budget of no time at all empties the bar on the first step instead of dividing by zero.
  const float total = static_cast<float>(timeInMillis);
  _step = total > 0 ? 1.0f / total : 1.0f;
}

int StarsManager::GetNumStarsLeft() const {
  int lit = 0;
  for (const auto& star : stars)
    if (const engine::Image* image = star.Get(); image && image->fillAmount() > 0) ++lit;
  return lit;
}

void StarsManager::FixedUpdate() {
  // The level is out of sight under an interstitial: its time starts when the child can see it.
  if (AdCoversScreen(world())) return;
  engine::Image* bar = fillImage.Get();
  if (!_paused && bar && bar->fillAmount() > 0) {
    world().frames().RequestFrame();  // the bar drains on every step
    bar->SetFillAmount(bar->fillAmount() - _step);
    const double fill = bar->fillAmount();
    for (const StarMark& mark : STAR_MARKS)
      if (fill < mark.below)
        if (engine::Image* star = stars[mark.star].Get()) star->SetFillAmount(0);
    return;
  }
  // Paused or empty: every activity passes no action or one that does nothing, so calling it on
  // each such step is harmless.
  if (_onComplete) _onComplete();
}

}  // namespace game
