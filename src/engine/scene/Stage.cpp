/*
 * Owns the objects and drives their components through starts, steps, frames and destruction.
 * Enlist puts a component into the callback lists, and RunAll calls those lists and weeds them as
 * it goes. Doom only queues an object; DestroyDoomed says the farewells and frees it, so callbacks
 * can doom anything while a list is being walked. A scene change follows the same path:
 * RequestScene notes the name, and SwitchScene dooms the old roots before it builds the new ones.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <random>

#include "engine/Errors.h"
#include "engine/assets/Builder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

Stage* running = nullptr;

/// Seven random digits for this run and nine for counting: two games all but never share an id.
ObjectId FirstId() {
    std::random_device device;
    // 1'234'567 gives 1'234'567'000'000'000 as the first id, and NewObject counts up from there.
    return std::uniform_int_distribution<ObjectId>(1'000'000, 8'999'999)(device) * 1'000'000'000;
}

std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}

// Looks up through the parents, so a part that was moved under a living object no longer counts as
// dying.
bool IsDying(const Object& object) {
    return object.IsBeingDestroyed() || (object.Parent() && IsDying(*object.Parent()));
}

void CollectComponents(const Object& object, std::vector<Ref<Component>>& all) {
    for (const auto& component : object.Components()) all.emplace_back(*component);
    for (const Ref<Object>& child : object.Children()) CollectComponents(*child, all);
}

}  // namespace

Stage::Stage(ComponentRegistry types) : templates(std::move(types)), nextId(FirstId()) {
    // Thrown before `running` is set, and a constructor that throws runs no destructor, so the
    // first Stage stays in place.
    if (running) throw std::logic_error("an engine is already running");
    running = this;
}

Stage::~Stage() {
    // The reading thread uses `templates`, so it has to finish before the teardown. Unlike get(),
    // wait() does not rethrow a failed read.
    if (sceneFiles.valid()) sceneFiles.wait();
    // An OnDestroy may make new objects, so this repeats until none are left. `running` is cleared
    // last because such callbacks may still call Get.
    while (!objects.empty()) {
        for (const Ref<Object>& root : Roots()) Doom(*root);
        DestroyDoomed();
    }
    running = nullptr;
}

Stage& Stage::Get() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

Object& Stage::NewObject(SharedText name) {
    Object& object = *objects.emplace_back(new Object(name, nextId++));
    // Must match the object's place in `objects`; Free relies on it to remove without a search.
    object.stageIndex = static_cast<std::uint32_t>(objects.size() - 1);
    sortedRoots.reset();
    return object;
}

void Stage::Doom(Object& object) {
    if (!std::exchange(object.doomed, true)) doomed.emplace_back(object);
}

void Stage::Enlist(Component& component) {
    if (!component.started) starting.emplace_back(component);
    const auto enter = [&](std::vector<Ref<Component>>& list, bool Callbacks::*flag) {
        // The flag stays set until RunAll drops the entry, so a component that is switched off and
        // on in between is not listed twice.
        if (component.callbacks.*flag && !std::exchange(component.listed.*flag, true)) list.emplace_back(component);
    };
    enter(stepping, &Callbacks::step);
    enter(framing, &Callbacks::frame);
    enter(lateFraming, &Callbacks::lateFrame);
}

/// Kept until an object is made, freed or given another parent: a large map has thousands of roots, and tools ask for
/// them every frame.
std::vector<Ref<Object>> Stage::Roots() const {
    if (sortedRoots) return *sortedRoots;
    std::vector<std::pair<ObjectId, Object*>> byId;
    for (const auto& object : objects) {
        if (!object->parent) byId.emplace_back(object->Id(), object.get());
    }
    // Ids are handed out in rising order, so this restores the order of creation, which the swaps
    // in Free disturb in `objects`.
    std::ranges::sort(byId, {}, &std::pair<ObjectId, Object*>::first);
    std::vector<Ref<Object>>& roots = sortedRoots.emplace();
    roots.reserve(byId.size());
    for (const auto& [id, root] : byId) roots.emplace_back(*root);
    return roots;
}

void Stage::RunStarts() {
    // By index, because an OnStart may enlist more components, which then start in this same pass.
    // One that is not running is passed over unstarted, and Enlist enters it again when it runs.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (component && component->running && !std::exchange(component->started, true)) {
            component->Guarded([component] { component->OnStart(); });
        }
    }
    // A land's build starts tens of thousands at once; a frame, a few.
    constexpr size_t kKeptRoom = 1024;
    if (starting.capacity() > kKeptRoom) {
        starting = {};
    } else {
        starting.clear();
    }
}

void Stage::RunSteps() {
    RunAll(stepping, &Callbacks::step, &Component::OnStep);
}

void Stage::RunFrames() {
    RunAll(framing, &Callbacks::frame, &Component::OnFrame);
}

void Stage::RunLateFrames() {
    RunAll(lateFraming, &Callbacks::lateFrame, &Component::OnLateFrame);
}

void Stage::RunAll(std::vector<Ref<Component>>& list, bool Callbacks::*flag, void (Component::*callback)()) {
    // Gives components that were enlisted since the last pass their OnStart before their first
    // callback.
    RunStarts();
    // Components enlisted by a callback land behind `count` and wait for the next pass. With five
    // listed, one of them gone and two added meanwhile, `kept` is 4, and erasing from 4 up to 5
    // leaves six.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        if (!component->running) {
            // Lets Enlist enter it again when it next runs.
            component->listed.*flag = false;
            continue;
        }
        list[kept++] = list[i];
        // Happens when a component was switched off before its start and an earlier callback of
        // this pass switched it on; it keeps its place and starts before the next pass.
        if (!component->started) continue;
        try {
            (component->*callback)();
        } catch (const std::exception& fault) {
            component->Report(fault);
        }
    }
    list.erase(list.begin() + kept, list.begin() + count);
}

void Stage::DestroyDoomed() {
    Interface::ReleaseLostPointers();
    while (!doomed.empty()) {
        // Whatever the farewells doom goes into the emptied list and makes the next batch.
        const std::vector<Ref<Object>> batch = std::exchange(doomed, {});
        std::vector<Ref<Component>> components;
        for (const Ref<Object>& object : batch) {
            if (object) object->SetActive(false);
        }
        // Collected before the first OnDestroy, since a farewell may rearrange the objects.
        for (const Ref<Object>& object : batch) {
            if (object) CollectComponents(*object, components);
        }
        for (const Ref<Component>& component : components) {
            // An earlier farewell may have moved it out of the batch.
            if (!IsDying(component->Owner())) continue;
            if (std::exchange(component->created, false)) component->Guarded([&] { component->OnDestroy(); });
        }
        // A farewell callback may have woken a part of the batch again.
        for (const Ref<Object>& object : batch) {
            if (object) object->SetActive(false);
        }
        // Destroys the coroutines of ended sequences while the objects of the batch still exist.
        scheduler.FreeEnded();
        for (const Ref<Object>& object : batch) {
            // Already gone if it was freed along with a parent from the same batch.
            if (!object) continue;
            object->Link({});
            Free(*object);
        }
    }
}

void Stage::Free(Object& object) {
    sortedRoots.reset();
    for (const Ref<Object>& child : object.children) Free(*child);
    // Read only after the children are freed, because each removal moves the last object into the
    // gap. With the child at 0 and this object last at 2, freeing the child moves this one to 0.
    const std::uint32_t index = object.stageIndex;
    std::swap(objects[index], objects.back());
    objects[index]->stageIndex = index;
    // Held until the function returns, so the destructor runs when `objects` is whole again.
    const std::unique_ptr<Object> freed = std::move(objects.back());
    objects.pop_back();
}

void Stage::RequestScene(std::string_view name, bool inBackground) {
    requestedScene = name;
    // Dropping the future of an unfinished std::async waits for its thread, so a new request first
    // sits out an earlier background read.
    sceneFiles = {};
    if (inBackground) {
        sceneFiles = std::async(std::launch::async, [this, path = ScenePath(*requestedScene)] { templates.Get(path); });
    }
}

void Stage::SwitchScene() {
    if (!requestedScene) return;
    if (sceneFiles.valid() && sceneFiles.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Dropped without get(), so a failed background read does not throw here.
    sceneFiles = {};
    // Cleared before the build, so a request made while the scene is being built survives for the
    // next switch.
    const std::string name = *std::exchange(requestedScene, {});
    // Read first: a scene that cannot be had leaves the running one as it is.
    const Blueprint& scene = templates.Get(ScenePath(name));
    // Farewells may make new roots, so this repeats until those left are kept ones.
    for (bool any = true; any;) {
        any = false;
        for (const Ref<Object>& root : Roots()) {
            if (root->kept) continue;
            Doom(*root);
            any = true;
        }
        DestroyDoomed();
    }
    Screen::ReleaseUnused();
    sceneName = name;
    Builder::BuildScene(scene);
    // What was doomed during the build goes before the starts below.
    DestroyDoomed();
    RunStarts();
}

}  // namespace engine
