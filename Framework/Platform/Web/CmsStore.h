#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Framework/Platform/Web/TavikApi.h"

namespace tavik {

/// The texts of one step of a module, by slot.
struct CorvaneStepCmsData {
    std::optional<std::string> content0;
    std::optional<std::string> content1;
    std::optional<std::string> content2;

    void LogContent() const;
};

/// A map that keeps its keys in the order they were first added.
template <class Key, class Value>
struct AddedOrderMap : std::vector<std::pair<Key, Value>> {
    const Value* Find(const Key& key) const {
        for (const auto& entry : *this) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value& operator[](const Key& key) {
        for (auto& entry : *this) {
            if (entry.first == key) return entry.second;
        }
        return this->emplace_back(key, Value{}).second;
    }
};

using CmsSteps = AddedOrderMap<int, CorvaneStepCmsData>;

/// The client's texts for every module and step, fetched from the web service after sign-in and kept for
/// as long as the application runs. A later fetch adds and replaces texts, and removes none.
///
/// It lies on a child of the object that holds the web client.
class CmsStore : public Component {
public:
    FIELD(std::string, clientName, "Corvane");

    Ref<TavikApi> tavikApi;
    /// By module number, then by step number.
    AddedOrderMap<int, CmsSteps> cmsData;

    void OnCreate() override;

    /// Fetches the texts with the web client's token.
    void RefreshCmsData();
    void OnCmsInfoReceived(s_ResponseStructure response);
    void ParseCmsData(const std::string& data);
    /// Fills `cmsData` from the inner array of an answer. Throws at the first item it cannot read.
    void ParseDataForCorvane(const nlohmann::json& items);
    void DebugCmsData() const;
};

}  // namespace tavik
