/*
 * Replaces the last frame's samples with what the attached source has captured since.
 */
#include "Engine/Audio/Microphone.h"

namespace tavik {

void Microphone::BeforeFrame() {
    captured_.clear();
    if (source_) source_->Read(captured_);
}

}  // namespace tavik
