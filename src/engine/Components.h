#pragma once

namespace engine {

class ComponentRegistry;

/// Each is defined in its own folder. The Engine calls them all.
void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterAnimationComponents(ComponentRegistry& registry);
void RegisterPhysicsComponents(ComponentRegistry& registry);
void RegisterInterfaceComponents(ComponentRegistry& registry);
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
