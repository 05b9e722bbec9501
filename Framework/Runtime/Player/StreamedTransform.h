#pragma once

#include <deque>

#include "Engine/Rooms/NetworkView.h"

namespace tavik {

/// Streams where a few parts of a network object are, from the member who owns it, and moves them smoothly on
/// everyone else's copy. Each update carries the owner's clock; a copy shows its parts as they were `delay`
/// seconds before the newest update could have arrived, between the two updates around that moment, so that
/// updates that come late or not at all neither jerk nor snap the parts. When updates stop, the parts stay
/// where the last one put them.
class StreamedTransform : public Component, public Streamed {
public:
    /// Their poses in the world are streamed, in this order.
    FIELD(std::vector<Ref<Object>>, parts);
    /// Seconds behind the owner: enough for a lost update, and jitter, to pass unseen.
    FIELD(float, delay, 0.18f);

    void OnCreate() override;
    void OnFrame() override;
    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

private:
    struct Sample {
        double at = 0;  // On the owner's clock.
        std::vector<Pose> poses;
    };

    void Show(const std::vector<Pose>& poses);

    Ref<NetworkView> netView;
    std::deque<Sample> samples_;
    /// The smallest difference seen between this clock and the owner's, which the fastest update took.
    double offset_ = 0;
    double offsetSeenAt_ = 0;
};

}  // namespace tavik
