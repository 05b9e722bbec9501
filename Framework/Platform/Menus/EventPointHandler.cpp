/*
 * Listens to a pointer's selections and gives the focus to the input field on the object that was
 * hit, found by its tag first and its component second.
 */
#include "Framework/Platform/Menus/EventPointHandler.h"

#include "Engine/UI/InputField.h"

namespace tavik {

void EventPointHandler::OnStart() {
    if (pointer) pointer->Selected.Add(this, &EventPointHandler::CheckPointer);
}

void EventPointHandler::CheckPointer(const PointerEventData& eventData) {
    if (!eventData.hit || !eventData.hit->object) {
        Log::Info("Null");
        return;
    }
    Object& hit = *eventData.hit->object;
    if (hit.tag != "InputField") return;
    Log::Info("Hit");
    if (const auto field = hit.Get<InputField>()) field->Focus();
}

}  // namespace tavik
