#include "game/core/play/stars_manager.h"

#include <algorithm>
#include <cmath>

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

double StarsManager::StepsToNextDrawnChange(float fill, float screenWidth, float step) {
  if (step <= 0 || fill <= 0) return 1;
  double steps = std::ceil(fill / step);  // until the bar is empty
  // The drawn edge passes the next whole pixel below it.
  const double edge = static_cast<double>(fill) * screenWidth;
  if (screenWidth > 0) {
    double pixels = edge - std::floor(edge);
    if (pixels <= 0) pixels = 1;
    steps = std::min(steps, std::ceil(pixels / (static_cast<double>(step) * screenWidth)));
  }
  // A star goes out.
  for (const StarMark& mark : STAR_MARKS)
    if (fill >= mark.below) steps = std::min(steps, std::floor((fill - mark.below) / step) + 1);
  return std::max(1.0, steps);
}

void StarsManager::LateUpdate() {
  const engine::Image* bar = fillImage.Get();
  if (_paused || !bar || bar->fillAmount() <= 0) return;
  // The bar drains on the fixed step, but only a change of its drawn width needs a frame.
  engine::FrameSchedule& frames = world().frames();
  frames.KeepFixedSteps();
  const engine::Clock& clock = world().clock();
  const double steps = StepsToNextDrawnChange(bar->fillAmount(), bar->ScreenWidth(), _step);
  // A millisecond late, so the step is surely taken in the frame that wakes for it.
  constexpr double kLate = 0.001;
  frames.WakeAt(clock.time + steps * clock.fixedDeltaTime - clock.fixedAccumulator + kLate);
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
