/*
 * Turns moments of a playthrough into numbered PNG files in one folder. It also keeps the highest
 * draw calls and triangles seen so far, and writes the table of calls anew for each picture that
 * needs more draw calls than those before it.
 */
#include "Tools/Playthrough/Shots.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Text.h"
#include "Engine/Devices/Video/VideoDecoder.h"

namespace tavik {
namespace {

std::string FileName(const std::string& moment) {
    std::string name;
    for (const char c : moment) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    return name;
}

}  // namespace

Shots::Shots(std::string folder) : folder_{std::move(folder)} {
    std::filesystem::create_directories(folder_);
    pictures_.GetRenderer().ListCalls(true);
}

void Shots::Take(World& world, const std::string& moment) {
    // From the first picture on, the videos show what they play in the pictures after it.
    VideoDecoder::Attach(world);
    const Picture picture = pictures_.Take(world);
    std::string number = std::to_string(++taken_);
    // Pads to three digits, so 7 becomes 007; from 1000 on nothing is added.
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
    picture.WritePng(Format("{}/{}-{}.png", folder_, number, FileName(moment)));
    const DrawStats& stats = pictures_.Stats();
    // Must come before `most_` is raised below, or no picture would count as a new record.
    if (stats.drawCalls > most_.drawCalls) {
        std::ofstream{folder_ + "/calls.txt"} << "The picture with the most draw calls: " << number << " "
                                              << moment << "\n"
                                              << CallsTable(stats);
    }
    most_.drawCalls = std::max(most_.drawCalls, stats.drawCalls);
    most_.triangles = std::max(most_.triangles, stats.triangles);
}

}  // namespace tavik
