#pragma once

#include "Framework/Runtime/Mechanics/BaseInteractable.h"

namespace tavik {

/// Sends back to where it started a piece that has been let go of where the trainee inside the vessel may
/// not reach it: out through the shell, as a hard throw or a hand that lets go in the manway can leave a
/// small piece, or fallen from the stand it was taken from to the deck or further, where it may lie in a
/// gap behind the stands or below the level. It is what a piece that falls to the ground does, for the
/// vessel's raised floors. A piece that started outside the shell, one in a hand or a snap zone, one that
/// the steps move, and another member's copy are left alone.
class OutOfReachReturn : public Component {
public:
    /// The shell's inside, round this object's vertical axis.
    FIELD(float, innerRadius, 2.05f);
    /// How far below where it started a piece has fallen.
    FIELD(float, drop, 0.5f);
    /// How long a piece lies out of reach before it goes back.
    FIELD(float, patience, 1.0f);

    void OnFrame() override;

private:
    struct Watched {
        Ref<BaseInteractable> piece;
        Seconds lost{0};
        bool held = false;
        /// In a hand at some time since the last look.
        bool heldSinceLook = false;
        /// A hand has let go of it, and since then nothing has snapped or moved it: where it hangs still,
        /// it is where the hand left it, not where the steps put it.
        bool letGo = false;
        Vec3 seenAt{0};
    };
    /// Whether the piece, as it is now, lies out of reach.
    bool Lost(const Watched& watched) const;
    /// The pieces as of the last look, which comes a few times a second.
    std::vector<Watched> watched_;
    Seconds sinceLook_{0};
};

}  // namespace tavik
