// How the quench tray's parts are set in place by themselves and offered by hand.

#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

std::vector<Ref<Object>> Module9Step::ChildrenOf(ObjectRef group) {
    // A copied list, so a caller may hide, move or reparent the pieces while going through it.
    std::vector<Ref<Object>> children;
    for (Object* child : group->Children()) children.emplace_back(*child);
    return children;
}

std::vector<Ref<Object>> Module9Step::ObjectsOf(const std::vector<Ref<ObjectHighlighter>>& glows) {
    std::vector<Ref<Object>> objects;
    for (const Ref<ObjectHighlighter>& glow : glows) objects.emplace_back(glow->GetObject());
    return objects;
}

// One glow for each piece, in the same order, so an index fits both lists.
std::vector<Ref<ObjectHighlighter>> Module9Step::GlowsOf(const std::vector<Ref<Object>>& pieces) {
    std::vector<Ref<ObjectHighlighter>> glows;
    for (const Ref<Object>& piece : pieces) glows.push_back(GlowOf(piece));
    return glows;
}

void Module9Step::Appear(const std::vector<Ref<Object>>& pieces, const Growth& growth) {
    Play(SpawnSound());
    GrowIn(pieces, growth);
}

// The set is taken by value, so that it lives in the routine across its waits. With the default
// times and a height, the glow starts at once, at 1500 ms the mark takes over and the move begins,
// and at 3000 ms the mark goes.
Routine Module9Step::SetInPlace(InPlace set) {
    const Ref<ObjectHighlighter> glow = GlowOf(set.piece);
    Appear({set.piece}, set.growth);
    if (set.grownMs > 0) co_await Wait(set.grownMs);
    if (set.pulseSound) Play(PulseSound());
    Pulse(glow);
    co_await Wait(set.glowMs);
    glow->StopPulse();
    if (set.mark) ShowPulsing({set.mark});
    // Not awaited: the 2.5 s move runs beside the mark's wait, so with `markMs` at 1500 the
    // routine ends about a second before the piece is at rest.
    if (set.height) MoveTo(set.piece, Axis::Y, *set.height, Seconds{2.5f});
    co_await Wait(set.markMs);
    if (set.mark) StopAndHide({set.mark});
}

void Module9Step::OfferSet(std::vector<HandPiece> pieces, Offer offer) {
    OfferPieces(
        std::move(pieces), [this] { CompleteAfter(1000); }, offer);
}

Routine Module9Step::PlaceByHand(ByHand set) {
    co_await Say(set.opening, set.afterOpeningMs);
    ShowPieces(set.pieces);
    co_await Wait(set.spawnMs);
    // Awaited, so the parts are in view but not yet on offer until the reminder has been said.
    co_await Remind(Reminder{.clip = set.reminder});
    OfferSet(set.pieces);
}

Routine Module9Step::ChimeAfter(float ms) {
    if (ms > 0) co_await Wait(ms);
    Play(ChimeSound());
}

Routine Module9Step::CompleteAfter(float ms) {
    co_await Wait(ms);
    CompleteInternalStep();
}

}  // namespace tavik
