/*
 * Opens scenes written as YAML and checks the objects, assets and event bindings made from them,
 * and the messages given for faulty ones. Workshop registers the component classes and writes a
 * catalogue and a set of prefabs into a folder; a test then opens a scene that uses them. The
 * CheckContent tests do without a world: they write files into a folder, point the settings at it
 * and compare the list of faults. Expected faults name a file and line, so the layout of the texts
 * here is part of the tests.
 */
#include "Engine/Core/Content/CheckContent.h"
#include "Engine/Core/Content/Content.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

struct Recipe : DataAsset {
    struct Line : Record {
        FIELD(std::string, what);
        // A line that gives no amount counts as one, as the salt in `soup` does.
        FIELD(int, amount, 1);
    };
    FIELD(std::vector<Line>, lines);
    FIELD(float, minutes);
    // A recipe may name another recipe, which is what lets `endless` name itself.
    OPTIONAL_FIELD(Asset<Recipe>, sauce);
};

struct Lamp : Component {
    FIELD(float, watts, 40);
    FIELD(Color, tint);
    FIELD(Axis, axis);
    OPTIONAL_FIELD(Ref<Object>, target);
    OPTIONAL_FIELD(std::vector<Ref<Lamp>>, others);
    OPTIONAL_FIELD(Asset<Recipe>, recipe);
    OPTIONAL_FIELD(Template, spare);
    // Carries one float, which a bound operation such as SetWatts receives as its argument unless
    // the binding gives its own.
    EVENT(Dimmed, float);

    void SetWatts(float value) { watts = value; }
    OPERATION(SetWatts);
};

struct Switch : Component {
    // The name matters: left out of the scene, the reference is filled with the object whose id is
    // the field's name. Without such an object the scene is at fault, as "'Ceiling' is missing"
    // shows further down.
    FIELD(Ref<Lamp>, Ceiling);
};

struct Workshop : TestWorld {
    Workshop() {
        classes->Add<Lamp, Switch>();
        folder.Write("catalogue.yaml", "templates: {Stand: parts/stand}");
        folder.Write("parts.yaml", R"(
lamp:
  params: {watts: 60, height: $watts / 30, target: ~}
  at: [0, $height, 0]
  Lamp: {watts: $watts, target: $target, Dimmed: Shade.Hide}
  children: [{id: Shade, name: Shade of $(watts * 2)}, {id: Cord, if: $target}]
stand: {children: [{id: Top, use: parts/lamp}]}
needy: {params: {size: required}}
ouroboros: {children: [{use: parts/serpent}]}
serpent: {use: parts/ouroboros}
soup: {params: {servings: 1}, minutes: 10 * $servings, lines: [{what: salt}, {what: leek, amount: $servings}]}
endless: {sauce: parts/endless}
pot: {params: {size: 1}, Lamp: {recipe: {use: parts/soup, with: {servings: 2 * $size}}}}
)");
    }
};

TEST(SceneFile, FillsPrefabsWithParametersAndOverrides) {
    Workshop world;
    world.Open(R"(
        - {id: Shade, at: [5, 0, 0]}
        - {id: Ceiling, use: parts/lamp, with: {watts: 90, target: Shade}, Lamp: {tint: "#ff000080", axis: Z}}
        - {id: Plain, use: parts/lamp, set: {Shade: {active: false}}}
        - {Switch: ~})");
    const auto lamp = world.At<Lamp>("Ceiling");
    // The scene says no more than `Switch: ~`; the id Ceiling does the rest.
    EXPECT_EQ(world.Find<Switch>()->Ceiling, lamp);
    // 90 watts give a height of 90 / 30 = 3.
    EXPECT_THAT(lamp->GetObject().Position(), IsAt(0, 3, 0));
    // The prefab has a child called Shade as well, at the lamp itself. The argument must find the
    // scene's Shade at x = 5.
    EXPECT_THAT(lamp->target->Position(), IsAt(5, 0, 0)) << "an argument means what it means to the caller";
    EXPECT_EQ(lamp->axis, Axis::Z);
    // The last two digits of the colour are its alpha: 80 in hexadecimal is 128, and 128 / 255 is
    // about 0.502.
    EXPECT_NEAR(lamp->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(world.At("Ceiling/Shade")->name, "Shade of 180");
    // The cord is made only if `target` has a value. Ceiling passes one, while Plain keeps the
    // default `~`.
    EXPECT_TRUE(world.FindId("Ceiling/Cord"));
    EXPECT_FALSE(world.FindId("Plain/Cord"));
    EXPECT_FALSE(world.At("Plain/Shade")->IsActive());
}

TEST(SceneFile, RepeatsInRowsRingsAndVariants) {
    Workshop world;
    world.Open(R"(
        - {id: Ring, at: [0, 10, 0], repeat: {ring: 4, radius: 2}, use: parts/lamp, with: {watts: 30 * $i}}
        - {id: Row, repeat: {row: 3, step: [1, 0, 0], centered: true}}
        - {id: Odd, use: parts/lamp, repeat: {each: [{id: Dim, with: {watts: 3}}, {at: [7, 0, 0]}]}}
        - {id: Master, Lamp: {others: [Ring/*, Dim]}})");
    // Place 1 of 4 is a quarter turn from +Z, so at +X, facing outwards. Its height is the ring's
    // 10 plus the lamp's own 30 * 1 / 30 = 1.
    EXPECT_THAT(world.At("Ring/1")->Position(), IsAt(2, 11, 0));
    EXPECT_THAT(world.At("Ring/1")->Forward(), IsAt(1, 0, 0));
    // Three places a metre apart, centred, lie at -1, 0 and 1.
    EXPECT_THAT(world.At("Row/0")->Position(), IsAt(-1, 0, 0));
    // The variant's `at` takes the place of the prefab's, so the lamp's usual height of 2 is gone.
    EXPECT_THAT(world.At("Odd/1")->Position(), IsAt(7, 0, 0));
    std::vector<float> watts;
    // The star yields the ring's lamps in order, with 30 * $i watts for i from 0 to 3. Dim follows
    // under the id its variant gave it, without the prefix Odd.
    for (const auto& lamp : world.At<Lamp>("Master")->others) watts.push_back(lamp->watts);
    EXPECT_THAT(watts, ElementsAre(0, 30, 60, 90, 3));
}

TEST(SceneFile, SharesEqualAssets) {
    Workshop world;
    world.Open(R"(
        - {id: Pots, use: parts/pot, repeat: {each: [{}, {with: {size: 3}}, {}]}})");
    const auto recipe = world.At<Lamp>("Pots/0")->recipe;
    // A size of 1 asks for 2 * 1 = 2 servings, so 10 * 2 minutes and two leeks. The middle pot's 6
    // servings make a different recipe.
    EXPECT_EQ(recipe->minutes, 20);
    EXPECT_EQ(recipe->lines.at(1).amount, 2);
    EXPECT_NE(recipe, world.At<Lamp>("Pots/1")->recipe);
    // The same asset and not just an equal one: pots 0 and 2 arrive at the same parameters
    // separately.
    EXPECT_EQ(recipe, world.At<Lamp>("Pots/2")->recipe);
}

TEST(SceneFile, BindsEventsToOperations) {
    Workshop world;
    world.Open(R"(
        - {id: Source, use: parts/lamp, Lamp: {Dimmed: [Follower.SetWatts, Fixed.Lamp.SetWatts: 7, Gone.Show]}}
        - {id: Follower, Lamp: ~}
        - {id: Fixed, Lamp: ~}
        - {id: Gone})");
    // The binding to Gone.Show outlives its target; raising the event must pass over it and still
    // reach the others.
    world.At("Gone")->Destroy();
    world.Run(20ms);
    // Follower takes the event's 25, Fixed the 7 written in the binding. The shade goes dark too:
    // the scene's list adds to the prefab's own `Dimmed: Shade.Hide`.
    world.At<Lamp>("Source")->Dimmed(25);
    EXPECT_EQ(world.At<Lamp>("Follower")->watts, 25);
    EXPECT_EQ(world.At<Lamp>("Fixed")->watts, 7);
    EXPECT_FALSE(world.At("Source/Shade")->IsActive());
}

TEST(SceneFile, RefersIntoATemplateThatAppearsLater) {
    Workshop world;
    world.Open("- {id: Pointing, Lamp: {target: '@Stand/Top/Shade'}}");
    // The scene is open before any stand exists, so its reference has to wait. Once the stand is
    // published it leads to the shade at the stand's x of 4 and the lamp's default height of 2.
    const auto stand = world.Instantiate({"Stand"}, {.pose = Pose{{4, 0, 0}}});
    world.Publish("Stand", stand);
    EXPECT_THAT(world.At<Lamp>("Pointing")->target->Position(), IsAt(4, 2, 0));
}

TEST(SceneFile, NamesTheFileAndLineOfEveryFault) {
    for (const auto& [entry, fault] : std::initializer_list<std::pair<const char*, const char*>>{
             {"{Lump: ~}", "scene1.yaml:2: unknown class 'Lump'"},
             {"{Lamp: {volts: 3}}", "scene1.yaml:2: unknown field 'volts'"},
             {"{use: parts/nonesuch}", "scene1.yaml:2: there is no content named 'parts/nonesuch'"},
             {"{use: ../parts/lamp}", "scene1.yaml:2: there is no content named"},
             {"{Lamp: {Dimmed: First.Explode}}", "scene1.yaml:2: unknown operation 'First.Explode'"},
             {"{Lamp: {Dimmed: Nobody.Hide}}", "scene1.yaml:2: there is no object with the id 'Nobody'"},
             {"{Lamp: {Dimmed: First.SetActive}}", "scene1.yaml:2: 'First.SetActive' takes 1 argument"},
             {"{Lamp: {watts: bright}}", "scene1.yaml:2: expected a number, not 'bright'"},
             {"{Lamp: {watts: 1 / 0}}", "scene1.yaml:2: expected a number"},
             {"{Lamp: {axis: W}}", "scene1.yaml:2: 'W' is not a value of Axis"},
             {"{Lamp: 3}", "scene1.yaml:2: expected a map"},
             {"{at: [1, 2]}", "scene1.yaml:2: expected 3 numbers"},
             {"{at: [$x, 0, 0]}", "scene1.yaml:2: unknown parameter 'x'"},
             {"{Lamp: {target: Nobody}}", "scene1.yaml:2: there is no object with the id 'Nobody'"},
             {"{Lamp: {others: [First]}}", "scene1.yaml:2: 'First' has no Lamp"},
             {"{Lamp: {recipe: parts/stew}}", "scene1.yaml:2: there is no content named 'parts/stew'"},
             {"{Lamp: {spare: Nothing}}", "scene1.yaml:2: there is no template named 'Nothing'"},
             {"{Switch: ~}", "scene1.yaml:2: 'Ceiling' is missing"},
             {"{id: First}", "scene1.yaml:2: the id 'First' is used twice"},
             {"{use: parts/needy}", "scene1.yaml:2: 'parts/needy' needs the parameter 'size'"},
             {"{use: parts/lamp, with: {colour: red}}",
              "scene1.yaml:2: 'parts/lamp' has no parameter 'colour'"},
             {"{repeat: {ring: 1e8}}", "scene1.yaml:2: expected between 0 and"},
             {"{id: [unclosed}", "scene1.yaml:2: "},
             {"{use: parts/ouroboros}", "parts.yaml:10: 'parts/ouroboros' includes itself"},
             {"{Lamp: {recipe: parts/endless}}", "parts.yaml:12: this asset includes itself"},
         }) {
        EXPECT_THAT(Workshop{}.TryOpen(Format("- {id: First}\n- {}", entry)), ElementsAre(HasSubstr(fault)))
            << entry;
    }
}

TEST(CheckContent, FindsFaultsInFilesThatOnlyOtherFilesName) {
    TestSurroundings place;
    place.classes->Add<Lamp>();
    WorldSettings settings = place.Settings();
    settings.contentFolders = {place.folder.Path()};
    place.folder.Write("catalogue.yaml",
                       "scenes: {Hall: {file: hall, buildIndex: 0}}\ntemplates: {Rig: rig}");
    // Nothing but this scene names `spare`, so the check has to follow the reference to find the
    // fault in it. The second line asks for a Hand where the rig has only a Head.
    place.folder.Write("hall.yaml", "- Lamp: {spare: spare}\n- Lamp: {target: '@Rig/Hand'}");
    place.folder.Write("rig.yaml", "children: [{id: Head}]");
    place.folder.Write("spare.yaml", "Lamp: {watts: many}");
    // The missing Hand is not reported yet: only the unreadable number is.
    EXPECT_THAT(CheckContent(settings), ElementsAre(HasSubstr("spare.yaml:1: expected a number")));

    // With the number gone the same call reads the folder again and gets as far as the reference
    // into the template.
    place.folder.Write("spare.yaml", "Lamp:");
    EXPECT_THAT(CheckContent(settings),
                ElementsAre(HasSubstr("hall.yaml:2: there is no Object at '@Rig/Hand'")));
}

TEST(CheckContent, EverySceneHasABuildIndexOfItsOwn) {
    TestSurroundings place;
    WorldSettings settings = place.Settings();
    settings.contentFolders = {place.folder.Path()};
    place.folder.Write("hall.yaml", "[]");
    // Hall and Yard may share a file but not an index; the fault goes to the later of the two. An
    // index of 3 with no 0 to 2 before it is accepted.
    place.folder.Write("catalogue.yaml",
                       "scenes:\n  Hall: {file: hall, buildIndex: 3}\n  Yard: {file: hall, "
                       "buildIndex: 3}\n  Shed: {file: hall}");
    EXPECT_THAT(
        CheckContent(settings),
        UnorderedElementsAre(HasSubstr("scene 'Shed' has no build index"),
                             HasSubstr("scene 'Yard' has build index 3, which scene 'Hall' has already")));
}

}  // namespace
}  // namespace tavik
