/*
 * Fetches a client's content texts through the web client and files them by module, step and slot.
 * RefreshCmsData starts the call, whose end brings the answer to OnCmsInfoReceived; ParseCmsData
 * then unwraps the JSON and ParseDataForCorvane fills `cmsData`. Parsing failures are logged and
 * go no further than ParseCmsData.
 */
#include "Framework/Platform/Web/CmsStore.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace tavik {
namespace {

using Json = nlohmann::json;

// Lets a field come as text or as another JSON value: 3 and "3" both give the text 3.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The whole text as a decimal integer, or an exception naming what it was.
int IntegerOf(const std::string& text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "12a"; a
    // number too large for int fails through the error code.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw std::runtime_error{Format("{} \"{}\" is not a number", what, text)};
    }
    return value;
}

std::string Shown(const std::optional<std::string>& text) {
    return text.value_or("null");
}

}  // namespace

void CorvaneStepCmsData::LogContent() const {
    Log::Info("{} | {} | {}", Shown(content0), Shown(content1), Shown(content2));
}

void CmsStore::OnCreate() {
    // The parent's client comes first; one on this object itself is only the fallback.
    if (const Ref<Object> parent = GetObject().Parent()) tavikApi = parent->Get<TavikApi>();
    if (!tavikApi) tavikApi = Get<TavikApi>();
}

void CmsStore::RefreshCmsData() {
    if (!tavikApi) {
        Log::Warning("The content store has no web client");
        return;
    }
    auto call = tavikApi->SetupGetCmsInformation(clientName);
    call->IsDone.Add(this, &CmsStore::OnCmsInfoReceived);
    call->Request(*this);
}

void CmsStore::OnCmsInfoReceived(s_ResponseStructure response) {
    Log::Info("CMS LOG!!");
    Log::Info("{} | {} | {}", response.data, response.code, response.error.value_or("none"));
    ParseCmsData(response.data);
}

void CmsStore::ParseCmsData(const std::string& data) {
    Log::Info("{}", data);
    try {
        const Json outer = Json::parse(data);
        const Json& member = outer.at(0).at("data");
        // The array may come directly or as a string that holds JSON, which needs a second parse.
        const Json items = member.is_string() ? Json::parse(member.get<std::string>()) : member;
        if (!items.is_array()) throw std::runtime_error{"the content data is not an array"};
        ParseDataForCorvane(items);
    } catch (const std::exception& failure) {
        Log::Info("Failed to parse Cms Data");
        Log::Warning("{}", failure.what());
    }
}

void CmsStore::ParseDataForCorvane(const Json& items) {
    for (const Json& item : items) {
        const int module = IntegerOf(TextOf(item.at("module")), "module");
        std::string name = TextOf(item.at("name"));
        if (name.find("Step") == std::string::npos) continue;

        for (size_t at; (at = name.find("Step")) != std::string::npos;) name.erase(at, 4);
        if (name.size() < 2 || name[0] < '0' || name[0] > '9') {
            throw std::runtime_error{Format("\"{}\" does not name a step", TextOf(item.at("name")))};
        }
        // "Step1_2" has become "1_2" by now: step 1, slot 2. The step is one digit and the
        // character after it is skipped unread, so "Step10_2" leaves "_2" as the slot and throws.
        const int step = name[0] - '0';
        const int slot = IntegerOf(name.substr(2), "slot");

        CorvaneStepCmsData& texts = cmsData[module][step];
        std::optional<std::string>* slots[] = {&texts.content0, &texts.content1, &texts.content2};
        // A slot outside 0 to 2 is dropped without an error, though the step's entry already
        // exists by then.
        if (slot >= 0 && slot <= 2) *slots[slot] = TextOf(item.at("moduleCategory"));
    }
    DebugCmsData();
}

void CmsStore::DebugCmsData() const {
    for (const auto& [module, steps] : cmsData) {
        for (const auto& [step, texts] : steps) {
            Log::Info("Module {} | Step {} | Content: {} | {} | {}", module, step, Shown(texts.content0),
                      Shown(texts.content1), Shown(texts.content2));
        }
    }
}

}  // namespace tavik
