/*
 * Checks how a CmsStore turns the service's JSON into texts held by module, step and slot. Three
 * tests hand answers straight to ParseCmsData and then read cmsData and the log. The last goes
 * through RefreshCmsData and a loopback server, so that address, token and parse are covered
 * together. A new CmsWorld for every test, and for every case of the loop, keeps records and log
 * lines apart.
 */
#include "Framework/Platform/Web/CmsStore.h"

#include <nlohmann/json.hpp>

#include "Tests/Web/LoopbackServer.h"

namespace tavik {
namespace {

struct CmsWorld : TestWorld {
    Ref<Object> platform = CreateObject("Platform");
    // Declared before the store because members are initialised in order, and the store is
    // expected to hold this same TavikApi.
    Ref<TavikApi> api = platform->Add<TavikApi>();
    Ref<CmsStore> store = CreateObject("CmsStore", platform)->Add<CmsStore>();

    /// The texts of one slot, or "unset".
    std::string Text(int module, int step, int slot) const {
        const CmsSteps* steps = store->cmsData.Find(module);
        const CorvaneStepCmsData* texts = steps ? steps->Find(step) : nullptr;
        // "no record" means that the module or the step is missing; "unset" means that the record
        // exists but the slot has no text.
        if (!texts) return "no record";
        // The slot must be 0, 1 or 2, since the index is not checked.
        const std::optional<std::string> slots[] = {texts->content0, texts->content1, texts->content2};
        return slots[slot].value_or("unset");
    }
    int Lines(std::string_view start) const {
        return static_cast<int>(
            std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(start); }));
    }
};

// The items are pasted in unquoted, so they must be JSON by themselves: [] gives [{"data": []}],
// and a quoted text gives a string.
std::string Answer(const std::string& items) {
    return R"([{"data": )" + items + "}]";
}

TEST(CmsStore, FillsTheTextsOfEachModuleStepAndSlot) {
    CmsWorld world;
    EXPECT_EQ(world.store->tavikApi, world.api);
    // The inner array comes as JSON text in a string, or as the array itself; a module as a number or text.
    const std::string inner =
        R"([{"module": 5, "name": "Step3_2", "moduleCategory": "Tighten the bolts"},
            {"module": "5", "name": "Step3_0", "moduleCategory": "Lift the tray"},
            {"module": 5, "name": "Intro", "moduleCategory": "Welcome"},
            {"module": 2, "name": "Step1_7", "moduleCategory": "Nowhere"}])";
    // dump() quotes and escapes the text, so data arrives as a string; the next call passes the
    // array itself. Reading the same records twice must still leave two modules.
    world.store->ParseCmsData(Answer(nlohmann::json(inner).dump()));
    world.store->ParseCmsData(Answer(inner));

    // Step3_2 is step 3, slot 2. Intro does not fit that pattern and is passed over without a
    // failure.
    EXPECT_EQ(world.Text(5, 3, 2), "Tighten the bolts");
    EXPECT_EQ(world.Text(5, 3, 0), "Lift the tray");
    EXPECT_EQ(world.Text(5, 3, 1), "unset");
    EXPECT_EQ(world.Text(2, 1, 0), "unset") << "a slot beyond 2 still makes its record";
    EXPECT_EQ(world.store->cmsData.size(), 2u);
    EXPECT_EQ(world.Lines("Failed to parse Cms Data"), 0);
    EXPECT_THAT(world.log, Contains("Module 5 | Step 3 | Content: Lift the tray | null | Tighten the bolts"));
}

TEST(CmsStore, AnUnreadableAnswerEndsTheParseAndKeepsWhatCameBefore) {
    const std::string cases[] = {
        Answer(R"([{"module": 1, "name": "Step1_0", "moduleCategory": "kept"},
                   {"module": 1, "name": "Step12_0", "moduleCategory": "two digits"},
                   {"module": 1, "name": "Step2_0", "moduleCategory": "after the fault"}])"),
        Answer(R"([{"module": 1, "name": "Step1_0", "moduleCategory": "kept"},
                   {"module": "one", "name": "Step2_0", "moduleCategory": "not a number"}])"),
        Answer(
            R"([{"module": 1, "name": "Step1_0", "moduleCategory": "kept"}, {"module": 1, "name": "StepX_0"}])"),
        Answer(R"([{"module": 1, "name": "Step1_0", "moduleCategory": "kept"}, {"name": "Step2_0"}])"),
        "Internal Server Error",
        "[]",
        R"([{"data": "not json"}])",
        R"({"data": []})",
    };
    for (const std::string& answer : cases) {
        CmsWorld world;
        world.store->ParseCmsData(
            Answer(R"([{"module": 1, "name": "Step1_1", "moduleCategory": "before"}])"));
        world.store->ParseCmsData(answer);
        EXPECT_EQ(world.Lines("Failed to parse Cms Data"), 1) << answer;
        EXPECT_EQ(world.Text(1, 1, 1), "before") << answer;
        // In the first case Step2_0 is well formed, but it follows Step12_0, where the parse
        // ended.
        EXPECT_EQ(world.Text(1, 2, 0), "no record") << answer;
        EXPECT_EQ(world.store->cmsData.size(), 1u) << answer;
    }
}

TEST(CmsStore, AnEmptyListChangesNothingAndLogsNoRecord) {
    CmsWorld world;
    // An empty inner list is a valid answer, unlike the empty outer list among the cases above.
    world.store->ParseCmsData(Answer("[]"));
    EXPECT_TRUE(world.store->cmsData.empty());
    EXPECT_EQ(world.Lines("Module "), 0);
    EXPECT_EQ(world.Lines("Failed to parse Cms Data"), 0);
}

TEST(CmsStore, FetchesTheClientsTextsWithTheToken) {
    LoopbackServer server{[](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            Answer(R"("[{\"module\": 4, \"name\": \"Step2_1\", \"moduleCategory\": \"Open the valve\"}]")"),
            "application/json");
    }};
    CmsWorld world;
    world.api->baseUrl = server.Url();
    world.api->ReportTokenChange("tok-cms");
    world.store->RefreshCmsData();
    // Stops the test if nothing came, since back() on an empty list of requests is undefined.
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return !world.store->cmsData.empty(); }));
    EXPECT_EQ(world.Text(4, 2, 1), "Open the valve");
    EXPECT_EQ(server.Seen().back().target, "/auth/client/?clientName=Corvane");
    EXPECT_EQ(server.Seen().back().Header("Authorization"), "Bearer tok-cms");
}

}  // namespace
}  // namespace tavik
