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
  bool IsDone() const { return _done.load(std::memory_order_acquire); }
  ReviewErrorCode Error() const { return _error; }

 protected:
  friend class ReviewService;
  void Complete(ReviewErrorCode error) {
    _error = error;
    _done.store(true, std::memory_order_release);
  }

 private:
  std::atomic<bool> _done{false};
  ReviewErrorCode _error = ReviewErrorCode::NoError;
};

/// The request of a review flow: on success it may carry review information (or none).
class ReviewRequestOperation : public ReviewOperation {
 public:
  std::shared_ptr<const ReviewInfo> GetResult() const { return _result; }

 private:
  friend class ReviewService;
  std::shared_ptr<const ReviewInfo> _result;
};

class ReviewService;

/// A client of the store's review service. The game makes a new one for every request.
class ReviewClient {
 public:
  explicit ReviewClient(ReviewService& service) : _service(service) {}
  std::shared_ptr<const ReviewRequestOperation> RequestReviewFlow();
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info);

 private:
  ReviewService& _service;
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
      : _outcome(outcome), _delaySeconds(delaySeconds) {}

  std::unique_ptr<ReviewClient> CreateClient() { return std::make_unique<ReviewClient>(*this); }

  void SetOutcome(ReviewOutcome outcome) { _outcome = outcome; }
  void SetDelaySeconds(double seconds) { _delaySeconds = seconds; }
  int promptsShown() const { return _promptsShown; }
  std::size_t pendingOperations() const { return _pending.size(); }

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

  ReviewOutcome _outcome;
  double _delaySeconds;
  std::vector<Pending> _pending;
  std::uint64_t _nextToken = 1;
  int _promptsShown = 0;
};

}  // namespace platform
