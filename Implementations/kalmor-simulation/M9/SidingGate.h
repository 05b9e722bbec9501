#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace tavik {

/// The siding's gate. The trainee points at the gate's target, a see-through likeness across the gateway
/// that the step puts away once it is hit; each time it is put away the two leaves swing over, shut to
/// open or open to shut. The scene may also shut them, as after the train has come in.
class SidingGate : public Component {
public:
    /// The leaves, hung at the gateway's two sides; shut, each turned by its own `shutTurn`.
    FIELD(Ref<Object>, southLeaf);
    FIELD(Ref<Object>, northLeaf);
    /// The turn about Y of both leaves when open, back along the wall.
    FIELD(float, openTurn, 90);

    void Shut() { Swing(false); }
    OPERATION(Shut);
    void Open() { Swing(true); }
    OPERATION(Open);
    bool IsOpen() const { return open_; }

    /// The target put away: the gate has been worked.
    void OnDisable() override {
        if (!IsRetired()) Swing(!open_);
    }

private:
    void Swing(bool open);

    bool open_ = false;
};

}  // namespace tavik
