// The quench line and the T-piece, each fitted by hand, and the gasket, bolts and nuts of each flange,
// which set themselves.

#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

void M9_S2_Installation_ThermalSleeve_and_TPiece::OnEnter() {
    StartSubSteps();
}

// Index 4 alone is chimed from here. QuenchlinePlaced, AutoPlacedNuts and AutoPlacedSK play their
// own chime before completing, while the gasket and bolt routines complete without one.
void M9_S2_Installation_ThermalSleeve_and_TPiece::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                         CompleteStepArgs args) {
    if (args.CompletedStepIndex == 4) ChimeAfter(1000);
}

Routine M9_S2_Installation_ThermalSleeve_and_TPiece::Installing_Quenchline() {
    const HandPiece line{sim->quenchline, sim->quenchline_snapzone, OwnGlow(sim->quenchline->GetObject()),
                         sim->quenchline_snapzone_higlighter};
    co_await Wait(1000);
    // The arrow stays on through the sub-steps that follow, until Gaskets_Between_Flanges2 hides
    // it.
    sim->Arrow->Show();
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO14);
    Play(ChimeSound());
    co_await Wait(1000);
    ShowPieces({line});
    // Asked for every 10 s, and to be taken a second after it is first asked for.
    StartReminder({.clip = sim->soundDataM9->Standard_Quench_Tray_VO15, .everySeconds = 10});
    co_await Wait(1000);
    // Its place's glow is part of the place, and stays shown once the line is in.
    OfferPieces({line}, [this] { QuenchlinePlaced(); }, {.keepMark = true});
}

// Started from the callback given to OfferPieces, where nothing awaits it, so it has to complete
// the sub-step itself. That happens 3 s after the line is placed, with the chime at 1 s.
Routine M9_S2_Installation_ThermalSleeve_and_TPiece::QuenchlinePlaced() {
    co_await Wait(1000);
    Play(ChimeSound());
    co_await Wait(2000);
    CompleteInternalStep();
}

Routine M9_S2_Installation_ThermalSleeve_and_TPiece::Gasket_Between_Flanges() {
    co_await Wait(1000);
    // Not awaited, so the voice may still be speaking when the gasket is set 2 s later.
    PlayAudio(sim->soundDataM9->Standard_Quench_Tray_VO15_1);
    co_await Wait(2000);
    co_await SetInPlace({.piece = sim->autoplace_gasket_between_flange, .glowMs = 3000, .markMs = 0});
    CompleteInternalStep();
}

// Grows the bolts along X and then lets them glow. The glow starts after 2 s, while the 2.5 s
// growth is still finishing. With glowMs at 2000 the routine takes 4 s, with 1000 it takes 3 s.
Routine M9_S2_Installation_ThermalSleeve_and_TPiece::BoltsIn(Ref<Object> bolts, Sound sound, float glowMs) {
    Play(sound);
    // Flattened before being shown, so that the bolts are never seen at full length first.
    bolts->SetLocalScale({0, 1, 1});
    bolts->Show();
    ScaleTo(bolts, Axis::X, 1, Seconds{2.5f});
    co_await Wait(2000);
    Pulse(GlowOf(bolts));
    co_await Wait(glowMs);
    GlowOf(bolts)->StopPulse();
}

// Slides two nuts towards each other from opposite sides. The group needs at least two children,
// as at() throws otherwise; any beyond the second appear and glow but are not moved.
Routine M9_S2_Installation_ThermalSleeve_and_TPiece::NutsIn(Ref<Object> nuts, Axis axis) {
    nuts->Show();
    const std::vector<Ref<Object>> all = ChildrenOf(nuts);
    const Ref<Object> first = all.at(0);
    const Ref<Object> second = all.at(1);
    // The places are read before the nuts are shifted, since the positions set in the scene are
    // the targets. Along X, a first nut placed at 0.3 starts at 0.4 and slides back, and a second
    // at 0.2 starts at 0.1.
    const Vec3 firstPlace = first->LocalPosition();
    const Vec3 secondPlace = second->LocalPosition();
    const Vec3 out = axis == Axis::X ? Vec3{0.1f, 0, 0} : Vec3{0, 0.1f, 0};
    first->SetLocalPosition(firstPlace + out);
    second->SetLocalPosition(secondPlace - out);
    Appear(all);
    co_await Wait(1500);
    PulseEach(GlowsOf(all));
    Play(PulseSound());
    MoveLocalTo(first, firstPlace, Seconds{2.5f});
    MoveLocalTo(second, secondPlace, Seconds{2.5f});
    // Half a second shorter than the slide, so the glow stops and the routine returns just before
    // the nuts come to rest.
    co_await Wait(2000);
    StopEach(GlowsOf(all));
}

// Puts in the nuts as well as the bolts; AutoPlacedNuts after it adds no more than a pause and a
// chime.
Routine M9_S2_Installation_ThermalSleeve_and_TPiece::AutoPlacedBolts() {
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO16);
    co_await BoltsIn(sim->autoplaced_bolts_parent, SpawnSound(), 2000);
    co_await NutsIn(sim->autoplaced_nuts_parent, Axis::X);
    CompleteInternalStep();
}

Routine M9_S2_Installation_ThermalSleeve_and_TPiece::AutoPlacedNuts() {
    co_await Wait(1000);
    Play(ChimeSound());
    CompleteInternalStep();
}

Routine M9_S2_Installation_ThermalSleeve_and_TPiece::TPieceInstallation() {
    const HandPiece tee{sim->TPiece, sim->TpieceSnapzone, OwnGlow(sim->TPiece->GetObject()),
                        sim->TpieceHighlighter};
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO17, 1000);
    ShowPieces({tee});
    co_await Wait(2000);
    co_await Remind(Reminder{.clip = sim->soundDataM9->Standard_Quench_Tray_VO18});
    OfferSet({tee});
}

// The T-piece's flange gets its gasket, bolts and nuts in one sub-step, each awaited in turn. Its
// nuts slide along Y, where those of the first flange slide along X.
Routine M9_S2_Installation_ThermalSleeve_and_TPiece::Gaskets_Between_Flanges2() {
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO19);
    co_await SetInPlace({.piece = sim->gasket_between_tpiece, .glowMs = 3000, .markMs = 1000});
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO20);
    co_await BoltsIn(sim->autoplaced_bolts_parent2, Sound{sim->sounds->Sfx_Intro}, 1000);
    co_await NutsIn(sim->autoplaced_nuts_parent2, Axis::Y);
    sim->Arrow->Hide();
    CompleteInternalStep();
}

Routine M9_S2_Installation_ThermalSleeve_and_TPiece::AutoPlacedSK() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO21, 1000);
    Play(ChimeSound());
    CompleteInternalStep();
}

}  // namespace tavik
