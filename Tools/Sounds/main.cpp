/*
 * Writes each sound from `MakeEffects` as a 16-bit mono WAV file into the folder given, creating
 * that folder if needed. A file that cannot be opened throws out of the lambda, and `Run` turns
 * that into a message and exit code 2.
 */
#include <sndfile.h>

#include <filesystem>

#include "Tools/Program/CommandLine.h"
#include "Tools/Sounds/Effects.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string folder;
    CommandLine options{"Makes the effect sounds: chime, pop, buzzer and the others.", "make-sounds"};
    options.Add("FOLDER", folder, "Where the WAV files go").Required();

    return options.Run(argc, argv, [&] {
        std::filesystem::create_directories(folder);
        for (const Effect& effect : MakeEffects()) {
            const std::string path = folder + "/" + effect.name + ".wav";
            SF_INFO info{
                .samplerate = kEffectRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
            SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
            if (!file) throw std::runtime_error{"cannot write " + path + ": " + sf_strerror(nullptr)};
            // Counts frames, not bytes; with one channel a frame is one sample.
            sf_writef_float(file, effect.samples.data(), static_cast<sf_count_t>(effect.samples.size()));
            sf_close(file);
        }
        return 0;
    });
}
