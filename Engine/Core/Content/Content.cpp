/*
 * Finds, parses and keeps the content of a list of folders, where an earlier folder overrides a
 * later one. A name goes through FindDocument to a parsed node, and Open wraps that node in a
 * scope with its arguments, which Build and LoadDataAsset then read. Files, documents and assets
 * are cached, so repeated use costs a lookup. ReadAhead, QueueNamed and ParseAhead fill the
 * document cache early, a share at a time, and FinishLater does the same for the postponed work of
 * assets.
 */
#include "Engine/Core/Content/Content.h"

#include <filesystem>

#include "Engine/Core/Content/Yaml.h"
#include "Engine/Core/Registry.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCatalogueFile = "catalogue.yaml";
// Limits both a chain of `use` and assets that load one another through their fields.
constexpr size_t kDeepestAsset = 24;

bool IsFile(const fs::path& path) {
    // With an error code, a path that is missing or cannot be examined counts as no file instead
    // of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

void Faults::Add(const Fault& fault) {
    // The same fault can come up by several ways, for instance when a broken file is used by many
    // scenes; it is kept once.
    if (!std::ranges::count(all_, fault)) all_.push_back(fault);
}

void Faults::ThrowIfAny() const {
    if (!all_.empty()) throw ContentError{all_};
}

Content::Content(std::shared_ptr<const Registry> classes, std::vector<std::string> folders)
    : classes_{std::move(classes)}, folders_{std::move(folders)} {}

const Catalogue& Content::GetCatalogue() {
    // Read on first use and kept. If a catalogue is faulty, nothing is stored, and the next call
    // reads it again.
    if (catalogue_) return *catalogue_;
    Catalogue all;
    for (const std::string& folder : folders_) {
        const fs::path path = fs::path{folder} / kCatalogueFile;
        if (!IsFile(path)) continue;
        auto one = ReadFile(path).As<Catalogue>();
        // merge moves over just the entries whose key is new, so the first folder to define a name
        // wins, and the losers stay behind in `one`.
        all.scenes.merge(one.scenes);
        all.templates.merge(one.templates);
        all.modules.merge(one.modules);
        // A folder before this one that has a module of the same ID keeps its place in the list.
        for (std::string& id : one.trainings) {
            // After the merge, `one.modules` holds just the modules that an earlier folder had
            // already. If that folder has `weld` and this one has `weld` and `saw`, `weld` is left
            // behind and only `saw` joins the list.
            if (std::ranges::find(all.trainings, id) == all.trainings.end() && !one.modules.contains(id))
                all.trainings.push_back(std::move(id));
        }
    }
    return catalogue_.emplace(std::move(all));
}

std::optional<std::string> Content::Locate(std::string_view file) const {
    // Normalised before the test, so `a/../b` becomes `b` and is looked up, while `a/../../b`
    // becomes `../b` and is refused for leaving the folders.
    const fs::path relative = fs::path{file}.lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const std::string& folder : folders_) {
        if (IsFile(folder / relative)) return folder / relative;
    }
    return std::nullopt;
}

const Node& Content::Parse(const std::string& name, const std::string& path) {
    // Keyed by path and not by name, so ReadFile and FindDocument share one parse of a file.
    if (const auto known = parsed_.find(path); known != parsed_.end()) return known->second;
    return parsed_.emplace(path, ParseYaml(*files_.emplace(name, path))).first->second;
}

Value Content::ReadFile(const std::string& path) {
    std::string name;
    for (const std::string& folder : folders_) {
        // Cuts the folder off, so that the name matches the one under which FindDocument would
        // parse the file.
        if (path.starts_with(folder)) name = fs::path{path}.lexically_relative(folder);
    }
    return {Parse(name, path), std::make_shared<FileScope>(FileScope{.content = this})};
}

// Wraps a name that comes from code as if it were text in the catalogue, so that a fault about it
// has a file to point to. The node lives in `names_`, as the returned Value refers to it.
Value Content::NameValue(std::string name) {
    const auto [entry, isNew] = names_.try_emplace(name);
    if (isNew) {
        const auto file =
            files_.emplace(kCatalogueFile, Locate(kCatalogueFile).value_or(ToText(kCatalogueFile)));
        entry->second = {.kind = Node::Kind::Text, .text = std::move(name), .file = &*file};
    }
    return {entry->second, std::make_shared<FileScope>(FileScope{.content = this})};
}

Value Content::FileValue(const std::string& name) {
    // The prefix keeps this entry apart from one that NameValue makes for the same text, which
    // names the catalogue as its file.
    const auto [entry, isNew] = names_.try_emplace("#file:" + name);
    if (isNew) {
        const auto file = files_.emplace(name, Locate(name).value_or(name));
        entry->second = {.kind = Node::Kind::Text, .text = name, .file = &*file};
    }
    return {entry->second, std::make_shared<FileScope>(FileScope{.content = this})};
}

// Tries the name as a file, then as an entry in a library file: without a file
// `player/hand-poses/right.yaml`, it finds `player/hand-poses` and takes its key `right`. Returns
// null if neither exists, and does not remember that.
const Node* Content::FindDocument(const std::string& name) {
    if (const auto known = documents_.find(name); known != documents_.end()) return known->second;
    if (const auto path = Locate(name + ".yaml")) return documents_[name] = &Parse(name + ".yaml", *path);

    const size_t slash = name.rfind('/');
    const Node* library = slash == name.npos ? nullptr : FindDocument(name.substr(0, slash));
    // A map's items alternate between key and value, so the loop looks at every second one and
    // returns the one after it.
    for (size_t i = 0; library && library->kind == Node::Kind::Map && i < library->items.size(); i += 2) {
        if (library->items[i].text == name.substr(slash + 1))
            return documents_[name] = &library->items[i + 1];
    }
    return nullptr;
}

// Queues the file that holds a document, if there is one. Text that names no document is dropped
// without a fault, since QueueNamed passes on any short text it meets.
void Content::ReadAhead(const std::string& name) {
    if (!documentNames_) {
        documentNames_.emplace();
        for (const std::string& folder : folders_) {
            std::error_code error;
            for (auto each = fs::recursive_directory_iterator{folder, error};
                 !error && each != fs::recursive_directory_iterator{}; each.increment(error)) {
                const std::string& path = each->path().native();
                // Six characters are the slash and `.yaml`, so what is longer has a name in
                // between.
                if (!path.ends_with(".yaml") || path.size() <= folder.size() + 6) continue;
                const size_t start = folder.size() + (folder.ends_with('/') ? 0 : 1);
                // For the folder `data` and the path `data/a.yaml`, `start` is 5 and the length is
                // 11 - 5 - 5 = 1, which gives `a`.
                documentNames_->insert(path.substr(start, path.size() - start - 5));
            }
        }
    }
    // A library's entry is parsed with its file: "player/hand-poses/right" lies in "player/hand-poses".
    std::string file = name;
    while (!documentNames_->contains(file)) {
        const size_t slash = file.rfind('/');
        if (slash == file.npos) return;
        file.resize(slash);
    }
    if (!documents_.contains(file)) ahead_.push_back(std::move(file));
}

void Content::QueueNamed(const Node& node) {
    if (node.kind == Node::Kind::Text) {
        // Very long text is taken for prose and not looked up.
        if (node.text.empty() || node.text.size() > 200) return;
        if (!node.text.starts_with("./")) return ReadAhead(node.text);
        // A name with `./` counts from the folder of the file it stands in: `./door` in
        // `rooms/hall.yaml` becomes `rooms/door`.
        return ReadAhead((fs::path{node.file->first}.parent_path() / node.text.substr(2))
                             .lexically_normal()
                             .generic_string());
    }
    // A map's keys name fields, not documents.
    const size_t step = node.kind == Node::Kind::Map ? 2 : 1;
    // Starts at 1 and steps by 2 for a map, to visit its values; starts at 0 and steps by 1 for a
    // list.
    for (size_t i = step - 1; i < node.items.size(); i += step) QueueNamed(node.items[i]);
}

size_t Content::ParseAhead(size_t bytes) {
    size_t read = 0;
    while (!ahead_.empty()) {
        const std::string& name = ahead_.front();
        const std::optional<std::string> path = Locate(name + ".yaml");
        // The queue may hold a name twice, or one that has been opened since it was queued.
        if (documents_.contains(name) || !path) {
            ahead_.pop_front();
            continue;
        }
        // A large file has a frame to itself rather than overrun one that others have begun. Opening a file
        // costs about as much as parsing half a kilobyte.
        std::error_code error;
        const size_t size = fs::file_size(*path, error) + 512;
        // With nothing read yet, a file is taken whatever its size, so each call gets on. With a
        // limit of 10,000 and 6,000 read, a file that counts 5,000 waits for the next call.
        if (read > 0 && read + size > bytes) break;
        read += size;
        // Taken out of the queue before parsing, because QueueNamed adds to the same queue and a
        // faulty file must not stay at its front.
        const std::string parsed = std::move(ahead_.front());
        ahead_.pop_front();
        // A fault is dropped here because the document is not stored in that case, so opening it
        // for real meets the fault again and reports it.
        try {
            if (const Node* document = FindDocument(parsed)) QueueNamed(*document);
        } catch (const ContentError&) {
        }
    }
    return read;
}

// Opens a document with its own scope and checks the arguments against its `params`. The scope
// links outward to that of `name` only during a build, which is the chain that Build follows for
// ids and for files that include themselves.
Value Content::Open(const Value& name, const std::vector<Value>& arguments, Build* build, Object* root) {
    const Node* document = FindDocument(name.Name());
    if (!document) name.Fail("there is no content named '{}'", name.Name());

    const auto scope = std::make_shared<FileScope>(FileScope{.content = this,
                                                             .outer = build ? name.Scope() : nullptr,
                                                             .document = document,
                                                             .build = build,
                                                             .root = root});
    const Value opened{*document, scope};
    const Value parameters = opened.IsMap() ? opened["params"] : Value{};
    std::set<std::string> declared;
    for (const Value& key : parameters.Keys()) declared.insert(key.Text());
    // The defaults are set after `opened` was made, which works because both share the one scope.
    if (parameters) scope->defaults = parameters.Source();

    for (const Value& map : arguments) {
        for (const auto& [key, value] : map.Entries()) {
            if (!declared.contains(key.Text()))
                key.Fail("'{}' has no parameter '{}'", name.Name(), key.Text());
            // An empty value does not count as given, so an earlier map's argument or the default
            // stays in force. With two maps that both set `size`, the later one wins.
            if (value) scope->arguments[key.Text()] = value;
        }
    }
    for (const std::string& parameter : declared) {
        if (scope->arguments.contains(parameter)) continue;
        const Value standard = parameters[parameter];
        // Looks at the text as written: a parameter declared as `size: required` has no default
        // and must have come with the arguments.
        if (standard.IsText() && standard.Source()->text == "required") {
            name.Fail("'{}' needs the parameter '{}'", name.Name(), parameter);
        }
    }
    return opened;
}

std::shared_ptr<DataAsset> Content::LoadDataAsset(const Value& value, std::string_view typeName,
                                                  std::shared_ptr<DataAsset> (*make)()) {
    // The type is part of the key, so one document read as two types gives two assets. An asset
    // written in place has no name and goes by its Key.
    const std::string key = Format("{}:{}", typeName, value.IsText() ? value.Name() : value.Key());
    if (const auto known = assets_.find(key); known != assets_.end()) {
        return {known->second.value, known->second.data};
    }

    std::vector<Value> layers{value.IsText() ? Open(value) : value};
    // Puts each base in front of what uses it: if `a` uses `b` and `b` uses `c`, the layers end as
    // c, b, a, and the fields of `a` are read last.
    while (const Value base = layers.front()["use"]) {
        if (layers.size() > kDeepestAsset) base.Fail("'{}' includes itself", base.Name());
        layers.insert(layers.begin(), Open(base, {layers.front()["with"]}));
    }

    std::shared_ptr<DataAsset> asset = make();
    // A later layer's `class` replaces the object made for an earlier one, so the user's choice
    // beats the base's, and `make` serves when no layer names a class.
    for (const Value& layer : layers) {
        const Value name = layer["class"];
        if (name) asset = name.As<ClassOf<DataAsset>>().Make();
    }

    if (assetDepth_ > kDeepestAsset) value.Fail("this asset includes itself");
    Faults faults;
    ++assetDepth_;
    // Try holds a fault back until `assetDepth_` has been lowered again; ThrowIfAny then passes it
    // on to the caller.
    faults.Try([&] {
        asset->Read(layers);
        asset->OnRead(layers.back());
    });
    --assetDepth_;
    faults.ThrowIfAny();
    // Stored after reading has succeeded, so a faulty asset is not handed out later. An asset that
    // loads itself does not find itself here either, and the depth limit ends that.
    assets_[key] = {asset, asset.get()};
    return asset;
}

void Content::RevertAssets() {
    for (const auto& [key, asset] : assets_) {
        // Entries without `data` are not data assets and have nothing to revert.
        if (asset.data) asset.data->Revert();
    }
}

bool Content::FinishLater(size_t bytes) {
    // Tests the ration before each asset, so any above 0 finishes at least one. With 1 MiB, two
    // assets of 300 KiB count 556 KiB each, and the loop ends after the second.
    for (size_t spent = 0; spent < bytes && !unfinished_.empty();) {
        const auto entry = assets_.find(unfinished_.front());
        unfinished_.pop_front();
        // The asset may have been released while it waited, or its work may have been done
        // already.
        if (entry == assets_.end() || !entry->second.rest.work) continue;
        // Takes the work out of the entry before running it, so it cannot run a second time, not
        // even after a fault.
        const Rest rest = std::exchange(entry->second.rest, {});
        // Opening and unpacking a file costs about as much as decoding a quarter of a megabyte.
        spent += rest.bytes + 256 * 1024;
        rest.work();
    }
    return unfinished_.empty();
}

// An asset is unused when the cache holds its last shared pointer. Once an asset goes, one that
// only it held drops to a count of 1 and goes too, at the latest in the next pass; the loop ends
// when a pass erases nothing.
void Content::ReleaseUnusedAssets() {
    // Releasing one asset can leave those that it held unused.
    while (std::erase_if(assets_, [](const auto& entry) { return entry.second.value.use_count() == 1; })) {
    }
}

// Records a template that content refers to, after making sure that it exists in the catalogue or
// as a document. CheckContent builds what is noted here.
void Content::NoteTemplate(const Value& name) {
    if (!GetCatalogue().templates.contains(name.Name()) && !FindDocument(name.Name())) {
        name.Fail("there is no template named '{}'", name.Name());
    }
    notedTemplates_.insert(name.Name());
}

}  // namespace tavik
