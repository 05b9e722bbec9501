#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"

namespace tavik {

/// Reminds the trainee after a while: a clip and then a pulse on one object, or a pulse on every item of a
/// kit of protective equipment and then the clip. A stop ends every sequence that is running.
///
/// The sequences read the fields as they go, so a later start also changes what an earlier one still does.
/// A module's own helper derives from this one and gives its own `Order` of the same actions.
class PulseHelper : public Component {
public:
    OPTIONAL_FIELD(Asset<const AudioClip>, clip);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, highlighter);
    /// The highlighters of the kit's items, in the kit's order. The kit itself belongs to the platform layer,
    /// which this one cannot include, so whoever starts the kit sequence hands over its items' highlighters.
    OPTIONAL_FIELD(std::vector<Ref<ObjectHighlighter>>, kitHighlighters);
    OPTIONAL_FIELD(Ref<AudioManager>, audioManager);
    FIELD(float, delayInSeconds, 0.0f);
    FIELD(bool, hasStopped, false);

    /// After the delay, the clip; after the clip, the pulse.
    void StartPulsing(Ref<AudioManager> audioManager, Asset<const AudioClip> clip,
                      Ref<ObjectHighlighter> highlighter, float delayInSeconds);
    /// At once a pulse on every item of the kit; after the delay, the clip, which it does not wait for.
    void StartPPEPulsing(Ref<AudioManager> audioManager, std::vector<Ref<ObjectHighlighter>> kit,
                         Asset<const AudioClip> clip, float delayInSeconds);
    void StopPulsing();
    void StopPPEPulsing();
    OPERATION(StopPulsing);
    OPERATION(StopPPEPulsing);

protected:
    /// The order of the reminder's actions; this helper's own is the default.
    struct Order {
        /// The single object pulses at once, and so not after the clip.
        bool objectPulsesFirst = false;
        /// The kit pulses at once; else only once the clip has been said.
        bool kitPulsesFirst = true;
        /// The clip's length is waited for in whole seconds, cut down.
        bool wholeSeconds = false;
        /// Stopping the single object's pulse also silences the clip.
        bool stopSilencesVoice = false;
    };
    virtual Order GetOrder() const { return {}; }

private:
    TimedRoutine ObjectSequence();
    TimedRoutine KitSequence();
    void EndSequences();
    void PulseKit() const;
    Seconds ClipLength(const Order& order) const;

    std::vector<Routine> sequences_;
};

}  // namespace tavik
