#pragma once

#include <optional>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Object.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"

namespace tavik {

/// The small values that the reactor steps' words take: which sound, how a reminder repeats and when it
/// ends, how a part grows in, which cloth wipes which dirt, and what is said around the completion screen.

/// A clip and the source it plays on: the effects source, or the voice source where a module's script
/// plays an effect over the narration. A sound without a clip is silence.
struct Sound {
    Asset<const AudioClip> clip;
    bool onVoice = false;
};

/// The effects a step plays as parts appear, glow, are taken and are placed, and as a piece of work ends.
/// One left unset is the shared one (`Introduction_SE`, `Blinking_SE`, `Sfx_Pop`, `PlaceMent_SE`,
/// `BB_Chime`); set to `Sound{}` it is silent.
struct Effects {
    std::optional<Sound> spawn;
    std::optional<Sound> pulse;
    std::optional<Sound> grab;
    std::optional<Sound> placement;
    std::optional<Sound> chime;
};

/// A line said again and again until the work it asks for is done.
struct Reminder {
    enum class First {
        /// Said now; the wait that `Remind` returns lasts its saying.
        AtOnce,
        /// Said first after one period.
        Later,
    };
    enum class Until {
        /// The first part placed by hand stops it.
        FirstPlacement,
        /// The last part of an offer placed stops it.
        LastPlacement,
        /// The completion of the sub-step it began in stops it.
        SubStepEnd,
    };

    Asset<const AudioClip> clip;
    First first = First::AtOnce;
    /// Seconds from one saying to the next: the line's length and `afterSeconds`, or `everySeconds` where
    /// it is given (a line of that length or more is cut off by its next saying).
    float afterSeconds = 7;
    float everySeconds = 0;
    Until until = Until::FirstPlacement;

    float Period() const {
        if (everySeconds > 0) return everySeconds;
        return (clip ? static_cast<float>(clip->Length().count()) : 0) + afterSeconds;
    }
};

/// How a part appears: over `seconds`, from nothing or from the size it has, to full size, to the size it
/// was authored at, or to `to`.
struct Growth {
    float seconds = 2.5f;
    bool fromZero = true;
    bool toOwnSize = false;
    std::optional<Vec3> to;
};

/// What one wipe uses: the cloth, its glow (the cloth's own where not given), the cleaner that counts the
/// wipe and its progress ring, and the dirt it takes away. A module with two cloths has two of these.
struct Wipe {
    Ref<InteractableEventSync> cloth;
    std::vector<Ref<ObjectHighlighter>> dirt;
    Ref<Object> cleaner;
    Ref<Object> progress;
    Ref<ObjectHighlighter> clothGlow;
    /// The cloth glows on while it wipes, until the wipe is done.
    bool glowsWhileWiping = false;
    /// The dirt's glows end when the wipe is done; off where the dirt goes on pulsing behind the end.
    bool dirtStopsGlowing = true;

    Ref<ObjectHighlighter> ClothGlow() const {
        return clothGlow ? clothGlow : cloth->template Get<ObjectHighlighter>();
    }
};

/// What is said as a module ends: `before`, then the completion screen opens, then `after` over it, with
/// `betweenMs` between two lines.
struct Closing {
    std::vector<Asset<const AudioClip>> before;
    std::vector<Asset<const AudioClip>> after;
    float betweenMs = 0;
};

/// One line of a script: said, then `afterMs`; or, as an `effect`, played on the effects source, then
/// `afterMs`.
struct ScriptLine {
    Asset<const AudioClip> clip;
    float afterMs = 0;
    bool effect = false;
};

/// How the room's members are taken inside as an introduction begins: after `leadMs`, in a room only,
/// `line` is said (its length times `msPerSecond`) and everyone goes to their place with a fade; then
/// `settleMs` for the screen to clear. An unset line is the shared `Teleport_Inside`.
struct Inside {
    Ref<Object> trainer;
    std::vector<Ref<Object>> trainees;
    Asset<const AudioClip> line;
    float msPerSecond = 1000;
    float leadMs = 0;
    float settleMs = 2500;
};

}  // namespace tavik
