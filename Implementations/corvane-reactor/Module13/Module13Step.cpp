// How the top filter's parts are offered and how what sets itself comes in.

#include "Implementations/corvane-reactor/Module13/Steps.h"

namespace tavik {

void Module13Step::UseModuleSounds() {
    effects.grab = Sound{sim->grabbed_sfx};
}

// Pairs two different highlighters: the glow found on the part itself, and the mark that shows its
// place.
Module13Step::HandPiece Module13Step::Piece(const Ref<InteractableEventSync>& part,
                                            const Ref<SnapZoneSync>& zone,
                                            const Ref<ObjectHighlighter>& mark) const {
    return {part, zone, OwnGlow(part->GetObject()), mark};
}

// The callback is a plain function and cannot wait, so the one-second delay lives in
// CompleteAfter. The options type is written ReactorStep::Offer because this method hides that
// name.
void Module13Step::Offer(const std::vector<HandPiece>& pieces) {
    OfferPieces(
        pieces, [this] { CompleteAfter(1000); }, ReactorStep::Offer{.fixed = true});
}

// Awaiting this can only last for the first saying: callers go on to Offer, which brings the
// completion that ends the repeats.
tavik::Wait Module13Step::AskUntilDone(const Asset<const AudioClip>& asking) {
    return Remind(Reminder{.clip = asking, .until = Reminder::Until::SubStepEnd});
}

// Both arguments are taken by value, so the coroutine keeps its own copies across the waits.
Routine Module13Step::ShowAndOffer(std::vector<HandPiece> pieces, Asset<const AudioClip> asking) {
    ShowPieces(pieces);
    co_await Wait(2000);
    co_await AskUntilDone(asking);
    Offer(pieces);
}

// Returns before the piece is at rest. With a `settleMs` of 1500 the sound comes at 2000 + 1500 +
// 1500 = 5000 ms, while the move ends at 6000 ms; callers that need it still must wait out the
// difference.
Routine Module13Step::DropToHeight(Ref<Object> piece, Ref<ObjectHighlighter> mark, float height,
                                   float settleMs) {
    Play(SpawnSound());
    SpawnAnimation(piece);
    co_await Wait(2000);
    const Ref<ObjectHighlighter> glow = GlowOf(piece);
    Pulse(glow);
    co_await Wait(1500);
    glow->StopPulse();
    ShowPulsing({mark});
    MoveTo(piece, Axis::Y, height, Seconds{2.5f});
    co_await Wait(settleMs);
    Play(PlacementSound());
    StopAndHide({mark});
}

Routine Module13Step::BuildUpInPlace(std::vector<Ref<Object>> pieces, Ref<MeshRenderer> shaped) {
    const Ref<Object> built = &shaped->GetObject();
    for (const Ref<Object>& piece : pieces) piece->Show();
    built->Show();
    Play(SpawnSound());
    for (const Ref<Object>& piece : pieces) SpawnAnimation(piece);
    sim->bs->CallCoroutine(shaped, 0);
    co_await Wait(1000);
    Play(PulseSound());
    // The shaped mesh joins the pieces in one list, so that all glow and stop together.
    std::vector<Ref<ObjectHighlighter>> glows;
    for (const Ref<Object>& piece : pieces) glows.push_back(GlowOf(piece));
    glows.push_back(GlowOf(built));
    PulseEach(glows);
    co_await Wait(2000);
    Play(PlacementSound());
    StopEach(glows);
}

Routine Module13Step::AppearInPlace(std::vector<Ref<Object>> pieces) {
    Play(SpawnSound());
    for (const Ref<Object>& piece : pieces) SpawnAnimation(piece);
    co_await Wait(1000);
    Play(PulseSound());
    for (const Ref<Object>& piece : pieces) Pulse(GlowOf(piece));
    co_await Wait(2000);
    Play(PlacementSound());
    StopGlow(pieces);
    co_await Wait(1000);
}

Routine Module13Step::CompleteAfter(float ms) {
    co_await Wait(ms);
    CompleteInternalStep();
}

}  // namespace tavik
