/*
 * Turns narration.yaml files into WAV clips by running a speech program, and leaves alone the
 * clips whose inputs have not changed. BuildNarration finds the files and has ReadNarration parse
 * each one, going on with a file only if that added no faults. For each line it looks first for a
 * recording, then for a stamp that matches the voice, padding and text, and only then speaks into
 * a temporary file, pads it and renames it into place. Faults in the narration and in speaking
 * gather in the report, so one bad line does not stop the rest of the build.
 */
#include "Tools/Narration/Narration.h"

#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

// POSIX leaves it to the program to declare this. The child is started with it, so it inherits our
// environment.
extern char** environ;

namespace tavik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordings[] = {".wav", ".ogg", ".flac"};
/// What a generated clip's inputs were, beside it, so that an unchanged line is not spoken again.
constexpr std::string_view kStamp = ".said";

std::string Fault(const std::string& file, int line, const std::string& message) {
    return file + ":" + std::to_string(line) + ": " + message;
}

// The name becomes an argument of the speech program and a line of the stamp, so it starts with a
// lower-case letter and holds no spaces or line breaks: `en-gb` passes, `EN`, `-x` and an empty
// name do not.
bool IsUsableVoice(std::string_view voice) {
    return !voice.empty() && voice.front() >= 'a' && voice.front() <= 'z' &&
           std::ranges::all_of(voice, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '_';
           });
}

/// Runs a program with these arguments, never through a shell, and says what went wrong, if anything.
std::string Run(const std::vector<std::string>& arguments) {
    // These pointers lead into `arguments`, which must stay unchanged until the child is started.
    // The list has to end with a null.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // Searches PATH for the program, and returns the error number instead of setting errno.
    if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ); error != 0)
        return "cannot run " + arguments[0] + ": " + std::strerror(error);
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return "lost " + arguments[0];
    // A child ended by a signal has no exit code, and counts as failed too. An empty string means
    // success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return arguments[0] + " failed";
    return {};
}

/// Adds silence to a WAV file up to `seconds`, and returns its length before that.
double PadWithSilence(const fs::path& file, std::optional<double> seconds, std::string& problem) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) {
        problem = "the speech cannot be read";
        return 0;
    }
    // A frame is one sample for each channel.
    std::vector<short> samples(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_short(sound, samples.data(), info.frames);
    sf_close(sound);
    // 33075 frames at 22050 a second last 1.5 s.
    const double length = static_cast<double>(info.frames) / info.samplerate;
    // Speech longer than the padding is not cut; the caller compares the returned length and
    // reports it.
    if (!seconds || *seconds <= length) return length;

    // The added samples are zeros, which is silence: 2 s at 22050 a second makes 44100 frames.
    samples.resize(static_cast<size_t>(std::llround(*seconds * info.samplerate)) * info.channels, 0);
    // Opening for writing empties the file, but its samples are already in memory. `info` still
    // holds the format, rate and channels that were read, so the file keeps them.
    sound = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sound) {
        problem = "the padded speech cannot be written";
        return length;
    }
    sf_writef_short(sound, samples.data(), static_cast<sf_count_t>(samples.size() / info.channels));
    sf_close(sound);
    return length;
}

// A file that cannot be opened reads as empty, which never equals a stamp, since those start with
// "voice ".
std::string ReadText(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

// The text comes last because it alone may hold line breaks, so the fields cannot run into each
// other. Any change to this layout makes every generated clip be spoken again.
std::string StampOf(const std::string& voice, const NarrationLine& line) {
    std::ostringstream stamp;
    stamp << "voice " << voice << "\npad " << (line.pad ? std::to_string(*line.pad) : "none") << "\n"
          << line.text;
    return stamp.str();
}

bool HasRecording(const fs::path& folder, const std::string& clip) {
    return std::ranges::any_of(kRecordings, [&](std::string_view extension) {
        return fs::is_regular_file(folder / (clip + std::string{extension}));
    });
}

// Errors are ignored because often there is nothing to remove.
void Forget(const fs::path& wav) {
    std::error_code ignored;
    fs::remove(wav, ignored);
    fs::remove(wav.string() + std::string{kStamp}, ignored);
}

}  // namespace

// Two dots are refused anywhere, so `a..b` fails as well. The cast keeps the bytes of UTF-8
// letters, negative where char is signed, from passing for control characters.
bool IsUsableClipName(std::string_view name) {
    if (name.empty() || name.find("..") != name.npos) return false;
    return std::ranges::none_of(
        name, [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' '; });
}

// Adds to `faults` and mostly reads on after one, so that a single run reports as many as it can.
// The caller tells failure by the list having grown.
NarrationFile ReadNarration(const fs::path& file, const std::string& name, std::vector<std::string>& faults) {
    NarrationFile narration;
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& error) {
        // The marks of yaml-cpp count lines from 0, messages from 1.
        faults.push_back(Fault(name, error.mark.line + 1, error.msg));
        return narration;
    }
    if (!root.IsMap()) {
        // An empty file is no fault, just a narration without lines.
        if (root.IsDefined() && !root.IsNull())
            faults.push_back(Fault(name, 1, "narration is a map from clip names to texts"));
        return narration;
    }
    std::set<std::string> seen;
    for (const auto& entry : root) {
        const int line = entry.first.Mark().line + 1;
        const std::string clip = entry.first.as<std::string>();
        // This key is reserved, so no clip can be called `voice`. It holds for the whole file,
        // wherever it stands.
        if (clip == "voice") {
            narration.voice = entry.second.IsScalar() ? entry.second.as<std::string>() : "";
            if (!IsUsableVoice(narration.voice))
                faults.push_back(Fault(name, line, "'voice' names no voice"));
            continue;
        }
        if (!IsUsableClipName(clip)) {
            faults.push_back(Fault(name, line, "'" + clip + "' cannot be the name of a clip's file"));
            continue;
        }
        if (!seen.insert(clip).second) faults.push_back(Fault(name, line, "'" + clip + "' is said twice"));
        NarrationLine said{.clip = clip, .line = line};
        const YAML::Node& value = entry.second;
        if (value.IsScalar()) {
            said.text = value.as<std::string>();
        } else if (value.IsMap()) {
            for (const auto& key : value) {
                const std::string field = key.first.as<std::string>();
                // Without this, a misspelt `pad` would be dropped in silence.
                if (field != "text" && field != "pad")
                    faults.push_back(Fault(name, key.first.Mark().line + 1, "a line has no '" + field + "'"));
            }
            said.text = value["text"] && value["text"].IsScalar() ? value["text"].as<std::string>() : "";
            if (value["pad"]) {
                try {
                    said.pad = value["pad"].as<double>();
                } catch (const YAML::Exception&) {
                    faults.push_back(
                        Fault(name, value["pad"].Mark().line + 1, "'pad' is a number of seconds"));
                }
            }
        }
        // Also catches values that are neither a text nor a map, such as a list, since they leave
        // the text empty.
        if (said.text.empty()) {
            faults.push_back(Fault(name, line, "'" + clip + "' has no text"));
            continue;
        }
        narration.lines.push_back(std::move(said));
    }
    return narration;
}

NarrationReport BuildNarration(const fs::path& content, const fs::path& generated,
                               const std::string& speaker) {
    NarrationReport report;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator{content}) {
        if (entry.is_regular_file() && entry.path().filename() == "narration.yaml")
            files.push_back(entry.path());
    }
    // Directories are walked in no set order; sorting keeps the faults in the same order from run
    // to run.
    std::ranges::sort(files);

    for (const fs::path& file : files) {
        // With content `c` and generated `g`, `c/door/narration.yaml` gives the folder `door`, the
        // name `door/narration.yaml` and clips in `g/door`.
        const fs::path folder = file.parent_path().lexically_relative(content);
        const std::string name = (folder / file.filename()).string();
        const size_t faultsBefore = report.faults.size();
        const NarrationFile narration = ReadNarration(file, name, report.faults);
        // A file with a fault is skipped whole, and its earlier clips stay as they were.
        if (report.faults.size() > faultsBefore) continue;

        const fs::path out = generated / folder;
        fs::create_directories(out);
        std::set<std::string> clips;
        for (const NarrationLine& line : narration.lines) {
            // Noted before anything can fail, so the sweep at the end knows every name the file
            // still says.
            clips.insert(line.clip);
            const fs::path wav = out / (line.clip + ".wav");
            if (HasRecording(file.parent_path(), line.clip)) {
                // The recording takes the clip's place, so one generated earlier must not remain
                // beside it.
                Forget(wav);
                ++report.recorded;
                continue;
            }
            const std::string stamp = StampOf(narration.voice, line);
            const fs::path stampFile = wav.string() + std::string{kStamp};
            if (fs::is_regular_file(wav) && ReadText(stampFile) == stamp) {
                ++report.unchanged;
                continue;
            }
            // The old clip goes first, so if speaking fails, no clip with outdated words is left.
            Forget(wav);
            // Spoken and padded under another name, so that a clip under its final name is
            // complete.
            const fs::path speaking = out / (line.clip + ".speaking.wav");
            // `-b 1` declares the text to be UTF-8, and `--` ends the options, so a text that
            // starts with a dash is still spoken.
            std::string problem =
                Run({speaker, "-b", "1", "-v", narration.voice, "-w", speaking.string(), "--", line.text});
            const double length = problem.empty() ? PadWithSilence(speaking, line.pad, problem) : 0;
            // `length` is measured before padding: 3.4 s of speech with a pad of 3 is a fault.
            if (problem.empty() && line.pad && length > *line.pad) {
                problem = "'" + line.clip + "' lasts " + std::to_string(length) + " s, longer than its " +
                          std::to_string(*line.pad) + " s";
            }
            if (!problem.empty()) {
                std::error_code ignored;
                fs::remove(speaking, ignored);
                report.faults.push_back(Fault(name, line.line, problem));
                continue;
            }
            fs::rename(speaking, wav);
            // Written after the rename: if the run breaks off in between, the clip has no stamp
            // and is spoken again.
            std::ofstream{stampFile, std::ios::binary} << stamp;
            ++report.spoken;
        }
        // Clips that the file no longer says go too.
        for (const auto& entry : fs::directory_iterator{out}) {
            const std::string stamp = entry.path().filename().string();
            // Goes by the stamps, so a WAV file without one is left alone.
            if (!stamp.ends_with(".wav" + std::string{kStamp})) continue;
            // `hello.wav.said` has 14 characters; less 4 and 5, the first 5 remain, `hello`.
            const std::string clip = stamp.substr(0, stamp.size() - 4 - kStamp.size());
            if (!clips.contains(clip)) Forget(out / (clip + ".wav"));
        }
    }
    return report;
}

}  // namespace tavik
