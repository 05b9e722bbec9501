#pragma once

#include "Engine/Interaction/Interactor.h"
#include "Framework/Runtime/Player/HandHints.h"

namespace tavik {

/// Where each hand sits on a grabbable object; a hand that drifts too far from its place lets go, as when
/// a drive or a zone holds the object back.
class SnapAttach : public Component, public HandAttachPoints {
public:
    FIELD(Ref<Object>, SnapAttachTransform_LeftHand);
    FIELD(Ref<Object>, SnapAttachTransform_RightHand);
    /// Metres.
    FIELD(float, grabDistance, 0.1f);
    /// Found on the object or below it when not given.
    OPTIONAL_FIELD(Ref<Interactable>, interactable);
    /// The hand that took it last.
    Ref<tavik::Interactor> Interactor;
    /// Tells which hand it is.
    Ref<tavik::Interactor> handController;

    /// Where this hand sits on the object.
    Ref<Object> AttachFor(Hand hand) const {
        return hand == Hand::Left ? SnapAttachTransform_LeftHand : SnapAttachTransform_RightHand;
    }
    Ref<Object> AttachPointFor(HandType hand) const override {
        if (hand == HandType::None) return {};
        return AttachFor(hand == HandType::LeftHand ? Hand::Left : Hand::Right);
    }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Grabbed(const Ref<tavik::Interactor>& interactor);
};

}  // namespace tavik
