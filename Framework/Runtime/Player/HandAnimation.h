#pragma once

#include "Engine/Animation/Animator.h"
#include "Framework/Runtime/Player/HandType.h"

namespace tavik {

/// Carries the animator of the hand model that is shown, for `HandSelector`; the fingers are moved by
/// `HandController`.
class HandAnimation : public Component {
public:
    OPTIONAL_FIELD(Ref<Animator>, animator);
    FIELD(tavik::HandType, HandType, HandType::None);

    void OnStart() override;
};

}  // namespace tavik
