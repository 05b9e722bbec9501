#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

/// One spoken line of a module's narration.yaml.
struct NarrationLine {
    std::string clip;
    std::string text;
    /// The clip's length with silence after the words, in seconds: a step waits exactly this long.
    std::optional<double> pad;
    int line = 1;
};

struct NarrationFile {
    /// espeak-ng's name of the voice: `en` unless the file says `voice: hi`.
    std::string voice = "en";
    std::vector<NarrationLine> lines;
};

/// What a build of the narration did.
struct NarrationReport {
    int spoken = 0;
    int unchanged = 0;
    int recorded = 0;
    /// "FILE:LINE: message", with FILE below the content folder.
    std::vector<std::string> faults;
};

/// Whether a clip's name can be its file's name: no folders, no way out of its folder.
bool IsUsableClipName(std::string_view name);

/// Reads a narration file: a map from clip names to texts or to `{text: ..., pad: SECONDS}`, and `voice`.
/// `name` is the file as messages name it.
NarrationFile ReadNarration(const std::filesystem::path& file, const std::string& name,
                            std::vector<std::string>& faults);

/// Speaks each line of every narration.yaml below `content` into a WAV file of the clip's name, in the same
/// folder below `generated`. A line is spoken again only when its text, voice or padding has changed, and not
/// at all where a recording of that name lies beside the narration file. `speaker` is the espeak-ng program.
NarrationReport BuildNarration(const std::filesystem::path& content, const std::filesystem::path& generated,
                               const std::string& speaker = "espeak-ng");

}  // namespace tavik
