#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

/// What every push button of a world-space panel shares: the image and label that show whether it is
/// pressed, and the rule that only a touch from the front counts.
///
/// The front is the side that a panel shows to the viewer: the reverse of the object's forward axis.
class VRButtonLook : public Component {
public:
    OPTIONAL_FIELD(Ref<Image>, buttonImage);
    OPTIONAL_FIELD(Ref<Text>, buttonText);
    FIELD(Color, normalImageColor, Color{1, 1, 1, 1});
    FIELD(Color, pressedImageColor, Color{0.78f, 0.78f, 0.78f, 1});
    FIELD(Color, normalTextColor, Color{0.1f, 0.1f, 0.1f, 1});
    FIELD(Color, pressedTextColor, Color{0.1f, 0.1f, 0.1f, 1});
    /// Reads the rest colours from the image and label at creation, and switches on press and release.
    FIELD(bool, ChangeColorOnPress, false);
    EVENT(ButtonPressed);
    FIELD(bool, isPressed, false);

    bool IsPresssed() const { return isPressed; }

    /// Whether a collider that comes in touches from the front: its middle is on the front side of the middle
    /// of the button's own box (of its object where it has none).
    bool IsFromFront(const Collider& other) const;
    /// Only a hand's own collider presses or lets go: pieces that move or grow through a button, and tools
    /// in a hand, do nothing to it.
    static bool IsHand(const Collider& other);

protected:
    /// Pressed, in its pressed colours, with `ButtonPressed`.
    void Press();
    /// At rest, in its rest colours; each class then says how it was let go.
    void Unpress();
    void ReadRestColors();
    void ShowPressedColors();
    void ShowRestColors();
    /// Only the image, whatever `ChangeColorOnPress` says: a panel that comes back shows the button at rest.
    void RestoreImage();
};

}  // namespace tavik
