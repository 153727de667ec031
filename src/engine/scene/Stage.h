#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Owns every object and calls their components in order. Internal to the engine; one per Engine.
class Stage {
public:
    explicit Stage(ComponentRegistry types);
    ~Stage();
    static Stage& Get();

    /// A root that is not yet awake.
    Object& NewObject(SharedText name);
    void Doom(Object& object);
    /// Enters a component that began running into the lists of the callbacks that it has.
    void Enlist(Component& component);
    std::vector<Ref<Object>> Roots() const;
    /// An object became a root, or stopped being one.
    void Reparented() { sortedRoots.reset(); }

    void RunStarts();
    void RunSteps();
    void RunFrames();
    void RunLateFrames();
    void DestroyDoomed();

    void RequestScene(std::string_view name, bool inBackground);
    /// Replaces the scene if one was requested and its files are read.
    void SwitchScene();
    bool IsSceneRequested() const { return requestedScene.has_value(); }
    const std::string& SceneName() const { return sceneName; }
    static void Keep(Object& root) { root.kept = true; }

    Scheduler scheduler;
    Templates templates;

private:
    void RunAll(std::vector<Ref<Component>>& list, bool Callbacks::*flag, void (Component::*callback)());
    void Free(Object& object);

    std::vector<std::unique_ptr<Object>> objects;
    mutable std::optional<std::vector<Ref<Object>>> sortedRoots;
    std::vector<Ref<Object>> doomed;
    std::vector<Ref<Component>> starting, stepping, framing, lateFraming;
    ObjectId nextId;
    std::string sceneName;
    std::optional<std::string> requestedScene;
    std::future<void> sceneFiles;
};

}  // namespace engine
