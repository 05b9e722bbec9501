#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioStream.h"
#include "Engine/Core/Component.h"

namespace tavik {

/// Plays a clip from its object. Its time follows the world's clock, whether or not a sound device listens,
/// so that a step that waits for a clip's length waits the same with and without speakers.
class AudioSource : public Component {
public:
    OPTIONAL_FIELD(Asset<const AudioClip>, clip);
    FIELD(float, volume, 1.0f);
    FIELD(float, pitch, 1.0f);
    FIELD(bool, loop, false);
    FIELD(bool, playOnAwake, false);
    /// 0 is heard the same everywhere, 1 comes from the object's place and fades with distance.
    FIELD(float, spatialBlend, 0.0f);
    /// Where a positional sound has faded to nothing, in metres.
    FIELD(float, maxDistance, 25.0f);

    /// From the start, cutting whatever it played.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    OPERATION(Play);
    OPERATION(Stop);
    bool IsPlaying() const;
    /// How far into the clip it is.
    Seconds Time() const;
    void SetTime(Seconds time);
    /// Changes with every start, and with every jump in time (a seek, a resume, a change of pitch), so that
    /// a device knows to start its voice again at `Time`.
    unsigned StartCount() const { return starts_; }
    /// Whether it has been started and not stopped, even if paused or at its end this very frame.
    bool IsStarted() const { return playing_; }
    bool IsPaused() const { return paused_; }

    /// Plays what arrives on `stream` in place of a clip, for as long as it is started: it never finishes,
    /// and is playing while sound arrives.
    void SetStream(std::shared_ptr<AudioStream> stream) { stream_ = std::move(stream); }
    const std::shared_ptr<AudioStream>& Stream() const { return stream_; }

    /// The sources of the current world that are live, for whatever makes them heard.
    static std::vector<Ref<AudioSource>> AllLive();

    /// When a clip that does not loop has played to its end.
    Event<> Finished;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    std::shared_ptr<AudioStream> stream_;
    bool playing_ = false;
    bool paused_ = false;
    Seconds startedAt_{0};
    Seconds pausedAt_{0};
    unsigned starts_ = 0;
    /// Time runs at the pitch it was started with until a frame notices that it has changed.
    float runningPitch_ = 1.0f;

    Seconds Position() const;
    void Rebase(Seconds position);
};

}  // namespace tavik
