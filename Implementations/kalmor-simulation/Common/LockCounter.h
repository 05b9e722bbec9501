#pragma once

#include "Engine/Core/ClassWide.h"
#include "Engine/Core/Component.h"

namespace tavik {

/// Counts the isolation tools that the trainee takes from the table, and says so when the third has been
/// let go. Each tool's release in the scene calls `OnObjectUnGrabbed` with the tool, which it hides.
///
/// The count is class-wide, one for each module's own class `Self`, and starts at 0 with each scene, so
/// that a second run of the module counts its own three.
template <class Self>
class LockCounter : public Component {
public:
    CLASS_EVENT(OnAllLocksGrabbed);
    CLASS_WIDE(int, count, 0);

    void OnObjectUnGrabbed(Ref<Object> obj) {
        // Exactly at the third, not after it.
        if (++count() == 3) OnAllLocksGrabbed()();
        obj->Hide();
    }
    OPERATION(OnObjectUnGrabbed);

    void OnCreate() override { count() = 0; }
};

}  // namespace tavik
