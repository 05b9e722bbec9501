#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rooms/NetworkView.h"

namespace tavik {

/// Streams whether the owner's copy of a piece is kinematic, so that the others' copies rest or fall
/// alike. Its position is not streamed.
class NetRigidbodyView : public Component, public Streamed {
public:
    /// On the same object.
    Ref<Rigidbody> rb;

    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

    void OnCreate() override { rb = Get<Rigidbody>(); }
};

}  // namespace tavik
