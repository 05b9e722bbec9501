#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Rooms/RemoteCalls.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

/// A push button of a world-space panel: a fingertip that comes in from the front presses it, and when the
/// last contact has left it is released, with the answer it stands for on a question panel. A ray's click on
/// its `Button` is a press and a release at once. With a network view of its own, presses and releases are
/// mirrored to the other members of a room, so that every member judges the same answer; without one it is
/// this member's own.
///
/// Every contact is counted, also one from behind that does not press, so that the release comes only once
/// everything has left; a contact that leaves without having pressed still releases, as a plain trigger
/// would. `OptionAccidentalTouchFix` deepens the box while a finger is in it, so that one poke, however
/// deep, gives one release.
class OptionButton : public Component, public RemoteCallable {
public:
    /// The answer that this button gives.
    FIELD(bool, answer, false);
    /// Off: the button releases itself 0.7 s after each press, and exits are ignored.
    FIELD(bool, MultiColliderPress, true);
    FIELD(bool, ChangeColorOnPress, true);
    FIELD(Color, pressedImageColor, Color{0.55f, 0.75f, 0.95f});
    OPTIONAL_FIELD(Ref<Text>, buttonText);
    EVENT(ButtonPressed);
    EVENT(ButtonReleased, bool);

    bool IsPresssed() const { return isPressed; }
    int ContactCount() const { return currentColliderCount; }

    /// Sizes the box to the button's rectangle, with no depth, and makes it a trigger.
    void Setup();
    void ButtonClickBehaviour();
    void ButtonReleaseBehaviour();
    /// A press and release at once, as a ray's click gives.
    void Poke();
    OPERATION(Poke);

    REMOTE_CALLS(TriggerEnterSimulate, TriggerExitSimulate);
    void TriggerEnterSimulate() { ButtonClickBehaviour(); }
    void TriggerExitSimulate() { ButtonReleaseBehaviour(); }

    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Whether a contact comes from the side that the panel shows to the viewer.
    bool FromFront(const Collider& other) const;

    Ref<BoxCollider> buttonCollider;
    Ref<Image> buttonImage;
    Ref<NetworkView> netView;
    Color normalImageColor{1};
    bool isPressed = false;
    int currentColliderCount = 0;
};

}  // namespace tavik
