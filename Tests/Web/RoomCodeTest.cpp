/*
 * Draws room codes and checks their length, their alphabet and how evenly the characters fall. The
 * first test uses the default random source, the second hands in a seeded one to show that the
 * same draws give the same code.
 */
#include "Framework/Platform/Web/PlatformFunctions.h"

#include <map>
#include <set>

#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

TEST(RoomCodes, AreSixCharactersOfTheAlphabetEachOfThemDrawn) {
    std::map<char, int> drawn;
    std::set<std::string> codes;
    constexpr int kCodes = 3000;
    for (int made = 0; made < kCodes; ++made) {
        const std::string code = PlatformFunctions::GenerateRandomRoomName();
        ASSERT_EQ(code.size(), 6u);
        for (const char c : code) {
            ASSERT_NE(PlatformFunctions::kRoomCodeAlphabet.find(c), std::string_view::npos) << code;
            ++drawn[c];
        }
        codes.insert(code);
    }
    EXPECT_EQ(PlatformFunctions::kRoomCodeAlphabet.size(), 34u);
    EXPECT_EQ(drawn.count('O') + drawn.count('0'), 0u);
    // 18000 draws over 34 characters: about 529 each. A fixed or skewed source falls far outside this.
    ASSERT_EQ(drawn.size(), 34u);
    // A single count has a standard deviation of about 23 around 529, so both bounds lie more than
    // five deviations away and an even source practically never crosses them.
    for (const auto& [c, count] : drawn) {
        EXPECT_GT(count, 400) << c;
        EXPECT_LT(count, 660) << c;
    }
    // Among 34^6 codes, 3000 draws should all differ (a repeat has a chance of about 3 in 10000).
    EXPECT_GE(codes.size(), kCodes - 1u);
}

TEST(RoomCodes, DrawnFromASeedRepeatWithIt) {
    // The generator sits behind a shared pointer so that copies of the function go on with one
    // sequence instead of each replaying it. Results run from 0 to below - 1.
    const auto seeded = [](unsigned seed) {
        return
            [random = std::make_shared<std::mt19937>(seed)](uint32_t below) { return (*random)() % below; };
    };
    const std::string code = PlatformFunctions::GenerateRandomRoomName(seeded(57));
    EXPECT_EQ(PlatformFunctions::GenerateRandomRoomName(seeded(57)), code);
    EXPECT_NE(PlatformFunctions::GenerateRandomRoomName(seeded(58)), code);
    EXPECT_EQ(code.find_first_not_of(PlatformFunctions::kRoomCodeAlphabet), std::string::npos) << code;
}

}  // namespace
}  // namespace tavik
