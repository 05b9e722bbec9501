#include "App/AllClasses.h"

#include "Engine/Animation/Classes.h"
#include "Framework/Runtime/Classes.h"

namespace tavik {

std::shared_ptr<Registry> AllClasses() {
    auto all = std::make_shared<Registry>();
    RegisterAnimation(*all);

    RegisterSteps(*all);

    RegisterDemoModule(*all);
    RegisterTemplateModule(*all);
    return all;
}

}  // namespace tavik
