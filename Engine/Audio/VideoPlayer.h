#pragma once

#include "Engine/Audio/VideoClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Plays a video on its object: a panel's renderer shows it as its own `_MainTex`, or it is written into
/// `targetTexture` for whatever shows that. Its time follows the world's clock, so the end comes at the
/// same moment whether or not a decoder writes the pictures.
///
///     VideoPlayer: {clip: ./locking-bars.mp4, targetRenderer: Screen}
class VideoPlayer : public Component {
public:
    OPTIONAL_FIELD(Asset<const VideoClip>, clip);
    /// Starts whenever the object is shown.
    FIELD(bool, playOnAwake, true);
    FIELD(bool, loop, false);
    /// By default the renderer of its own object, if it has one.
    OPTIONAL_FIELD(Ref<MeshRenderer>, targetRenderer);
    /// In place of a renderer's material. A texture without a size takes the video's.
    OPTIONAL_FIELD(Asset<Texture>, targetTexture);
    /// Each time playing reaches the end of the clip, also at every round of a loop.
    EVENT(EndReached, Ref<VideoPlayer>);

    /// From where it was paused, else from the start.
    void Play();
    /// Back to the start.
    void Stop();
    void Pause();
    OPERATION(Play);
    OPERATION(Stop);
    OPERATION(Pause);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    /// How far into the clip it is. At the end of a clip that does not loop, it stays at the end.
    Seconds Time() const;
    void SetTime(Seconds time);
    /// The number of the picture that shows now, from 0.
    int64_t Frame() const;
    /// Where the pictures go: `targetTexture`, or the texture that the renderer shows. Empty before the
    /// first start, or without a clip.
    const Asset<Texture>& Output() const { return output_; }

    /// The players of the current world that are live, for a decoder.
    static std::vector<Ref<VideoPlayer>> AllLive();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void PrepareOutput();
    Seconds Position() const;

    Asset<Texture> output_;
    bool playing_ = false;
    bool paused_ = false;
    bool ended_ = false;
    Seconds startedAt_{0};
    Seconds offset_{0};
    /// How many times the present start has passed the end.
    int64_t rounds_ = 0;
};

}  // namespace tavik
