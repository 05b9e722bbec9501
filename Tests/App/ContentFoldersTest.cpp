#include "Tools/Program/ContentFolders.h"

#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// A program installed in PREFIX/bin reads PREFIX/share/tavik; one that is not installed reads the source
// tree's content and what the build made; a chosen folder goes before either.
TEST(ContentFolders, PutsTheChosenFolderFirstThenWhatIsInstalledBesideTheProgramThenTheSourceTree) {
    const TemporaryFolder prefix;
    const std::string program = prefix.Write("bin/tavik", "");
    const std::vector<std::string> built = ContentFolders("", "/nowhere/bin/tavik");
    ASSERT_EQ(built.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(built[0] + "/catalogue.yaml")) << built[0];
    EXPECT_EQ(ContentFolders("", program), built) << "nothing is installed beside it yet";

    std::filesystem::create_directories(prefix.Path() + "/share/tavik/Content");
    EXPECT_EQ(ContentFolders("", program),
              (std::vector<std::string>{prefix.Path() + "/share/tavik/Content",
                                        prefix.Path() + "/share/tavik/Generated"}));
    EXPECT_EQ(ContentFolders("/mine", program),
              (std::vector<std::string>{"/mine", prefix.Path() + "/share/tavik/Generated"}));
    EXPECT_EQ(ContentFolders("/mine", "/nowhere/bin/tavik"), (std::vector<std::string>{"/mine", built[1]}));
}

}  // namespace
}  // namespace tavik
