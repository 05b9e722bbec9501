// How the upper support grid's parts are offered, and the module's own sounds.

#include "Implementations/corvane-reactor/Module11/Steps.h"

namespace tavik {

void Module11Step::UseModuleSounds() {
    const Module11_Sound& clips = *sim->soundDataM11;
    effects.spawn = Sound{clips.introduction_sfx};
    effects.pulse = Sound{clips.blinking_sfx};
    effects.grab = Sound{sim->grabbed_sfx};
    effects.placement = Sound{clips.object_placed_sfx};
    effects.chime = Sound{clips.chime_sfx};
}

std::vector<Module11Step::HandPiece> Module11Step::Pieces(
    const std::vector<Ref<InteractableEventSync>>& parts, const std::vector<Ref<SnapZoneSync>>& zones,
    const std::vector<Ref<ObjectHighlighter>>& marks, size_t count) const {
    std::vector<HandPiece> pieces;
    for (size_t i = 0; i < count; ++i)
        pieces.push_back({parts.at(i), zones.at(i), GlowOf(parts.at(i)->GetObject()), marks.at(i)});
    return pieces;
}

void Module11Step::OfferAll(const std::vector<HandPiece>& pieces, bool keepMarks) {
    // A part placed is fixed where it lies at once, its zone heard once: pulled out or heard again from the
    // room, it cannot count twice.
    OfferPieces(
        pieces, [this] { CompleteAfter(1000); }, Offer{.fixed = true, .keepMark = keepMarks});
}

Routine Module11Step::ShowAndOffer(std::vector<HandPiece> pieces, Asset<const AudioClip> opening,
                                   Asset<const AudioClip> asking, bool keepMarks) {
    co_await Say(opening);
    ShowPieces(pieces);
    co_await Say(asking);
    OfferAll(pieces, keepMarks);
}

Routine Module11Step::CompleteAfter(float ms) {
    co_await Wait(ms);
    CompleteInternalStep();
}

void Module11Step::ChimeAt(CompleteStepArgs args, std::initializer_list<int> indices) const {
    for (const int index : indices)
        if (args.CompletedStepIndex == index) Play(ChimeSound());
}

}  // namespace tavik
