#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Graphic.h"

/// A watch kept for a set time, shown on a clock's text as it runs.
namespace tavik::plant {

/// Minutes and seconds of running time, counted frame by frame. A minute is full once its seconds reach 60;
/// they then start again from 0.
struct MinuteCount {
    float seconds = 0;
    int minutes = 0;

    void Add(float frameSeconds);
    /// Minutes, a colon and whole seconds without a leading zero: "5:7" seven seconds into minute 5.
    std::string Reading() const;
};

/// Counts on `text` once a frame, on `host`'s time, until `minutes` are full, and then calls `done` and
/// ends. It stops with `host`'s object.
TimedRoutine CountMinutes(Component& host, Ref<Text> text, int minutes, std::function<void()> done);

}  // namespace tavik::plant
