#pragma once

#include <any>
#include <map>
#include <set>

#include "Engine/Core/Component.h"

namespace tavik {

/// What the module's pieces, zones, cleaners, controls and panel buttons have raised since the current
/// sub-step began.
///
/// A step begins to wait only after its narration, and in a room each member's narration ends at its own
/// moment; a grab, a snap or a press that came during it would be lost, and that member would wait for ever.
/// So a wait that begins late asks here first, and takes what it missed. Only this sub-step's events
/// count: the cloth and the basket are used again, and an old grab must not finish a new wait. Events that
/// come before the module's first sub-step count for it.
class SubStepMemory : public Component {
public:
    /// The memory of the module on `sim`'s object, listening to the whole scene.
    static Ref<SubStepMemory> Of(Component& sim);

    /// Listens to `event` from now on.
    template <class... Args>
    void Watch(Event<Args...>& event) {
        if (!watched_.insert(&event).second) return;
        event.Add(this, [this, &event](const Args&... arguments) {
            Record& record = Fresh(event);
            // Someone waits for it, and hears it now.
            if (record.waiting > 0) return;
            record.missed.emplace_back(std::tuple<std::decay_t<Args>...>{arguments...});
        });
    }

    /// A sub-step has begun: what came before is old.
    void NewSubStep();

    /// The oldest raise of `event` in this sub-step that no wait has taken yet; it is taken.
    template <class... Args>
    std::optional<std::tuple<std::decay_t<Args>...>> Take(Event<Args...>& event) {
        Record& record = Fresh(event);
        if (record.missed.empty()) return std::nullopt;
        auto arguments = std::any_cast<std::tuple<std::decay_t<Args>...>>(record.missed.front());
        record.missed.erase(record.missed.begin());
        return arguments;
    }

    /// Drops what `event` raised so far in this sub-step: for a wait that must hear only what comes next.
    void Forget(EventBase& event) { Fresh(event).missed.clear(); }

    /// A wait on `event` begins, and hears its raises itself until `Heard`.
    void Waiting(EventBase& event) { ++Fresh(event).waiting; }
    void Heard(EventBase& event) { --Fresh(event).waiting; }

    void OnCreate() override { WatchScene(); }

private:
    struct Record {
        unsigned serial = 0;
        int waiting = 0;
        std::vector<std::any> missed;
    };
    /// The record of `event` for this sub-step.
    Record& Fresh(const EventBase& event);
    void WatchScene();

    std::set<const EventBase*> watched_;
    std::map<const EventBase*, Record> records_;
    unsigned serial_ = 0;
    bool begun_ = false;
};

}  // namespace tavik
