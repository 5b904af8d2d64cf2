#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "platform/service_settings.h"

namespace platform {

enum class ReviewErrorCode { NoError, RequestFailed, LaunchFailed };

/// What a granted review request hands back; needed to launch the prompt flow.
struct ReviewInfo {
  std::uint64_t token = 0;
};

/// An operation of the review service that completes later. Poll IsDone() once per frame
/// (a routine's WaitUntil); Error() and the result are valid once it is done.
class ReviewOperation {
 public:
  virtual ~ReviewOperation() = default;
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  ReviewErrorCode Error() const { return error_; }

 protected:
  friend class ReviewService;
  void Complete(ReviewErrorCode error) {
    error_ = error;
    done_.store(true, std::memory_order_release);
  }

 private:
  std::atomic<bool> done_{false};
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
};

/// The request of a review flow: on success it may carry review information (or none).
class ReviewRequestOperation : public ReviewOperation {
 public:
  std::shared_ptr<const ReviewInfo> GetResult() const { return result_; }

 private:
  friend class ReviewService;
  std::shared_ptr<const ReviewInfo> result_;
};

class ReviewService;

/// A client of the store's review service. The game makes a new one for every request.
class ReviewClient {
 public:
  explicit ReviewClient(ReviewService& service) : service_(service) {}
  std::shared_ptr<const ReviewRequestOperation> RequestReviewFlow();
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info);

 private:
  ReviewService& service_;
};

/// The simulated store review service. Every operation completes in a later frame, after the
/// configured delay of game time, the way the store's answers arrive some time after the ask.
/// The outcome is configurable so every branch of the game's review sequence can run:
/// Succeed, FailRequest (the request reports an error), NoInfo (granted but no information),
/// FailLaunch (the prompt flow reports an error). The store alone decides whether a prompt
/// really shows; this stand-in only counts the flows it would have shown.
class ReviewService : public engine::System {
 public:
  explicit ReviewService(ReviewOutcome outcome = ReviewOutcome::Succeed, double delaySeconds = 0)
      : outcome_(outcome), delaySeconds_(delaySeconds) {}

  std::unique_ptr<ReviewClient> CreateClient() { return std::make_unique<ReviewClient>(*this); }

  void SetOutcome(ReviewOutcome outcome) { outcome_ = outcome; }
  void SetDelaySeconds(double seconds) { delaySeconds_ = seconds; }
  int promptsShown() const { return promptsShown_; }
  std::size_t pendingOperations() const { return pending_.size(); }

  void BeginFrame(engine::World& world) override;

 private:
  friend class ReviewClient;
  enum class Kind { Request, Launch };
  struct Pending {
    std::shared_ptr<ReviewOperation> operation;
    Kind kind;
    bool hasInfo;        // Launch: whether review information was handed in
    double elapsed = 0;  // game time counted in the frames after the one that asked
  };
  void Enqueue(std::shared_ptr<ReviewOperation> operation, Kind kind, bool hasInfo);
  void Finish(Pending& pending);

  ReviewOutcome outcome_;
  double delaySeconds_;
  std::vector<Pending> pending_;
  std::uint64_t nextToken_ = 1;
  int promptsShown_ = 0;
};

}  // namespace platform
