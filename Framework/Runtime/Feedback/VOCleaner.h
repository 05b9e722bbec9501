#pragma once

#include <map>

#include "Engine/Core/Component.h"
#include "Framework/Runtime/Feedback/ClipSet.h"

namespace tavik {

/// A developer's tool: copies the recordings in a folder that a clip set does not name into another
/// folder, so that they can be looked through before they are deleted.
class VOCleaner : public Component {
public:
    FIELD(Asset<ClipSet>, sounds_1);
    /// The folder of recordings.
    FIELD(std::string, TestFolderPath);
    /// Where the recordings that no clip names are copied.
    FIELD(std::string, targetFolder, "DeletedVOs");
    /// From each recording's name to its file.
    std::map<std::string, std::string> clipDict;
    std::vector<std::string> soundNames;

    void OnStart() override;
};

}  // namespace tavik
