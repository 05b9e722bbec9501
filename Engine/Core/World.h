#pragma once

#include <optional>
#include <random>
#include <unordered_map>

#include "Engine/Core/Component.h"

namespace tavik {

class Build;
class Content;
class Scheduler;

/// How far the loading of a scene has come.
struct SceneLoad {
    std::string scene;
    float progress = 0;
    bool done = false;
    /// If there are any, the scene was not opened and the one before it is still there.
    std::vector<Fault> faults;
};

struct WorldSettings {
    /// The classes that scene files may name.
    std::shared_ptr<const Registry> classes;
    /// Where content files are looked for, first to last.
    std::vector<std::string> contentFolders;
    unsigned seed = 1;
    Log::Sink log;
};

/// One user's whole application: objects, clock, log, random source and every class-wide value.
/// Worlds share nothing, so one process can run several side by side.
class World {
public:
    /// While one of these exists, its world is the current one of this thread. `Frame` makes its own.
    class Scope {
    public:
        explicit Scope(World& world);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        World* previous_;
    };

    explicit World(WorldSettings settings);
    World(const World&) = delete;
    ~World();

    static World& Current();

    void Frame(Seconds duration);

    Seconds Now() const { return now_; }
    Seconds FrameDuration() const { return frameDuration_; }
    std::mt19937& Random() { return random_; }
    Content& GetContent() const { return *content_; }
    Scheduler& Routines() const { return *scheduler_; }
    /// How many hooks, handlers, routines and templates have failed.
    int FailureCount() const { return failures_; }

    /// This world's one `T`, whether or not it is the current world.
    template <class T>
    T& Get() {
        const Scope scope{*this};
        return PerWorld<T>();
    }

    // Objects

    Ref<Object> CreateObject(std::string name, Ref<Object> parent = {});

    struct Placing {
        Ref<Object> parent;
        /// In the parent's space. Without one, the template's own.
        std::optional<Pose> pose;
        /// Called with the finished copy before any of its hooks runs.
        std::function<void(Object&)> prepare;
    };
    /// Makes a copy of a template. A faulty one is logged and gives an empty handle.
    Ref<Object> Instantiate(const Template& source, const Placing& placing);
    Ref<Object> Instantiate(const Template& source) { return Instantiate(source, {}); }

    /// The first active object of that name.
    Ref<Object> FindNamed(std::string_view name) const;
    /// The object, active or not, with these ids: "CPU", "Rack/Shelf". The outermost match wins.
    Ref<Object> FindId(std::string_view idPath) const;
    std::vector<Object*> Roots() const;

    /// Searches the whole world: for set-up and tests, not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (const Object* root : Roots()) {
            if (search == Search::All || root->IsActive()) root->Collect(all, search);
        }
        return all;
    }
    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        const auto all = FindAll<T>(search);
        return all.empty() ? Ref<T>{} : all.front();
    }

    /// Makes `object` what scene files mean by "@name", where `name` is the template it was made from.
    void Publish(const std::string& name, Ref<Object> object);
    /// Calls `use` with the object published under `name`: now, or when there is one.
    void WhenPublished(const std::string& name, OwnerRef owner, std::function<void(Object&)> use);

    // Scenes

    /// Loads a scene over the next frames, then puts it in place of the present one. `upcoming` templates
    /// are checked and their assets loaded on the way. A load that is still under way is given up.
    std::shared_ptr<const SceneLoad> LoadScene(std::string scene, std::vector<Template> upcoming = {});
    const std::string& SceneName() const { return sceneName_; }
    /// Whether a scene is on its way in.
    bool IsLoading() const { return loading_ != nullptr; }
    /// The open scene's number in the catalogue, or -1.
    int SceneBuildIndex() const;

    /// After the new scene's creation hooks and before its start hooks.
    Event<std::string> SceneLoaded;
    /// When the world is about to end.
    Event<> Quitting;

private:
    friend class Build;
    friend class Component;
    friend class Object;
    friend struct Log;
    friend void* detail::FindSlot(const void*, detail::Slot (*)());

    struct Loading;
    struct Anchor {
        Ref<Object> object;
        Event<Ref<Object>> Published;
    };

    void ContinueLoading();
    void OpenScene(Build& scene, const std::string& name);
    void StartComponents();
    void StepPhysics();
    void Run(const std::vector<Component*>& components, void (Component::*hook)());
    void Run(void (System::*hook)());
    void DestroyDoomed();
    void Remove(std::vector<Component*> components, const std::vector<Object*>& objects);

    Log::Sink log_;
    int failures_ = 0;
    std::mt19937 random_;
    Seconds now_{0};
    Seconds frameDuration_{0};
    Seconds physicsTime_{0};

    std::unique_ptr<Content> content_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unordered_map<const void*, void*> slotIndex_;
    std::vector<detail::Slot> slots_;
    std::vector<System*> systems_;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Component*> physicsStepHooks_, frameHooks_, lateFrameHooks_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::map<std::string, Anchor> anchors_;

    std::string sceneName_;
    std::unique_ptr<Loading> loading_;
};

}  // namespace tavik
