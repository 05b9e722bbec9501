/*
 * Opens a reactor module at a chosen step and gives tests short ways to read where it stands. The
 * fake platform is a member, so it is in place before the constructor's body opens the scene, and
 * it goes before the world does.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {

/// A reactor module on the shared reactor, from one of its steps on, for one who trains alone.
template <class Sim>
struct ReactorModuleWorld : TestWorld {
    ReactorModuleWorld(const std::string& module, int step) {
        // The indent puts StepManager into the same entry as the module, so it overrides that
        // module's starting step.
        Open("- include: reactor/scene\n- use: " + module +
             "\n  StepManager: {initialStepindex: " + std::to_string(step) + "}\n");
        sim = Find<Sim>();
        steps = Find<StepManager>();
    }
    // The list is static and would carry its entries into the next test.
    ~ReactorModuleWorld() { SurfaceCleaner::dirtMat().clear(); }

    std::string Step() const { return steps->Visits().back().name; }
    // Gives -1 when no step is current.
    int SubStep() const { return steps->CurrentStep() ? steps->CurrentStep()->CurrentSubStep() : -1; }
    static std::vector<bool> Colliders(ObjectRef object) {
        std::vector<bool> on;
        for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>(Search::All))
            on.push_back(collider->IsEnabled());
        return on;
    }
    static std::vector<Asset<Material>> MaterialsOf(const std::vector<Ref<ObjectHighlighter>>& dirt) {
        std::vector<Asset<Material>> materials;
        for (const Ref<ObjectHighlighter>& patch : dirt)
            materials.push_back(patch->Get<MeshRenderer>()->SharedMaterial());
        return materials;
    }

    FakePlatform platform{e_UserRole::trainee, false};
    Ref<Sim> sim;
    Ref<StepManager> steps;
};

}  // namespace tavik
