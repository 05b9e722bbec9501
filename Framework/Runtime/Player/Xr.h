#pragma once

#include "Engine/Interaction/Teleporter.h"

namespace tavik {

/// Marks the root of a player rig, so that an avatar finds the local one.
class XR : public Component {};

/// The rig that lasts across scenes: the first one made stays, and any later copy destroys itself.
class XR_Rig : public Component {
public:
    OPTIONAL_FIELD(Ref<Teleporter>, teleporter);

    CLASS_WIDE(Ref<XR_Rig>, instance);

    void OnCreate() override;
};

}  // namespace tavik
