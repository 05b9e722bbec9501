#pragma once

#include "Engine/Interaction/Interactor.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"

namespace tavik {

/// One item of a protective-equipment kit: let go after a grab, it counts as worn and disappears. It tells
/// every kit in the world through the class-wide `OnPPEObjectDisabled`, with its own object. An item worn
/// `onHands`, the gloves, leaves the player's hands bare until it is worn, and gloved when its kit goes.
class PPEKitWearer : public Component {
public:
    CLASS_EVENT(OnPPEObjectDisabled, Ref<Object>);
    /// Kept for scenes that set it; pulses are timed by whoever starts them.
    CLASS_WIDE(int, _delayBetweenPulses, 15);

    FIELD(bool, onHands, false);

    /// The item's pulse, for the reminders that point the trainee to the kit.
    Ref<ObjectHighlighter> Highlighter;

    void SetID(int id) { _id = id; }
    /// The item's release: it is worn.
    void OnPPEUngrabbed(Ref<Interactor> interactor);

    void OnStart() override;
    void OnDestroy() override;

private:
    int _id = 0;
    bool worn_ = false;
};

}  // namespace tavik
