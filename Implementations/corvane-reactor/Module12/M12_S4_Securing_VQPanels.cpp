// The panels secured: wedge stays over the beams, split keys between the panels and on the main beams,
// and, from the deck below the tray, at the support ring. Each time two are placed by hand, and the rest
// set themselves where the scene lays them.

#include "Implementations/corvane-reactor/Module12/Steps.h"

namespace tavik {

/// How a wedge stay that sets itself comes in: this far over its slot and beside it.
constexpr float kWedgeStayLift = 0.7f;
constexpr float kWedgeStayAside = 0.15f;
/// How a split key that sets itself comes in: this far over its slot and in front of it.
constexpr float kKeyLift = 1;
constexpr float kKeyInFront = 0.2f;
/// How far the ring of keys at the support ring is turned out of its rest as they appear.
constexpr float kRingSwingDegrees = -10;

void M12_S4_Securing_VQPanels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

tavik::Wait M12_S4_Securing_VQPanels::LeadIn() const {
    return Say(sim->m12sounds->autoplace_vo);
}

Routine M12_S4_Securing_VQPanels::SpawnAfterASecond(std::vector<HandPiece> pieces) {
    Play(SpawnSound());
    co_await Wait(1000);
    for (const HandPiece& piece : pieces) {
        GrowIn(piece.part->GetObject(), {.seconds = CorvaneReactor_Module12::kGrowSeconds});
        SetGrab(piece.part, false);
    }
}

Routine M12_S4_Securing_VQPanels::Securing_VQPanels() {
    const Module12_Sound& clips = *sim->m12sounds;
    const std::vector<HandPiece> stays =
        Pair(sim->wedge_stays, sim->wedge_stays_snapzones, sim->wedge_stays_snapzone_highlighters);
    co_await Wait(1000);
    co_await Say(clips.Standard_VQ_Tray_VO17, 1000);
    co_await Say(clips.Standard_VQ_Tray_VO18, 1000);
    SpawnAfterASecond(stays);
    co_await Wait(2000);
    StartReminder({.clip = clips.Standard_VQ_Tray_VO19, .everySeconds = 10});
    co_await Wait(2000);
    OfferPair(stays, First::Parts);
}

Routine M12_S4_Securing_VQPanels::AutoplacedWedgeStay(Ref<Object> stay) {
    const Vec3 slot = stay->LocalPosition();
    stay->SetLocalScale(Vec3{0});
    stay->SetLocalPosition(slot + Vec3{0, kWedgeStayLift, 0});
    ScaleTo(stay, Vec3{1}, Seconds{CorvaneReactor_Module12::kGrowSeconds});
    co_await Wait(CorvaneReactor_Module12::kGrowSeconds * 1000);
    // Down beside its slot, and slid in sideways.
    MoveLocalTo(stay, Axis::X, slot.x + kWedgeStayAside, Seconds{0.5f});
    co_await Wait(500);
    MoveLocalTo(stay, Axis::Y, slot.y, Seconds{2});
    co_await Wait(2000);
    MoveLocalTo(stay, Axis::X, slot.x, Seconds{0.5f});
    GlowOf(stay)->StopPulse();
}

Routine M12_S4_Securing_VQPanels::Autoplace_Panel_Wedgestays() {
    co_await LeadIn();
    for (const Ref<Object>& stay : ChildrenOf(sim->autoplaced_panel_wedgestay_parent)) {
        stay->Show();
        AutoplacedWedgeStay(stay);
        Pulse(GlowOf(stay));
    }
    // Each stay's glow ends as it slides in, after the sub-step.
    co_await Wait(4000);
    CompleteInternalStep();
}

Routine M12_S4_Securing_VQPanels::Splitkey_Between_Panels() {
    const Module12_Sound& clips = *sim->m12sounds;
    const std::vector<HandPiece> keys =
        Pair(sim->split_keys_between_panels, sim->split_key_snapzones, sim->split_key_snapzone_highlighters);
    co_await Say(clips.Standard_VQ_Tray_VO20, 1000);
    SpawnAfterASecond(keys);
    co_await Say(clips.Standard_VQ_Tray_VO21, 1000);
    // No reminder: the places show first, and a second later the keys may be taken.
    OfferPair(keys, First::Places);
}

Routine M12_S4_Securing_VQPanels::PushedInKey(Ref<Object> key, float side) {
    const Vec3 slot = key->LocalPosition();
    key->SetLocalScale(Vec3{0});
    key->SetLocalPosition(slot + Vec3{0, kKeyLift, side * kKeyInFront});
    ScaleTo(key, Vec3{1}, Seconds{1.5f});
    MoveLocalTo(key, Axis::Y, slot.y, Seconds{2});
    co_await Wait(2000);
    MoveLocalTo(key, Axis::Z, slot.z, Seconds{0.5f});
    GlowOf(key)->StopPulse();
}

void M12_S4_Securing_VQPanels::KeysFromBothSides(ObjectRef positive, ObjectRef negative) {
    for (const auto& [row, side] : {std::pair{positive, 1.0f}, std::pair{negative, -1.0f}}) {
        row->Show();
        for (const Ref<Object>& key : ChildrenOf(row)) {
            PushedInKey(key, side);
            Pulse(GlowOf(key));
        }
    }
}

Routine M12_S4_Securing_VQPanels::Autoplace_Between_Panel_Splitkeys() {
    co_await LeadIn();
    KeysFromBothSides(sim->autoplaced_panel_sk_positive_parent, sim->autoplaced_panel_sk_negative_parent);
    co_await Wait(4000);
    CompleteInternalStep();
}

Routine M12_S4_Securing_VQPanels::Splitkey_Mainbeam() {
    const Module12_Sound& clips = *sim->m12sounds;
    const std::vector<HandPiece> keys = Pair(sim->splitkey_mainbeams, sim->splitkey_mainbeam_snapzones,
                                             sim->splitkey_mainbeam_snapzone_highlighters);
    PlayAudio(clips.Standard_VQ_Tray_VO22);
    ShowPieces(keys, {.seconds = CorvaneReactor_Module12::kGrowSeconds});
    co_await Wait(static_cast<float>(clips.Standard_VQ_Tray_VO22->Length().count()) * 1000 + 1000);
    StartReminder({.clip = clips.Standard_VQ_Tray_VO23, .everySeconds = 10});
    OfferPair(keys, First::Parts);
}

Routine M12_S4_Securing_VQPanels::Autoplace_Mainbeam_Splitkeys() {
    co_await LeadIn();
    KeysFromBothSides(sim->autoplaced_mainbeam_sk_positive_parent,
                      sim->autoplaced_mainbeam_sk_negative_parent);
    co_await Wait(4000);
    CompleteInternalStep();
}

Routine M12_S4_Securing_VQPanels::Splitkey_Supportring() {
    const Module12_Sound& clips = *sim->m12sounds;
    co_await MoveEveryone(sim->TraineePositionBelowTray, sim->TraineeSpawnPointsForReactor3, kBelowTheTray);
    co_await Say(clips.Standard_VQ_Tray_VO24, 1000);
    sim->SpawnInteractable(sim->splitkey_supportring);
    co_await Say(clips.Standard_VQ_Tray_VO25, 1000);
    // No reminder here either.
    OfferPair(Pair(sim->splitkey_supportring, sim->splitkey_supportring_snapzones,
                   sim->splitkey_supportring_snapzone_highlighters),
              First::Parts);
}

Routine M12_S4_Securing_VQPanels::SupportringSplitkeyAnimate() {
    const Ref<Object> ring = sim->autoplaced_supportring_splitkey_parent;
    ring->SetLocalRotation(Euler(0, kRingSwingDegrees, 0));
    for (const Ref<Object>& key : ChildrenOf(ring)) {
        key->SetLocalScale(Vec3{0});
        ScaleTo(key, Vec3{1}, Seconds{1});
    }
    co_await Wait(500);
    RotateLocalTo(ring, Euler(0, 0, 0), Seconds{1});
}

Routine M12_S4_Securing_VQPanels::Autoplace_Supportring_Splitkeys() {
    co_await LeadIn();
    const std::vector<Ref<Object>> keys = ChildrenOf(sim->autoplaced_supportring_splitkey_parent);
    for (const Ref<Object>& key : keys) key->Show();
    // One swing of the ring for all its keys.
    SupportringSplitkeyAnimate();
    for (const Ref<Object>& key : keys) Pulse(GlowOf(key));
    co_await Wait(4000);
    StopGlow(keys);
    co_await Wait(1000);
    CompleteInternalStep();
}

void M12_S4_Securing_VQPanels::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    ChimeAt(args, {0, 2, 4, 6});
}

}  // namespace tavik
