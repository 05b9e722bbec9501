/*
 * Prepares a world, either a fixed workshop or a module that has run for a while, and times
 * repeated drawing of one view of it. The world is stepped before the timing and not during it, so
 * simulation is not in the figure and the scene stays the same from frame to frame. In a window
 * the time includes polling and presenting; offscreen it is that of `PictureTaker::Take`. The mean
 * time, draw calls and triangles go to standard output.
 */
#include <chrono>
#include <iostream>

#include "App/AllClasses.h"
#include "App/OpenModule.h"
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Devices/Window.h"
#include "Engine/Visuals/Light.h"
#include "Tests/Support/Shapes.h"
#include "Tools/Program/CommandLine.h"
#include "Tools/Program/ContentFolders.h"

// How long drawing a workshop of about 60 draw calls takes at 1280 x 720, offscreen and in a window.
namespace tavik {
namespace {

constexpr Size kSize{1280, 720};

// Shows 58 objects: the floor, 56 parts and a pane of glass.
void BuildWorkshop(World& world) {
    const auto floor = world.CreateObject("Floor");
    // The floor is 0.1 thick and centred at -0.05, so its top lies at y = 0, where the parts
    // stand.
    floor->SetPosition({0, -0.05f, 4});
    Show(*floor, BoxMesh({12, 0.1f, 12}), Material::Make(Shading::Lit, {0.45f, 0.45f, 0.42f, 1}));
    const std::vector<Asset<Material>> paints{Material::Make(Shading::Lit, {0.8f, 0.3f, 0.1f, 1}),
                                              Material::Make(Shading::Lit, {0.2f, 0.4f, 0.7f, 1}),
                                              Material::Make(Shading::Lit, {0.7f, 0.7f, 0.2f, 1}),
                                              Material::Make(Shading::Lit, {0.6f, 0.6f, 0.65f, 1})};
    paints[3]->SetFloat("_Metallic", 0.9f);
    paints[3]->SetFloat("_Smoothness", 0.7f);
    // Each its own mesh, so that none are drawn together: one draw call each.
    for (int i = 0; i < 56; ++i) {
        // Eight columns by seven rows, 1.2 apart, with x from -4.2 to 4.2 and z from 1 to 8.2.
        // Part 13 is in column 5 of row 1: x = 1.8, z = 2.2. Its height is 0.2 + 3 * 0.15 = 0.65,
        // and half of that as y puts its base on the floor.
        const auto part = world.CreateObject("Part");
        const float height = 0.2f + (i % 5) * 0.15f;
        part->SetPosition({(i % 8) * 1.2f - 4.2f, height / 2, (i / 8) * 1.2f + 1});
        part->SetRotation(Euler(0, i * 17.0f, 0));
        Show(*part, BoxMesh({0.5f, height, 0.4f + (i % 3) * 0.1f}), paints[i % paints.size()]);
    }
    // The pane stands between the eye at z = -2.5 and the first row at z = 1, so that there is
    // something to blend over.
    const auto glass = world.CreateObject("Glass");
    glass->SetPosition({0, 1, 0.3f});
    Show(*glass, QuadMesh({3, 1.5f}), Material::Make(Shading::Transparent, {0.6f, 0.8f, 1, 0.3f}));

    const auto sun = world.CreateObject("Sun");
    sun->SetRotation(LookRotation({0.4f, -1, 0.5f}));
    sun->Add<Light>();
    for (const float x : {-3.0f, 3.0f}) {
        const auto lamp = world.CreateObject("Lamp");
        lamp->SetPosition({x, 2.5f, 4});
        lamp->Add<Light>([](Light& light) {
            light.kind = Light::Kind::Point;
            light.range = 6;
        });
    }
}

Eye ViewOfWorkshop() {
    return Eye::At({{0, 1.6f, -2.5f}, LookRotation({0, -0.5f, 1})}, kSize.Aspect());
}

// The mean over `frames` calls, which must be above zero; one more call goes before them, untimed.
template <class Work>
double MillisecondsPerFrame(int frames, Work work) {
    work();  // the first frame uploads everything
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           frames;
}

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) {
    using namespace tavik;
    int frames = 60;
    double seconds = 5;
    bool window = false;
    std::string picture, module;
    CommandLine options{"Measures drawing a workshop of about 60 draw calls at 1280 x 720.",
                        "draw-benchmark"};
    options.Add("MODULE", module, "A module or sample scene to draw instead, from its viewer's eye");
    options.Add("--frames", frames, "How many frames to measure (60)");
    options.Add("--seconds", seconds,
                "How long a module runs before it is measured (5), so that its opening fade is over");
    options.Flag("--window", window, "In a window, not offscreen");
    options.Add("--picture", picture, "Also write the offscreen picture to this PNG");

    return options.Run(argc, argv, [&] {
        World world{{.classes = AllClasses(), .contentFolders = ContentFolders()}};
        if (module.empty()) {
            BuildWorkshop(world);
        } else {
            const auto load = OpenModule(world, module);
            while (!load->done) world.Frame(Seconds{1.0 / 72});
            // Simulated time, not the clock's: the default 5 seconds are about 360 steps, run as
            // fast as they can be.
            for (Seconds run{0}; run.count() < seconds; run += Seconds{1.0 / 72})
                world.Frame(Seconds{1.0 / 72});
        }
        // For the workshop this is the only step before it is drawn; a module just gets one more.
        world.Frame(Seconds{1.0 / 72});
        const Eye eye = module.empty() ? ViewOfWorkshop() : ViewerEye(world, kSize.Aspect());
        double ms = 0;
        DrawStats stats;
        if (window) {
            const auto shown = Window::Open("Tavik Training: drawing", kSize, false);
            Renderer renderer;
            if (renderer.Software()) renderer.SetSamples(1);  // as the program's window does
            ms = MillisecondsPerFrame(frames, [&] {
                shown->Poll();
                renderer.Draw(world, {&eye, 1}, shown->DrawableSize());
                renderer.Present(0, shown->DrawableSize());
                shown->Present();
            });
            stats = renderer.Stats().front();
        } else {
            PictureTaker pictures{kSize};
            ms = MillisecondsPerFrame(frames, [&] { pictures.Take(world, eye); });
            stats = pictures.Stats();
            // Taken again after the timing, so that writing the file does not count. The option
            // has no effect with `--window`.
            if (!picture.empty()) pictures.Take(world, eye).WritePng(picture);
        }
        // The rate is worked out from the mean: 4 ms a frame is 250 a second.
        std::cout << (window ? "window" : "offscreen") << ": " << ms << " ms a frame (" << 1000 / ms
                  << " a second), " << stats.drawCalls << " draw calls, " << stats.triangles
                  << " triangles\n";
        return 0;
    });
}
