#pragma once

#include "App/DesktopHeadset.h"

namespace tavik {

/// The desktop's keyboard and mouse, from the open window, as the player's headset.
class DesktopControls {
public:
    DesktopControls() : source_{DesktopEventSource::Listen()} {}

    /// Before each frame.
    void Update(World& world, Seconds frame, float aspect) {
        headset_.Update(world, source_->Take(), frame, aspect);
        if (headset_.WantsCapture() != captured_) source_->Capture(captured_ = headset_.WantsCapture());
    }

private:
    std::unique_ptr<DesktopEventSource> source_;
    DesktopHeadset headset_;
    bool captured_ = false;
};

}  // namespace tavik
