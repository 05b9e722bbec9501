/*
 * Turns passing world time into 20 ms turns of the jitter buffer, decodes or conceals what each
 * turn gives, and pushes the samples into the stream that the audio source plays.
 */
#include "Engine/Rooms/Voice/VoiceSpeaker.h"

#include "Engine/Core/World.h"

namespace tavik {
namespace {

constexpr Seconds kFrame{1.0 / 50};

}  // namespace

void VoiceSpeaker::OnCreate() {
    if (!source) {
        source = Get<AudioSource>();
        if (!source)
            source = GetObject().Add<AudioSource>([](AudioSource& added) { added.spatialBlend = 1; });
    }
    source->SetStream(stream_);
    source->Play();
}

void VoiceSpeaker::OnFrame() {
    due_ += GetWorld().FrameDuration();
    // A world frame of 50 ms plays two turns and carries 10 ms over; the tolerance keeps rounding
    // from delaying a turn.
    for (; due_ >= kFrame - kTimeTolerance; due_ -= kFrame) {
        JitterBuffer::Out out = buffer_.Pop();
        switch (out.turn) {
        case JitterBuffer::Turn::Silent: continue;
        case JitterBuffer::Turn::Frame: {
            // `Decode` conceals a bad packet by itself, so only the fault count tells.
            const int faults = decoder_.Faults();
            stream_->Push(decoder_.Decode(out.frame));
            (decoder_.Faults() == faults ? played_ : concealed_)++;
            break;
        }
        case JitterBuffer::Turn::Missing:
            stream_->Push(decoder_.Conceal());
            ++concealed_;
            break;
        }
    }
    // The source plays as long as it is live; something may have stopped it.
    if (source && !source->IsStarted()) source->Play();
}

}  // namespace tavik
