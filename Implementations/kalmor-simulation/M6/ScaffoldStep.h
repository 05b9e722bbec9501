#pragma once

#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M6/Sim_ScaffoldingErectorAndDismantlingSafety.h"

namespace tavik {

class Registry;

/// A step at the scaffold. Its words and its chimes are said on the voice source with nothing after, so
/// that a chime cuts off what is still said; a pulse is the highlighter's own, a second a swing, until it is
/// stopped.
class ScaffoldStep : public PlantStep<Sim_ScaffoldingErectorAndDismantlingSafety> {
protected:
    tavik::Wait Say(Asset<const AudioClip> clip) const { return PlayAudioAndWait(std::move(clip), 0); }
    tavik::Wait Chime() const { return Say(sim->sounds->sfxChime); }

    static void Pulse(const Ref<ObjectHighlighter>& highlighter) {
        highlighter->StartPulse(-1, 1, std::nullopt);
    }
    static void StopPulse(const Ref<ObjectHighlighter>& highlighter) { highlighter->StopPulse(); }
    static Ref<ObjectHighlighter> HighlighterOn(const Ref<Object>& object) {
        return object->Get<ObjectHighlighter>();
    }

public:
    /// Next on a batch's last page.
    Routine NextClicked() {
        sim->Panel->panel->Hide();
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }

protected:
    /// A batch of the page panel; its last Next runs `NextClicked` once.
    void ReadPages(int pages) { OfferPages(sim->Panel, pages, &ScaffoldStep::NextClicked); }
};

namespace m6 {
void RegisterErectionSteps(Registry& registry);
void RegisterHazardSteps(Registry& registry);
}  // namespace m6

}  // namespace tavik
