#pragma once

#include "Engine/Interaction/ObjectPointer.h"

namespace tavik {

/// Lets the hand's ray choose a text field, so that the keyboard types into it: a selection of an object
/// tagged "InputField" gives that object's field the focus.
class EventPointHandler : public Component {
public:
    FIELD(Ref<ObjectPointer>, pointer);

    void OnStart() override;
    /// Without a hit only "Null" is logged; an object with another tag, or without a field, is left alone.
    void CheckPointer(const PointerEventData& eventData);
};

}  // namespace tavik
