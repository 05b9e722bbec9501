/*
 * Builds one registry by handing the same object to a fixed sequence of registration functions:
 * the engine's groups, the framework's and platform's, the sample and demo modules, and finally
 * the client folders. Each function receives the registry as the earlier ones left it. Nothing is
 * cached, so a second call builds a separate registry, and the caller shares ownership of the one
 * it gets.
 */
#include "App/AllClasses.h"

#include "App/ClassFolders.h"
#include "Engine/Animation/Classes.h"
#include "Engine/Audio/Classes.h"
#include "Engine/Interaction/Classes.h"
#include "Engine/Physics/Classes.h"
#include "Engine/Rooms/Classes.h"
#include "Engine/UI/Classes.h"
#include "Engine/Visuals/Classes.h"
#include "Framework/Platform/Environment/Classes.h"
#include "Framework/Platform/Evaluation/Classes.h"
#include "Framework/Platform/InModule/Classes.h"
#include "Framework/Platform/Menus/Classes.h"
#include "Framework/Platform/Panels/Classes.h"
#include "Framework/Platform/Ppe/Classes.h"
#include "Framework/Platform/Questions/Classes.h"
#include "Framework/Platform/Rooms/Classes.h"
#include "Framework/Platform/Samples/Classes.h"
#include "Framework/Platform/Web/Classes.h"
#include "Framework/Platform/Widgets/Classes.h"
#include "Framework/Runtime/Classes.h"

namespace tavik {

std::shared_ptr<Registry> AllClasses() {
    auto all = std::make_shared<Registry>();
    RegisterVisuals(*all);
    RegisterAnimation(*all);
    RegisterAudio(*all);
    RegisterPhysics(*all);
    RegisterInteraction(*all);
    RegisterRooms(*all);
    RegisterUI(*all);

    RegisterSteps(*all);
    RegisterVisualFeedback(*all);
    RegisterAudioFeedback(*all);
    RegisterPlayer(*all);
    RegisterMechanics(*all);
    RegisterSync(*all);
    RegisterPlatformWeb(*all);
    RegisterPlatformRooms(*all);
    RegisterPlatformMenus(*all);
    RegisterPlatformWidgets(*all);
    RegisterPlatformEvaluation(*all);
    RegisterPlatformPanels(*all);
    RegisterPlatformQuestions(*all);
    RegisterPlatformPpe(*all);
    RegisterPlatformInModule(*all);
    RegisterPlatformEnvironment(*all);

    RegisterDemoModule(*all);
    RegisterTemplateModule(*all);
    RegisterNarratorSample(*all);
    RegisterEffectsSample(*all);
    RegisterMechanicsSample(*all);
    RegisterWidgetsSample(*all);
    RegisterPCBuilder(*all);
    RegisterFurnitureSample(*all);
    RegisterInModuleSample(*all);

    // ClassFolders() supplies this list, so a client folder needs no line of its own here, unlike
    // the groups above. CheckClassFolders also runs these functions, each on an empty registry, so
    // none may depend on classes registered earlier.
    for (const ClassFolder& folder : ClassFolders()) folder.add(*all);
    return all;
}

}  // namespace tavik
