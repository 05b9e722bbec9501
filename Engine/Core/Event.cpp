/*
 * Keeps an event's listeners in the order they were added and calls them. Ending a listener only
 * clears its owner; the entry stays in the list until the next `Listen` sweeps it out, so handlers
 * can end one another in the middle of a raise.
 */
#include "Engine/Core/Event.h"

#include "Engine/Core/Log.h"

namespace tavik {

void Subscription::Cancel() const {
    if (const auto listener = listener_.lock()) listener->End();
}

bool Subscription::IsActive() const {
    const auto listener = listener_.lock();
    return listener && listener->IsLive();
}

Subscription EventBase::Listen(detail::Listener listener) {
    std::erase_if(listeners_, [](const auto& old) { return !old->IsLive(); });
    return Subscription{listeners_.emplace_back(std::make_shared<detail::Listener>(std::move(listener)))};
}

void EventBase::RemoveMethod(OwnerRef owner, detail::MethodKey method) {
    // Searches from the newest, so if a method was added twice, the first call ends the later
    // subscription and the second call the earlier one.
    const auto last = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    if (last != listeners_.rend()) (*last)->End();
}

void EventBase::RemoveAll(OwnerRef owner) {
    for (const auto& listener : listeners_) {
        if (listener->owner == owner) listener->End();
    }
}

void EventBase::Clear() {
    for (const auto& listener : listeners_) listener->End();
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(listeners_, [](const auto& listener) { return listener->IsLive(); });
}

bool EventBase::IsHeardBy(OwnerRef owner) const {
    return std::ranges::any_of(
        listeners_, [&](const auto& listener) { return listener->IsLive() && listener->owner == owner; });
}

void EventBase::Dispatch(const void* arguments) {
    // The copy shares ownership of the listeners, so a handler may add to the list, and thereby
    // sweep it, without disturbing this loop.
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
        if (!listener->IsLive()) continue;
        // Ended before the call, so that a handler which raises the same event again is not called
        // twice.
        if (listener->once) listener->End();
        Guarded([&] { listener->call(arguments); });
    }
}

}  // namespace tavik
