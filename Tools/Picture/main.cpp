/*
 * Turns one command line into a loaded world, a stretch of simulated time and a picture. A name
 * ending in .yaml is loaded as a scene file, other names are opened as module IDs, and both give
 * the same kind of load to wait for. Frames are run by hand in steps of fixed length, first until
 * the load is done, then for the time asked. Only then is the picture taken and written, and the
 * draw counts go to standard output.
 */
#include <filesystem>
#include <iostream>

#include "App/AllClasses.h"
#include "App/ConsoleLog.h"
#include "App/OpenModule.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Devices/Video/VideoDecoder.h"
#include "Tools/Program/CommandLine.h"
#include "Tools/Program/ContentFolders.h"
#include "Tools/Program/ParsePoint.h"

// Writes a PNG of a scene or a module, drawn without a display: for looking at content while making it.
int main(int argc, char** argv) {
    using namespace tavik;

    std::string shown, output, content, from, at;
    double seconds = 0.5;
    bool calls = false;
    int width = 1280, height = 720;

    CommandLine options{"Draws a module or a scene file to a PNG, without a display.", "picture"};
    options.Add("SHOWN", shown, "A module ID, or a scene file (.yaml)").Required();
    options.Add("-o,--output", output, "The PNG file to write").Required();
    options.Add("--seconds", seconds, "How long the world runs before the picture (0.5)");
    options.Add("--width", width, "In pixels (1280)").Between(16, 8192);
    options.Add("--height", height, "In pixels (720)").Between(16, 8192);
    options.Add("--from", from, "Where the eye is, as X,Y,Z; else the viewer's camera or an overview");
    options.Add("--at", at, "What the eye looks at, as X,Y,Z (with --from)");
    options.Add("--content", content, "The content folder").ExistingDirectory();
    options.Flag("--calls", calls, "Also list what each draw call went to");

    return options.Run(argc, argv, [&] {
        std::vector<std::string> folders = ContentFolders(content);
        const bool isFile = shown.ends_with(".yaml");
        const std::filesystem::path file = std::filesystem::absolute(shown);
        if (isFile) {
            if (!std::filesystem::exists(file))
                throw std::invalid_argument{"there is no file '" + shown + "'"};
            // The scene is loaded below by its bare name, "Lab" for "Lab.yaml", so its folder has
            // to be among the content folders.
            folders.insert(folders.begin(), file.parent_path().string());
        }
        PictureTaker pictures{{width, height}};
        pictures.GetRenderer().ListCalls(calls);
        World world{{.classes = AllClasses(),
                     .contentFolders = folders,
                     .log = ConsoleLog("picture", Log::Level::Warning)}};
        VideoDecoder::Attach(world);
        constexpr Seconds kFrame{1.0 / 72};
        const auto load = isFile ? world.LoadScene(file.stem().string()) : OpenModule(world, shown);
        while (!load->done) world.Frame(kFrame);
        // A load with faults ends here with exit code 1, before a PNG is written.
        if (!load->faults.empty()) {
            for (const Fault& fault : load->faults) std::cerr << fault.Text() << '\n';
            return 1;
        }
        // The default of 0.5 runs about 36 frames of 1/72 s; 0 runs none.
        for (Seconds run{0}; run.count() < seconds; run += kFrame) world.Frame(kFrame);

        const Size size{width, height};
        // Without --from, --at has no effect. With --from alone the eye looks at 0,1,0: from 0,1,3
        // the direction is 0,0,-3.
        const Picture picture =
            from.empty()
                ? pictures.Take(world)
                : pictures.Take(
                      world, Eye::At({ParsePoint(from),
                                      LookRotation(ParsePoint(at.empty() ? "0,1,0" : at) - ParsePoint(from))},
                                     size.Aspect()));
        picture.WritePng(output);
        const DrawStats& stats = pictures.Stats();
        std::cout << "draw_calls " << stats.drawCalls << " triangles " << stats.triangles << '\n';
        if (calls) std::cout << CallsTable(stats);
        return 0;
    });
}
