/*
 * Adds up frame times into minutes and seconds and writes them to a text until the wanted minutes
 * are full.
 */
#include "Implementations/kalmor-simulation/Common/MinuteCount.h"

#include "Engine/Core/Text.h"

namespace tavik::plant {

void MinuteCount::Add(float frameSeconds) {
    seconds += frameSeconds;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
}

std::string MinuteCount::Reading() const {
    return Format("{}:{}", minutes, static_cast<int>(seconds));
}

TimedRoutine CountMinutes(Component& /*host*/, Ref<Text> text, int minutes, std::function<void()> done) {
    MinuteCount count;
    // With `minutes` at 0 or below, `done` is called without the text being written.
    while (count.minutes < minutes) {
        count.Add(FrameTime());
        if (text) text->text = count.Reading();
        co_await NextFrame();
    }
    done();
}

}  // namespace tavik::plant
