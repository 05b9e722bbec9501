/*
 * Tests how the catalogue of training modules is read and checked. One test compares the
 * application's real catalogue with the list the build wrote; the others write small catalogues
 * into temporary folders, to see how two folders combine and which faults the checks report.
 */
#include <fstream>

#include "App/ClassFolders.h"
#include "Engine/Core/Content/CheckContent.h"
#include "Engine/Core/Content/Content.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::UnorderedElementsAre;

// The build reads the catalogue's lines for itself, for the menu's pictures and CI's plays: what it read is
// what the application reads, module by module.
TEST(Catalogue, TheBuildReadsTheTrainingsPicturesAndPlaysThatTheApplicationDoes) {
    std::ifstream file{TAVIK_CATALOGUE_AS_READ};
    // Stops here when the list is missing, rather than going on to compare an empty one.
    ASSERT_TRUE(file) << TAVIK_CATALOGUE_AS_READ;
    std::vector<std::string> read;
    for (std::string line; std::getline(file, line);) read.push_back(line);

    TestWorld world;
    const Catalogue& catalogue = world.GetContent().GetCatalogue();
    std::vector<std::string> expected;
    for (const auto& [id, module] : catalogue.modules) {
        if (!module.title.empty()) expected.push_back("training " + id);
        if (!module.picture.empty()) expected.push_back(Format("picture {} {}", id, module.picture));
        // A play without arguments must give no trailing space: for a module "yard" the empty play
        // becomes "play yard".
        for (const std::string& play : module.plays)
            expected.push_back(Format("play {}{}{}", id, play.empty() ? "" : " ", play));
    }
    EXPECT_THAT(read, testing::UnorderedElementsAreArray(expected));
    // Two empty lists would match as well, so this asks for a minimum of plays to show that
    // something was really read.
    EXPECT_GE(std::ranges::count_if(read, [](const std::string& line) { return line.starts_with("play "); }),
              60);
}

TEST(Catalogue, TheMenuListsTheModulesWithATitleInTheCataloguesOrderAndAFolderBeforeKeepsItsOwn) {
    TestSurroundings place;
    const TemporaryFolder second;
    place.folder.Write("catalogue.yaml",
                       "modules:\n  yard: {scene: Yard, root: Yard, title: The yard}\n"
                       "  shed: {scene: Shed}\n");
    second.Write("catalogue.yaml",
                 "modules:\n  hall: {scene: Hall, root: Hall, title: The hall}\n"
                 "  shed: {scene: Shed, root: Shed, title: The shed}\n  attic: {scene: Attic, root: Attic,\n"
                 "                title: The attic}\n  yard: {scene: Yard, root: Yard, title: The yard}\n");
    Content content{place.classes, {place.folder.Path(), second.Path()}};
    // The titled yard comes from the first folder, and hall and attic follow from the second. The
    // second folder's shed has a title, but the first folder's untitled entry wins, so shed is not
    // listed. Places count from 0, which makes attic 2, and -1 stands for a module that is not in
    // the list.
    EXPECT_THAT(content.GetCatalogue().trainings, ElementsAre("yard", "hall", "attic"));
    EXPECT_EQ(content.GetCatalogue().PlaceOf("attic"), 2);
    EXPECT_EQ(content.GetCatalogue().PlaceOf("shed"), -1);
}

struct Shed : Component {};

// A training whose picture the build did not draw, or whose root's class no folder adds, is a fault with its
// file and line; so is a folder of Implementations whose classes are in no module's root.
TEST(Catalogue, CheckingTheContentFindsAModuleWithoutItsClassPictureOrEntry) {
    TestSurroundings place;
    // Makes "Shed" a known class, so shed/module.yaml passes, while BarnSim is left unregistered
    // and is reported.
    place.classes->Add<Shed>();
    WorldSettings settings = place.Settings();
    settings.contentFolders = {place.folder.Path()};
    place.folder.Write("hall.yaml", "[]");
    place.folder.Write("shed/module.yaml", "Shed:");
    place.folder.Write("barn/module.yaml", "id: Barn\nBarnSim: {}");
    place.folder.Write("catalogue.yaml",
                       "scenes: {Hall: {file: hall, buildIndex: 3}}\n"
                       "templates: {Shed: shed/module, Barn: barn/module, Loft: loft/module}\n"
                       "modules:\n"
                       "  shed: {scene: Hall, root: Shed}\n"
                       "  barn: {scene: Hall, root: Barn}\n"
                       "  hall: {scene: Hall, root: Shed,\n"
                       "         title: The hall}\n"
                       "  loft: {scene: Hall, root: Loft}\n");
    // The list is exact, so it also proves what is not reported: shed and barn have no picture
    // either, but without a title they need none.
    EXPECT_THAT(CheckContent(settings),
                UnorderedElementsAre(
                    HasSubstr("barn/module.yaml:2: unknown class 'BarnSim'"),
                    HasSubstr("catalogue.yaml:6: module 'hall': there is no picture "
                              "menu/pictures/hall.png"),
                    HasSubstr("catalogue.yaml:8: module 'loft': there is no content named 'loft/module'")));

    // Neither of the roots is of a class that the application's folders add.
    Content content{place.classes, settings.contentFolders};
    const std::vector<std::string> folders = CheckClassFolders(content);
    EXPECT_THAT(folders,
                Contains(HasSubstr("catalogue.yaml:4: no module's root has a component of a class that "
                                   "Implementations/kalmor-simulation/M1 adds")));
    EXPECT_THAT(folders, Not(Contains(HasSubstr("/Common"))));
    // Tied to ClassFolders() and not written as a number, so a further folder that is reported
    // like the others leaves the test valid.
    EXPECT_EQ(folders.size(), ClassFolders().size() - 2);
}

}  // namespace
}  // namespace tavik
