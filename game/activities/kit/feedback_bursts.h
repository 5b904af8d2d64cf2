#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class ParticleBurst;
class Transform;
}  // namespace engine

namespace game {

struct PanelContext;

/// The pictures a panel's bursts throw out.
struct BurstPictures {
  /// One of these bursts out on a right move.
  std::vector<std::string> likes{"Feedback/like_0", "Feedback/like_1", "Feedback/like_2"};
};

/// The bursts of a right move, placed where the move happened. A wrong move never bursts: it
/// wobbles (`WrongMoveCue`), so nothing about it looks like praise.
struct FeedbackBursts {
  std::vector<engine::Ref<engine::ParticleBurst>> likeParticles;

  /// A like burst, picked at random, at the object.
  void PlayLike(const engine::Transform& at) const;
};

/// Builds the bursts under the panel, drawn just above the panel's canvas and sized in world
/// units, so they fly over the pieces they celebrate.
FeedbackBursts BuildFeedbackBursts(const PanelContext& context, engine::Transform& panel,
                                   const BurstPictures& pictures = {});

/// Plays the burst at the object, which may lie on a canvas or in the world: a burst flies in
/// the main camera's world, so the two meet on the screen.
void PlayBurstAt(engine::ParticleBurst* burst, const engine::Transform& at);

}  // namespace game
