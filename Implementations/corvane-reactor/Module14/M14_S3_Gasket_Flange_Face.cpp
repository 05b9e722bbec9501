// The rope gasket laid on the flange face: each of its three pieces grows in above the face, glows, and is
// laid down onto it while its place glows.

#include "Implementations/corvane-reactor/Module14/Steps.h"

namespace tavik {

Routine M14_S3_Gasket_Flange_Face::RopeGasket() {
    const Module14_Sound& say = *sim->soundDataM14;
    struct Piece {
        Ref<ObjectHighlighter> glow;
        Ref<ObjectHighlighter> place;
        float pauseMs;
    };
    const std::vector<Piece> pieces{{sim->GasketObjHighligter1, sim->GasketHighligter1, 500},
                                    {sim->GasketObjHighligter2, sim->GasketHighligter2, 500},
                                    {sim->GasketObjHighligter3, sim->GasketHighligter3, 1500}};
    co_await Say(say.Top_Inlet_Device_VO12);
    for (const Piece& piece : pieces) {
        const Ref<Object> rope = piece.glow->GetObject();
        Play(SpawnSound());
        GrowIn(rope, kGrowth);
        co_await Wait(1500);
        Pulse(piece.glow);
        Play(PulseSound());
        co_await Wait(1500);
        piece.glow->StopPulse();
        ShowPulsing({piece.place});
        MoveTo(rope, Axis::Y, kFlangeFace, 1.5s);
        co_await Wait(1000);
        // The place goes while the piece is still settling onto it.
        piece.place->Hide();
        co_await Wait(piece.pauseMs);
    }
    sim->GasketDirt->Show();
    co_await Wait(1000);
    co_await Say(say.Top_Inlet_Device_VO13, 1000);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
