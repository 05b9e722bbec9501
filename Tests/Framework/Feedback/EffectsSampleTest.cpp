#include "App/OpenModule.h"
#include "Engine/Devices/Sound/Speakers.h"
#include "Framework/Runtime/Feedback/BurningMatch.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr int kFramesPerWorldFrame = 960;  // 20 ms at 48 kHz

/// The effects sample, heard through a loopback device.
struct EffectsSample : TestWorld {
    Speakers& speakers = Speakers::AttachLoopback(*this);

    EffectsSample() {
        const auto load = OpenModule(*this, "effects-sample");
        RunUntil([&] { return load->done; });
    }

    /// How loud each half second of `duration` is, on the left.
    std::vector<float> Loudness(Seconds duration) {
        std::vector<float> loudness;
        std::vector<float> heard;
        for (int frame = 1; frame <= std::lround(duration / kFrame); ++frame) {
            Frame(kFrame);
            const std::vector<float> samples = speakers.Render(kFramesPerWorldFrame);
            heard.insert(heard.end(), samples.begin(), samples.end());
            if (frame % 25 == 0) loudness.push_back(RootMeanSquare(Channel(std::exchange(heard, {}), 0)));
        }
        return loudness;
    }
};

TEST(EffectsSample, IsHeardAtTheStrikeAndAtTheMatchAndSilentBetween) {
    EffectsSample sample;
    // The strike comes three seconds in and rumbles for two and a half; the match is struck two seconds
    // after the strike has ended.
    const std::vector<float> loudness = sample.Loudness(10.5s);
    ASSERT_EQ(loudness.size(), 21u);
    for (int half = 0; half < 5; ++half) EXPECT_LT(loudness[half], 1e-4f) << "before the strike, " << half;
    EXPECT_GT(loudness[6], 0.05f) << "the bang";
    for (int half = 13; half < 17; ++half) EXPECT_LT(loudness[half], 1e-3f) << "between, " << half;
    EXPECT_TRUE(sample.Find<BurningMatch>()->MatchLit);
    EXPECT_GT(*std::ranges::max_element(std::span{loudness}.subspan(17)), 0.01f) << "the match";
}

}  // namespace
}  // namespace tavik
