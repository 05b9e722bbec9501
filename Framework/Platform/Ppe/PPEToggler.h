#pragma once

#include "Engine/Interaction/Interactor.h"
#include "Engine/UI/Toggle.h"

namespace tavik {

/// An item's box on the kit's check list, ticked when the item is worn.
class PPEToggler : public Component {
public:
    void OnPPEUngrabbed(Ref<Interactor> /*interactor*/) {
        if (checkMark) checkMark->SetIsOn(true);
    }

    void OnCreate() override { checkMark = Get<Toggle>(); }

    Ref<Toggle> checkMark;
};

}  // namespace tavik
