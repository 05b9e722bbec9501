#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Runtime/Player/GrabHandAnim.h"
#include "Framework/Runtime/Player/HandType.h"

namespace tavik {

/// What a held object tells the hand that holds it: the pose to take round it. A component of the object
/// that implements it is asked when the hand grabs and lets go.
class GrabPoseSource {
public:
    virtual GrabHandAnim GrabPose() const = 0;

protected:
    ~GrabPoseSource() = default;
};

/// Where each hand sits on an object that is held in one fixed way, such as a tool by its handle.
class HandAttachPoints {
public:
    /// None for a hand that has no place on it.
    virtual Ref<Object> AttachPointFor(HandType hand) const = 0;

protected:
    ~HandAttachPoints() = default;
};

/// The first component of `object` that is a `T`, if any.
template <class T>
const T* HintOf(const Object& object) {
    for (const auto& component : object.Components()) {
        if (const auto* hint = dynamic_cast<const T*>(component.get())) return hint;
    }
    return nullptr;
}

/// The same on `object` or the nearest object above it that has one.
template <class T>
const T* HintInParents(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (const T* hint = HintOf<T>(*at)) return hint;
    }
    return nullptr;
}

}  // namespace tavik
