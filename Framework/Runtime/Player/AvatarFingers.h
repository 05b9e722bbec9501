#pragma once

#include "Engine/Rooms/NetworkView.h"

namespace tavik {

/// Closes the fingers of an avatar's hands as far as its wearer grips: two numbers in each update, which
/// the others ease towards so that a lost one does not show.
class AvatarFingers : public Component, public Streamed {
public:
    /// What the fingers of every model of each hand hang from, at the knuckles.
    OPTIONAL_FIELD(Ref<Object>, leftFingers);
    OPTIONAL_FIELD(Ref<Object>, rightFingers);
    /// Degrees that a full grip bends the fingers.
    FIELD(float, curl, 75.0f);

    void OnCreate() override;
    void OnFrame() override;
    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

private:
    Ref<NetworkView> netView;
    /// Left and right, from 0 (open) to 1 (a fist): what the wearer grips, and what is shown.
    std::array<float, 2> grip_{}, shown_{};
};

}  // namespace tavik
