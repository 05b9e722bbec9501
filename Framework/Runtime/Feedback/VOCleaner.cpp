/*
 * Works out which .mp3 files in a folder have no matching clip in a set, and copies those to
 * another folder. All recordings first go into clipDict by name, each clip then erases its own
 * entry, and what remains is copied.
 */
#include "Framework/Runtime/Feedback/VOCleaner.h"

#include <filesystem>

namespace tavik {
namespace {

namespace fs = std::filesystem;

/// A recording's name: its file name up to the first dot.
std::string BaseName(const fs::path& file) {
    // "Intro.v2.mp3" gives "Intro"; without a dot the whole name is kept.
    const std::string name = file.filename().string();
    return name.substr(0, name.find('.'));
}

}  // namespace

void VOCleaner::OnStart() {
    std::error_code error;
    std::vector<fs::path> recordings;
    // A folder that cannot be opened yields no entries, so the error is checked after the loop.
    for (const auto& entry : fs::directory_iterator{TestFolderPath, error}) {
        if (entry.is_regular_file() && entry.path().extension() == ".mp3") recordings.push_back(entry.path());
    }
    if (error)
        return Log::Error("The recordings in '{}' cannot be read: {}", TestFolderPath, error.message());
    // try_emplace keeps the first file for a name, so sorting makes that choice the same on each
    // run.
    std::ranges::sort(recordings);
    for (const fs::path& recording : recordings)
        clipDict.try_emplace(BaseName(recording), recording.string());

    for (const ClipSet::Entry& entry : sounds_1->Clips()) {
        const std::string name = BaseName(entry.clip->name);
        // Clip names are also cut at the first space: "Intro take" looks for "Intro".
        soundNames.push_back(name.substr(0, name.find(' ')));
        if (clipDict.erase(soundNames.back()) > 0) Log::Info("YES");
    }

    fs::create_directories(targetFolder, error);
    if (error) return Log::Error("The folder '{}' cannot be made: {}", targetFolder, error.message());
    for (const auto& [name, file] : clipDict) {
        fs::copy_file(file, fs::path{targetFolder} / name, fs::copy_options::overwrite_existing, error);
        if (error) Log::Error("'{}' cannot be copied to '{}': {}", file, targetFolder, error.message());
    }
}

}  // namespace tavik
