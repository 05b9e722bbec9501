// A narrator who says the lines of its list in turn: the sample scene of the voice-over player.

#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Feedback/VoiceOverManager.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

class NarratorSim : public SimScript {
public:
    FIELD(Ref<VoiceOverManager>, Narrator);
};

class ListenToNarrator : public StepScript<NarratorSim> {
    SUB_STEPS(Listen);

    Routine Listen() {
        for (int number = 0; number < static_cast<int>(sim->Narrator->audioFiles.size()); ++number) {
            sim->Narrator->PlayVoiceOver(number, 0.5f);
            co_await sim->Narrator->OnVoiceOverFinished;
        }
        co_await Wait(1s);
        CompleteInternalStep();
    }
};

}  // namespace

void RegisterNarratorSample(Registry& registry) {
    registry.Add<NarratorSim, ListenToNarrator>();
}

}  // namespace tavik
