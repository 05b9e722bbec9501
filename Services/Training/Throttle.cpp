#include "Services/Training/Throttle.h"

#include <algorithm>
#include <cmath>

namespace tavik {

Throttle::Duration Throttle::Guess(const std::vector<std::string>& keys, Clock::time_point now) {
    const std::lock_guard lock{mutex_};
    Duration wait{0};
    for (const std::string& key : keys) {
        const auto found = records_.find(key);
        if (found != records_.end() && found->second.shutUntil > now)
            wait = std::max<Duration>(wait, found->second.shutUntil - now);
    }
    if (wait > Duration{0}) return wait;

    if (records_.size() + keys.size() > policy_.keys) Forget(now, keys.size());
    for (const std::string& key : keys) {
        Record& record = records_[key];
        ++record.guesses;
        record.last = now;
        // Counted before the guess is checked, so guesses sent all at once are held back too.
        const int over = record.guesses - policy_.freeGuesses;
        if (over > 0) {
            const Duration shut =
                std::min(policy_.firstWait * std::pow(2.0, std::min(over - 1, 30)), policy_.longestWait);
            record.shutUntil = now + std::chrono::duration_cast<Clock::duration>(shut);
        }
    }
    return Duration{0};
}

void Throttle::Right(const std::vector<std::string>& keys) {
    const std::lock_guard lock{mutex_};
    for (const std::string& key : keys) records_.erase(key);
}

void Throttle::Forget(Clock::time_point now, size_t room) {
    std::erase_if(records_, [&](const auto& entry) {
        return entry.second.shutUntil <= now && now - entry.second.last > policy_.forgetAfter;
    });
    // Still full: the quietest go first, and those shut out last, so that a flood of new names cannot
    // set a shut-out key free.
    while (!records_.empty() && records_.size() + room > policy_.keys) {
        auto first = std::min_element(records_.begin(), records_.end(), [&](const auto& a, const auto& b) {
            const bool aShut = a.second.shutUntil > now, bShut = b.second.shutUntil > now;
            return aShut != bShut ? !aShut : a.second.last < b.second.last;
        });
        records_.erase(first);
    }
}

}  // namespace tavik
