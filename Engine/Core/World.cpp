/*
 * Runs a world: its objects, clock, scene loading and per-world values, reached through a
 * thread-local current world that a `Scope` sets. `Frame` moves the clock, then passes control in
 * a fixed order through systems, loading, starts, physics, frame hooks, due routines and late
 * hooks. Destruction is put off: doomed objects and components wait in lists until `DestroyDoomed`
 * hands them to `Remove`, so the hook lists can hold plain pointers. `ContinueLoading` reads a
 * scene in small portions, and the scene replaces the old one only if the whole load is without
 * faults.
 */
#include "Engine/Core/World.h"

#include <deque>
#include <unordered_set>

#include "Engine/Core/Content/Build.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Core/Scheduler.h"

namespace tavik {
namespace {

thread_local World* currentWorld = nullptr;

/// Loading is rationed by work and not by the wall clock, so that a run can be repeated exactly.
constexpr int kComponentsLoadedPerFrame = 100;
/// Parsing takes about 0.2 to 0.5 ms a kilobyte.
constexpr size_t kBytesParsedPerFrame = 16 * 1024;

/// After a stall, the physics loses time instead of causing the next stall.
constexpr Seconds kLongestPhysicsCatchUp = 200ms;

void Gather(Object& object, std::vector<Object*>& objects) {
    objects.push_back(&object);
    for (Object* child : object.Children()) Gather(*child, objects);
}

}  // namespace

// Build 0 is the scene and build n is the template `upcoming[n - 1]`. While `finished ==
// builds.size()`, the next build has not been made yet.
struct World::Loading {
    std::shared_ptr<SceneLoad> status;
    std::vector<Template> upcoming;
    /// The scene, then a trial copy of each upcoming template.
    std::deque<Build> builds;
    size_t finished = 0;
    /// Of how many builds the documents have been queued to be parsed ahead.
    size_t readAhead = 0;
};

// Scopes nest like a stack: `Get` on world B inside a scope of world A makes B current, then A
// again. They must end in reverse order, on the thread that made them.
World::Scope::Scope(World& world) : previous_{std::exchange(currentWorld, &world)} {}

World::Scope::~Scope() {
    currentWorld = previous_;
}

World::World(WorldSettings settings)
    : log_{std::move(settings.log)},
      random_{settings.seed},
      content_{std::make_unique<Content>(std::move(settings.classes), std::move(settings.contentFolders))},
      scheduler_{std::make_unique<Scheduler>()} {}

World::~World() {
    const Scope scope{*this};
    Quitting();
    loading_.reset();
    // Repeated because an ending hook can create new objects. The scheduler goes only afterwards,
    // since `Remove` still sweeps it.
    while (!objects_.empty()) {
        for (Object* root : Roots()) root->Destroy();
        DestroyDoomed();
    }
    scheduler_.reset();
    content_.reset();
    // Whatever a value asked for while it was made is older, and so outlives it.
    while (!slots_.empty()) {
        // The value leaves the list and the index before it dies at the end of this pass, so a
        // lookup from its destructor does not find it.
        const detail::Slot last = std::move(slots_.back());
        slots_.pop_back();
        std::erase_if(slotIndex_, [&](const auto& entry) { return entry.second == last.value.get(); });
    }
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error{"no world is current: make a World::Scope first"};
    return *currentWorld;
}

void World::Frame(Seconds duration) {
    const Scope scope{*this};
    frameDuration_ = duration;
    now_ += duration;

    Run(&System::BeforeFrame);
    ContinueLoading();
    StartComponents();
    StepPhysics();
    Run(frameHooks_, &Component::OnFrame);
    scheduler_->WakeDue(now_);
    // Components made by the physics, the frame hooks or the routines start here, so they get
    // `OnLateFrame` in this same frame but `OnFrame` only from the next.
    StartComponents();
    Run(&System::Animate);
    Run(lateFrameHooks_, &Component::OnLateFrame);
    Run(&System::AfterFrame);
    DestroyDoomed();
    scheduler_->Sweep();
}

void World::StartComponents() {
    const auto enlist = [](std::vector<Component*>& list, Component* component) {
        list.insert(
            std::ranges::upper_bound(list, component->ExecutionOrder(), {}, &Component::ExecutionOrder),
            component);
    };
    // A start hook may bring more components to life; they take their place in the order at once.
    std::vector<Component*> due;
    while (true) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (component) enlist(due, component.Get());
        }
        if (due.empty()) return;
        // Only one starts before new arrivals are sorted in: if orders 1 and 5 are due and 1
        // brings in a 3, the 3 starts before the 5.
        Component* next = due.front();
        due.erase(due.begin());
        // Skips a component that is no longer live, and one that is listed again after its start.
        if (!next->live_ || std::exchange(next->started_, true)) continue;
        // Enlisted before the start hook runs, so a failing `OnStart` does not cost the component
        // its other hooks.
        if (next->hooks_.physicsStep) enlist(physicsStepHooks_, next);
        if (next->hooks_.frame) enlist(frameHooks_, next);
        if (next->hooks_.lateFrame) enlist(lateFrameHooks_, next);
        Guarded([&] { next->OnStart(); });
    }
}

// Works off the elapsed time in whole steps: a first frame of 50 ms gives two steps and carries 10
// ms over, while a stall of 1 s is cut to 200 ms, which is ten steps.
void World::StepPhysics() {
    physicsTime_ = std::max(physicsTime_, now_ - kLongestPhysicsCatchUp);
    for (; physicsTime_ + kPhysicsStep <= now_ + kTimeTolerance; physicsTime_ += kPhysicsStep) {
        Run(physicsStepHooks_, &Component::OnPhysicsStep);
        Run(&System::PhysicsStep);
    }
}

void World::Run(const std::vector<Component*>& components, void (Component::*hook)()) {
    // The list must not change during this loop: components join it in `StartComponents` and leave
    // it in `Remove`. One that has died since is still listed until then, hence the check of
    // `live_`.
    for (Component* component : components) {
        if (component->live_) Guarded([&] { (component->*hook)(); });
    }
}

void World::Run(void (System::*hook)()) {
    // By index: a system may call another into being.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded([&] { (systems_[i]->*hook)(); });
}

void World::DestroyDoomed() {
    // Each round can doom more, so this goes on until both lists stay empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        std::vector<Object*> objects;
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            // A child of a doomed parent is skipped, as `Gather` reaches it through the parent and
            // would list it twice.
            if (object && !(object->parent_ && object->parent_->IsDoomed())) Gather(*object, objects);
        }
        std::vector<Component*> components;
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) components.push_back(component.Get());
        }
        for (const Object* object : objects) {
            for (const auto& component : object->components_) components.push_back(component.get());
        }
        Remove(std::move(components), objects);
    }
}

void World::Remove(std::vector<Component*> components, const std::vector<Object*>& objects) {
    // Last in, first out: a module's steps are gone before the things they listen to fall silent.
    std::ranges::stable_sort(components, std::greater{}, &Component::ExecutionOrder);
    for (Component* component : components) component->Retire();

    // Those hooks may have added components and moved objects in or out.
    const std::unordered_set<const Object*> gone{objects.begin(), objects.end()};
    for (Object* object : objects) {
        object->inWorld_ = object->active_ = false;
        // By index, with the size read anew, since `Retire` may add components. Those gathered
        // before the call come up again here, so `Retire` and `EndLife` must bear a second call.
        for (size_t i = 0; i < object->components_.size(); ++i) {
            components.push_back(object->components_[i].get());
            components.back()->Retire();
        }
    }
    for (Object* object : objects) {
        // A child that a hook moved in was not gathered, so it is cut loose and doomed for the
        // next round of `DestroyDoomed`. The loop walks a copy because `Link` can change the list.
        for (Object* child : std::vector{object->children_}) {
            if (gone.contains(child)) continue;
            child->Link(nullptr);
            child->Destroy();
        }
        if (!gone.contains(object->parent_)) object->Link(nullptr);
        object->EndLife();
    }
    for (Component* component : components) component->EndLife();
    // Routines whose owner has just ended are freed while the owner's memory is still there, since
    // destroying a coroutine frame runs the destructors of its locals.
    scheduler_->Sweep();

    const auto hasEnded = [](const auto& owner) { return owner->Life().expired(); };
    // `hasEnded` reads the component itself, so the plain pointers in the hook lists must go
    // before the carriers free the components. The objects go last.
    for (auto* hooks : {&physicsStepHooks_, &frameHooks_, &lateFrameHooks_}) std::erase_if(*hooks, hasEnded);
    std::unordered_set<Object*> carriers;
    for (const Component* component : components) carriers.insert(component->object_);
    for (Object* carrier : carriers) std::erase_if(carrier->components_, hasEnded);
    if (!objects.empty()) std::erase_if(objects_, hasEnded);
}

Ref<Object> World::CreateObject(std::string name, Ref<Object> parent) {
    Object& object = *objects_.emplace_back(new Object{*this});
    object.name = std::move(name);
    object.inWorld_ = true;
    object.Link(parent.Get());
    object.RefreshActivity();
    return object;
}

Ref<Object> World::Instantiate(const Template& source, const Placing& placing) {
    const Scope scope{*this};
    Build build{*this};
    build.AddTemplate(source);
    build.Finish();
    if (!build.GetFaults().empty()) {
        for (const Fault& fault : build.GetFaults()) Log::Error("{}", fault.Text());
        ++failures_;
        return {};
    }
    if (content_->GetCatalogue().IsModuleTemplate(source)) content_->RevertAssets();

    Object& root = *build.Roots().front();
    // Parent, pose and `prepare` are settled before `EnterWorld`, so creation hooks find the copy
    // in its place.
    root.Link(placing.parent.Get());
    if (placing.pose) root.SetLocalPose(*placing.pose);
    if (placing.prepare) placing.prepare(root);
    build.EnterWorld();
    return root;
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& object : objects_) {
        if (!object->parent_) roots.push_back(object.get());
    }
    return roots;
}

Ref<Object> World::FindNamed(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->active_ && object->name == name) return *object;
    }
    return {};
}

Ref<Object> World::FindId(std::string_view idPath) const {
    // Breadth first, from the roots inwards; what is on its way out is passed over.
    std::vector<Object*> candidates = Roots();
    const size_t slash = idPath.find('/');
    for (const Object* root : candidates) {
        if (const Ref<Object> part = root->Part(idPath); part && !part->IsDoomed()) return part;
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        Object& object = *candidates[i];
        // This also leaves out everything below it, as its children are not queued.
        if (object.doomed_) continue;
        // For "Rack/Shelf" `slash` is 4: the object's id must be "Rack", and "Shelf" is then
        // looked up as its part. Without a slash the whole text is compared.
        if (object.id_ == idPath.substr(0, slash)) {
            if (slash == idPath.npos) return object;
            if (const Ref<Object> part = object.Part(idPath.substr(slash + 1))) return part;
        }
        candidates.insert(candidates.end(), object.children_.begin(), object.children_.end());
    }
    return {};
}

void World::Publish(const std::string& name, Ref<Object> object) {
    Anchor& anchor = anchors_[name];
    // Stored before the event goes out, so a handler that calls `WhenPublished` for the same name
    // is served at once. An empty handle withdraws the object without calling anyone.
    anchor.object = object;
    if (object) anchor.Published(object);
}

void World::WhenPublished(const std::string& name, OwnerRef owner, std::function<void(Object&)> use) {
    Anchor& anchor = anchors_[name];
    if (anchor.object && !anchor.object->IsDoomed()) return Guarded([&] { use(*anchor.object); });
    anchor.Published.Once(owner, [use = std::move(use)](Ref<Object> object) { use(*object); });
}

std::shared_ptr<const SceneLoad> World::LoadScene(std::string scene, std::vector<Template> upcoming) {
    const auto status = std::make_shared<SceneLoad>(SceneLoad{.scene = std::move(scene)});
    // A load that is dropped here leaves its status with `done` false for good.
    loading_ = std::make_unique<Loading>(Loading{.status = status, .upcoming = std::move(upcoming)});
    return status;
}

void World::ContinueLoading() {
    if (!loading_) return;
    auto& [status, upcoming, builds, finished, readAhead] = *loading_;
    if (finished < 1 + upcoming.size()) {
        if (finished == builds.size()) {
            // The documents are parsed first, in frames of their own; then their objects are made.
            if (readAhead == finished) {
                ++readAhead;
                // The first time, this finds all documents of the content folders: a frame's work.
                return content_->ReadAhead(
                    finished == 0 ? Build::SceneDocument(*content_, status->scene).Name()
                                  : Build::TemplateDocument(*content_, upcoming[finished - 1]).Name());
            }
            if (content_->ParseAhead(kBytesParsedPerFrame) > 0) return;
            Build& build = builds.emplace_back(*this);
            return finished == 0 ? build.AddScene(status->scene) : build.AddTemplate(upcoming[finished - 1]);
        }
        Build& build = builds.back();
        // Preparing starts in the frame after the last fields are read, and the scene opens in the frame
        // after all is prepared, so that no frame does two of them.
        const bool wasRead = build.IsRead();
        const float part = build.Advance(kComponentsLoadedPerFrame);
        // With three upcoming templates, being halfway through the second gives 0.99 * 2.5 / 4,
        // about 0.62. The last hundredth is kept until the load has ended.
        status->progress = 0.99f * (finished + part) / (1 + upcoming.size());
        if (part < 1 || !wasRead || !build.Prepare(kComponentsLoadedPerFrame)) return;
        if (finished == 0) {
            for (const Component* component : build.Components()) component->Upcoming(upcoming);
            std::erase_if(upcoming, [&, seen = std::set<std::string>{}](const Template& each) mutable {
                return !seen.insert(each.name).second;
            });
        }
        ++finished;
        return;
    }

    // Taken over first, since the new scene's hooks may start another load.
    const std::unique_ptr<Loading> load = std::move(loading_);
    // `load` owns the same `Loading` as before, so the names bound above stay valid. A fault in a
    // trial copy counts as much as one in the scene.
    for (const Build& build : builds) {
        status->faults.insert(status->faults.end(), build.GetFaults().begin(), build.GetFaults().end());
    }
    for (const Fault& fault : status->faults) Log::Error("{}", fault.Text());
    status->progress = 1;
    status->done = true;
    if (status->faults.empty()) OpenScene(builds.front(), status->scene);
}

void World::OpenScene(Build& scene, const std::string& name) {
    for (Object* root : Roots()) {
        if (!root->kept_) root->Destroy();
    }
    // Done at once and not at the end of the frame: the old objects must be gone before their
    // assets can count as unused.
    DestroyDoomed();
    content_->ReleaseUnusedAssets();
    content_->RevertAssets();
    // Set before `EnterWorld`, so creation hooks already read the new scene's name.
    sceneName_ = name;
    scene.EnterWorld();
    SceneLoaded(name);
}

int World::SceneBuildIndex() const {
    const auto& scenes = content_->GetCatalogue().scenes;
    const auto entry = scenes.find(sceneName_);
    return entry == scenes.end() ? -1 : entry->second.buildIndex;
}

// What the rest of the engine asks of the current world without needing to see all of it.

Seconds Now() {
    return World::Current().Now();
}

float FrameTime() {
    return static_cast<float>(World::Current().FrameDuration().count());
}

void Log::Write(Level level, const std::string& line) {
    if (const Sink& sink = World::Current().log_) sink(level, line);
}

void Log::Failure(const std::exception& exception) {
    ++World::Current().failures_;
    const bool inContent = dynamic_cast<const ContentError*>(&exception);
    Error(inContent ? "{}" : "Stopped by an exception: {}", exception.what());
}

void* detail::FindSlot(const void* key, Slot (*make)()) {
    World& world = World::Current();
    if (const auto known = world.slotIndex_.find(key); known != world.slotIndex_.end()) return known->second;
    // `make` may come back here for other values, which are then stored first: if A asks for B,
    // `slots_` holds B, then A, and the world's destructor takes A first. The index is searched
    // anew afterwards, as it may have grown meanwhile.
    const Slot slot = make();
    world.slots_.push_back(slot);
    if (slot.system) world.systems_.push_back(slot.system);
    return world.slotIndex_[key] = slot.value.get();
}

}  // namespace tavik
