#pragma once

#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Whether the player's hands are bare or gloved. A hand is modelled gloved; bare, each of its materials
/// that `gloved` lists shows as the one in the same place of `bare`, as skin where the glove was and the
/// shirt's sleeve where its cuff was. What the hands wear is the same for every hand of the world, so that
/// a hand made later (a new rig) looks as the others do.
class HandLook : public Component {
public:
    CLASS_WIDE(bool, Gloved, true);
    /// Raised by `Wear`, for every hand of the world.
    CLASS_EVENT(OnWorn, bool);

    FIELD(std::vector<Asset<Material>>, gloved);
    FIELD(std::vector<Asset<Material>>, bare);

    /// Puts gloves on every hand of the world (true), or takes them off.
    static void Wear(bool gloves);

    void OnCreate() override;

private:
    void Show(bool gloves);

    /// Each renderer below the hand, with the materials it was made with.
    std::vector<std::pair<Ref<MeshRenderer>, std::vector<Asset<Material>>>> made_;
};

}  // namespace tavik
