#pragma once

#include <deque>
#include <functional>
#include <set>
#include <unordered_map>

#include "Engine/Core/Content/Catalogue.h"

namespace tavik {

/// Gathers faults, so that one run reports all of them and not only the first.
class Faults {
public:
    void Add(const Fault& fault);
    void Try(auto&& work) {
        try {
            work();
        } catch (const ContentError& error) {
            for (const Fault& fault : error.faults) Add(fault);
        }
    }
    void ThrowIfAny() const;
    const std::vector<Fault>& All() const { return all_; }

private:
    std::vector<Fault> all_;
};

/// A world's view of the content folders: it finds and parses files, and shares loaded assets.
///
/// The name "a/b/c" means the file "a/b/c.yaml", or else the entry "c" of the file "a/b.yaml".
class Content {
public:
    Content(std::shared_ptr<const Registry> classes, std::vector<std::string> folders);

    const Registry& Classes() const { return *classes_; }
    const std::vector<std::string>& Folders() const { return folders_; }
    /// The catalogues of all folders together.
    const Catalogue& GetCatalogue();

    /// The path of a file, given below the content folders. Nothing outside them is found.
    std::optional<std::string> Locate(std::string_view file) const;
    /// Parses a file that may lie anywhere.
    Value ReadFile(const std::string& path);

    /// A name that comes from code, as if the catalogue held it.
    Value NameValue(std::string name);
    /// The name of a file below the content folders, as a value whose faults lie in that file.
    Value FileValue(const std::string& name);
    /// What `name` names, with maps of `arguments` for its `params`. Objects in it become parts of `root`.
    Value Open(const Value& name, const std::vector<Value>& arguments = {}, Build* build = nullptr,
               Object* root = nullptr);

    /// Queues the document `name` to be parsed by `ParseAhead`, with every document that it names in turn,
    /// so that a build that opens them later finds them parsed.
    void ReadAhead(const std::string& name);
    /// Parses queued documents while their files come to at most `bytes`, or the first one if it is larger;
    /// returns how many bytes were read, so 0 once none is left. A document that does not parse is left for
    /// whoever opens it, to fault in its place.
    size_t ParseAhead(size_t bytes);

    /// Loads by name whatever a field can: `content.Load<Asset<Model>>("shared/hex-bolt")`.
    template <class T>
    T Load(std::string name) {
        return NameValue(std::move(name)).As<T>();
    }

    /// What is left of loading an asset, and how many bytes it decodes, as a measure of its cost.
    struct Rest {
        std::function<void()> work;
        size_t bytes = 0;
    };

    /// The asset of this type and key, loaded on first use.
    template <class T>
    std::shared_ptr<T> Cached(const std::string& key, auto load) {
        return CachedInTwo<T>(key, [&] { return std::pair{load(), Rest{}}; });
    }
    /// Like `Cached`, for an asset whose file takes long to decode: `load` makes it from what the file's
    /// header says, and returns it with the rest of the work. While a load is spread over frames
    /// (`SpreadLoad`), the rest waits for `FinishLater`; otherwise, and whenever the asset is asked for
    /// again, it is done at once.
    template <class T>
    std::shared_ptr<T> CachedInTwo(const std::string& key, auto load) {
        const std::string fullKey = TypeName<T>() + ":" + key;
        if (const auto known = assets_.find(fullKey); known != assets_.end()) {
            if (known->second.rest.work) std::exchange(known->second.rest, {}).work();
            return std::static_pointer_cast<T>(known->second.value);
        }
        auto [loaded, rest] = load();
        Loaded& entry = assets_[fullKey] = {std::const_pointer_cast<std::remove_const_t<T>>(loaded)};
        if (rest.work && spreading_) {
            entry.rest = std::move(rest);
            unfinished_.push_back(fullKey);
        } else if (rest.work) {
            rest.work();
        }
        return std::static_pointer_cast<T>(entry.value);
    }
    /// Whether the rest of loading an asset waits for `FinishLater`: while a scene's fields are read.
    void SpreadLoad(bool on) { spreading_ = on; }
    /// Finishes the assets that wait, in order, until about `bytes` are decoded (at least one asset); returns
    /// whether none is left. A fault in one is thrown once it is out of the queue.
    bool FinishLater(size_t bytes);
    bool HasUnfinished() const { return !unfinished_.empty(); }
    /// What the assets made so far have cost, in about the bytes that they hold, so that a load can spread
    /// them over its frames.
    void Spend(size_t bytes) { spent_ += bytes; }
    size_t Spent() const { return spent_; }

    std::shared_ptr<DataAsset> LoadDataAsset(const Value& value, std::string_view typeName,
                                             std::shared_ptr<DataAsset> (*make)());
    void RevertAssets();
    void ReleaseUnusedAssets();

    /// Checks that a template exists, and remembers it for `CheckContent`.
    void NoteTemplate(const Value& name);
    const std::set<std::string>& NotedTemplates() const { return notedTemplates_; }

private:
    struct Loaded {
        std::shared_ptr<void> value;
        DataAsset* data = nullptr;
        /// What is left to make it whole.
        Rest rest;
    };

    const Node& Parse(const std::string& name, const std::string& path);
    const Node* FindDocument(const std::string& name);
    /// Queues the documents that the texts below `node` name.
    void QueueNamed(const Node& node);

    std::shared_ptr<const Registry> classes_;
    std::vector<std::string> folders_;
    std::optional<Catalogue> catalogue_;

    std::multimap<std::string, std::string> files_;
    std::unordered_map<std::string, Node> parsed_;
    std::unordered_map<std::string, const Node*> documents_;
    std::unordered_map<std::string, Node> names_;
    std::unordered_map<std::string, Loaded> assets_;
    size_t assetDepth_ = 0;
    bool spreading_ = false;
    size_t spent_ = 0;
    std::deque<std::string> unfinished_;
    /// Every document of the content folders, by name, and those that wait to be parsed.
    std::optional<std::set<std::string>> documentNames_;
    std::deque<std::string> ahead_;
    std::set<std::string> notedTemplates_;
};

}  // namespace tavik
