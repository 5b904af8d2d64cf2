#include "game/drawing/screens/logo.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace game::drawing {

namespace {
struct SplashState {
  bool shown = false;
};
}  // namespace

void Logo::Awake() {
  // Coming back to the section's first page later in the run goes straight to its buttons.
  bool& shown = gameObject().world().RunState<SplashState>().shown;
  if (shown) gameObject().SetActive(false);
  shown = true;
}

void Logo::Start() {
  StartCoroutine(LoadSceneLater());
}

engine::Routine Logo::LoadSceneLater() {
  co_await engine::Wait(sleepTime);
  LoadScene();
}

void Logo::OnPointerDown(const engine::PointerEventData&) {
  LoadScene();
}

void Logo::LoadScene() {
  if (!nextSceneName.empty())
    gameObject().world().LoadScene(nextSceneName);
  else
    gameObject().SetActive(false);
}

}  // namespace game::drawing
