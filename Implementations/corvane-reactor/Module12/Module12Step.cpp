// How the tray's parts are offered and set themselves, the moves below the tray and back, and the
// module's own sounds.

#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Implementations/corvane-reactor/Module12/Steps.h"

namespace tavik {

// Must run before a step plays any effect, so each OnEnter that uses it calls it ahead of its
// sub-steps. The cleanup step then blanks spawn and pulse, which works only because it does so
// after this call.
void Module12Step::UseModuleSounds() {
    const Module12_Sound& clips = *sim->m12sounds;
    effects.spawn = Sound{clips.introduction_sfx};
    effects.pulse = Sound{clips.blinking_sfx};
    effects.grab = Sound{sim->grabbed_sfx};
    effects.placement = Sound{clips.placement_sfx};
    effects.chime = Sound{clips.chime_sfx};
}

// Entries are matched by index. Exactly two are read, so further ones are ignored, and a list
// shorter than two makes `at` throw.
std::vector<Module12Step::HandPiece> Module12Step::Pair(
    const std::vector<Ref<InteractableEventSync>>& parts, const std::vector<Ref<SnapZoneSync>>& zones,
    const std::vector<Ref<ObjectHighlighter>>& marks) const {
    std::vector<HandPiece> pieces;
    for (size_t i = 0; i < 2; ++i)
        pieces.push_back({parts.at(i), zones.at(i), GlowOf(parts.at(i)->GetObject()), marks.at(i)});
    return pieces;
}

// The two local lambdas may hold `pieces` by reference because they run only inside this routine.
// The placement callback copies it, since with First::Together the routine ends at once, long
// before a part is placed.
Routine Module12Step::OfferPair(std::vector<HandPiece> pieces, First first,
                                std::function<void(int, Ref<Object>)> placed) {
    const auto takeParts = [&pieces] {
        for (const HandPiece& piece : pieces) {
            SetGrab(piece.part, true);
            Pulse(piece.glow);
        }
    };
    const auto showPlaces = [&pieces] {
        for (const HandPiece& piece : pieces) {
            piece.zone->Show();
            piece.mark->Show();
            Pulse(piece.mark);
        }
    };
    std::vector<Ref<InteractableEventSync>> parts;
    std::vector<Ref<SnapZoneSync>> zones;
    for (const HandPiece& piece : pieces) {
        parts.push_back(piece.part);
        zones.push_back(piece.zone);
    }
    // Heard and awaited from the first of the two moments: a part taken before its place shows pops.
    auto left = std::make_shared<size_t>(pieces.size());
    PlaceAll(
        parts, zones,
        [this, pieces, placed, left](int index, Ref<Object> part) {
            // `left` is shared so that every copy of the callback counts down the same number:
            // with two pieces the first placement leaves 1 and passes false, the second leaves 0
            // and passes true.
            Placed(pieces.at(index), part, Offer{.fixed = true}, --*left == 0);
            if (placed) placed(index, part);
        },
        [this] { CompleteInternalStep(); });
    Play(PulseSound());
    switch (first) {
    case First::Together:
        showPlaces();
        takeParts();
        break;
    case First::Parts:
        takeParts();
        co_await Wait(1000);
        showPlaces();
        break;
    case First::Places:
        showPlaces();
        Play(PulseSound());
        co_await Wait(1000);
        takeParts();
        break;
    }
}

// The place is worked out from where the object stands now, so a call while it is still lifted
// would take the lifted height as its place. With `rise` 1.35 and `lift` 0.2, an object at height
// 1 appears at 2.55 and settles at 2.35.
Routine Module12Step::Appear(Ref<Object> obj, Appearance appearance) {
    const Vec3 place = obj->Position() + Vec3{0, appearance.rise, 0};
    obj->SetLocalScale(Vec3{0});
    obj->SetActive(true);
    if (appearance.lift != 0) obj->SetPosition(place + Vec3{0, appearance.lift, 0});
    ScaleTo(obj, appearance.to, Seconds{appearance.growSeconds});
    co_await Wait(appearance.growSeconds * 1000);
    // With neither lift nor rise it already stands in its place, so the routine ends after growing
    // and `settleSeconds` goes unused.
    if (appearance.lift == 0 && appearance.rise == 0) co_return;
    MoveTo(obj, Axis::Y, place.y, Seconds{appearance.settleSeconds});
    co_await Wait(appearance.settleSeconds * 1000);
}

Routine Module12Step::MoveEveryone(Ref<Object> trainer, std::vector<Ref<Object>> trainees, int surface) {
    co_await Say(sim->teleport_vo, 0, 1200);
    MultiplayerTeleporter(trainer, trainees);
    co_await Wait(750);
    Floor(surface);
    co_await Wait(2500);
}

void Module12Step::Floor(int surface) {
    if (const Ref<ModuleEnvironmentManager> environment = ModuleEnvironmentManager::instance())
        environment->SetSurfaceCollider(kSurfaces, surface);
}

// Indices count from 0 in the order of the step's SUB_STEPS, so reordering those means changing
// the lists passed here.
void Module12Step::ChimeAt(CompleteStepArgs args, std::initializer_list<int> indices) const {
    for (const int index : indices)
        if (args.CompletedStepIndex == index) Play(ChimeSound());
}

std::vector<Ref<Object>> Module12Step::ChildrenOf(ObjectRef group) {
    std::vector<Ref<Object>> children;
    for (Object* child : group->Children()) children.emplace_back(*child);
    return children;
}

}  // namespace tavik
