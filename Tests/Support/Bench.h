#pragma once

#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/SnapZone.h"
#include "Tests/Support/Trainee.h"

namespace tavik {

// A table with a CPU and a RAM module on it; a slot for each hangs in the air to its left and right.
constexpr auto kBench = R"(
- {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
- {id: Table, at: [0, 0.8, 0.5], BoxCollider: {size: [1.2, 0.04, 0.6]}}
- {id: CPU, at: [0, 0.86, 0.5], BoxCollider: {size: [0.1, 0.04, 0.1]}, Rigidbody: ~, Interactable: ~}
- {id: RAM, tag: Memory, at: [0.2, 0.86, 0.5], BoxCollider: {size: [0.12, 0.04, 0.04]}, Rigidbody: ~,
   Interactable: ~}
- id: CPUSlot
  at: [-0.4, 1.3, 0.5]
  BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}
  SnapZone: {accepts: [CPU], ghost: CPUGhost}
  children: [{id: CPUGhost}]
- {id: RAMSlot, at: [0.4, 1.3, 0.5], BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]},
   SnapZone: {acceptsTag: Memory}}
)";

struct Bench : TestWorld, Trainee {
    Bench() : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + kBench);
        Run(1s);  // The pieces settle on the table.
    }

    Ref<Interactor> RightHand() const { return At<Interactor>("RightHand"); }
    Ref<Interactable> Piece(std::string_view id) const { return At<Interactable>(id); }
    Ref<SnapZone> Zone(std::string_view id) const { return At<SnapZone>(id); }

    void PickUp(std::string_view id) {
        Move(Hand::Right, At(id)->Position());
        Grip(Hand::Right, 1);
    }
};

inline std::vector<std::string> Names(const std::vector<Ref<Object>>& objects) {
    std::vector<std::string> names;
    for (const Ref<Object>& object : objects) names.push_back(object ? object->name : "(gone)");
    return names;
}

}  // namespace tavik
