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
  /// A wrong move: a soft puff, nothing that scolds. Empty: the panel has no dislike burst.
  std::string dislike = "Feedback/dislike";
};

/// The bursts of a right and of a wrong move, placed where the move happened.
struct FeedbackBursts {
  std::vector<engine::Ref<engine::ParticleBurst>> likeParticles;
  engine::Ref<engine::ParticleBurst> dislikeParticle;

  /// A like burst, picked at random, at the object.
  void PlayLike(const engine::Transform& at) const;
  /// The dislike burst at the object.
  void PlayDislike(const engine::Transform& at) const;
};

/// Builds the bursts under the panel, drawn just above the panel's canvas and sized in world
/// units, so they fly over the pieces they celebrate.
FeedbackBursts BuildFeedbackBursts(const PanelContext& context, engine::Transform& panel,
                                   const BurstPictures& pictures = {});

/// Plays the burst at the object, which may lie on a canvas or in the world: a burst flies in
/// the main camera's world, so the two meet on the screen.
void PlayBurstAt(engine::ParticleBurst* burst, const engine::Transform& at);

}  // namespace game
