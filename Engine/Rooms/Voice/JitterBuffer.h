#pragma once

#include <map>

#include "Engine/Core/Time.h"
#include "Engine/Rooms/Protocol/Argument.h"

namespace tavik {

/// Turns voice frames that arrive unevenly, out of order or not at all back into a steady flow of one frame
/// every 20 ms. It holds a few frames before it starts, so that a late one still finds its turn. When it
/// runs dry, the turn waits for the frame that is due, and the flow falls behind by a frame; one that comes
/// after a later frame has played is dropped, and the buffer holds more from then on. Holding more than it
/// needs, it skips a frame to catch up, and the number that it aims for shrinks slowly while frames come
/// in time.
class JitterBuffer {
public:
    struct Settings {
        /// Frames held before the flow starts, at least and at most.
        int least = 2;
        int most = 10;
        /// Frames missing in a row, with none waiting, after which the talk has ended.
        int silence = 10;
    };
    enum class Turn {
        /// Nothing to play: not started, or the talk has ended.
        Silent,
        Frame,
        /// The frame of this turn is missing: conceal it.
        Missing,
    };
    struct Out {
        Turn turn = Turn::Silent;
        Bytes frame;
    };

    JitterBuffer() : JitterBuffer(Settings{}) {}
    explicit JitterBuffer(Settings settings);

    /// A frame as it arrives.
    void Push(uint32_t sequence, Bytes frame);
    /// The next turn of the flow, called once for each 20 ms of playing.
    Out Pop();

    bool IsPlaying() const { return playing_; }
    /// Frames held before the flow starts, and at which it is kept.
    int Target() const { return target_; }
    size_t Held() const { return frames_.size(); }
    int Late() const { return late_; }

private:
    /// Whether `a` comes before `b`, where the numbers wrap.
    static bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }
    void Grow();

    Settings settings_;
    std::map<uint32_t, Bytes> frames_;
    bool playing_ = false;
    uint32_t next_ = 0;
    int target_;
    int missingInARow_ = 0;
    int turnsInTime_ = 0;
    int late_ = 0;
};

}  // namespace tavik
