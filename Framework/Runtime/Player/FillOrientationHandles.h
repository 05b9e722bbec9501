#pragma once

#include "Engine/Interaction/ObjectRelations.h"

namespace tavik {

/// Tells the interaction toolkit which orientation handle of its object each hand of the local player uses:
/// it fills the relation list on the same object, from each hand's interactor to its handle.
class FillOrientationHandles : public Component {
public:
    /// Found on the same object when not given.
    OPTIONAL_FIELD(Ref<ObjectRelations>, objectRelations);
    FIELD(Ref<Object>, LeftOrientationHandle);
    FIELD(Ref<Object>, RightOrientationHandle);

    void OnCreate() override;
};

}  // namespace tavik
