#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tavik {

/// Slows down guessing of passwords, PINs and codes. Each guess counts against every key it names (the
/// account, the device); after a few free guesses each further one shuts that key out for twice as long
/// as the one before. A shut-out key is answered at once with a refusal, so no request waits for it.
class Throttle {
public:
    using Clock = std::chrono::system_clock;
    using Duration = std::chrono::duration<double>;

    struct Policy {
        int freeGuesses = 3;
        Duration firstWait{1};
        Duration longestWait{300};
        /// A key that has been quiet for so long starts afresh.
        Duration forgetAfter{3600};
        /// Keys kept at most, so that made-up names cannot fill the memory.
        size_t keys = 10000;
    };

    Throttle() : Throttle(Policy{}) {}
    explicit Throttle(Policy policy) : policy_{policy} {}

    /// Counts a guess against each key and returns zero, or, while one of them is shut out, counts
    /// nothing and returns how long it still is.
    Duration Guess(const std::vector<std::string>& keys, Clock::time_point now);
    /// The guess was right: its keys start afresh.
    void Right(const std::vector<std::string>& keys);

private:
    struct Record {
        int guesses = 0;
        Clock::time_point last;
        Clock::time_point shutUntil;
    };

    /// Makes room for `room` more keys.
    void Forget(Clock::time_point now, size_t room);

    Policy policy_;
    std::mutex mutex_;
    std::map<std::string, Record> records_;
};

}  // namespace tavik
