#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// The ears: where sound is heard from, and which way they face. The player rig's head carries one.
/// Without any, sound is heard from the eye camera, or else from the origin facing forward.
class AudioListener : public Component {
public:
    /// The live listener of the current world that was enabled last, or an empty handle.
    static Ref<AudioListener> Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tavik
