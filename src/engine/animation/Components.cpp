/*
 * Adds the animator and the scale, rotation and position tweens to the registry it is handed.
 */
#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator, ScaleTween, RotationTween, PositionTween>();
}

}  // namespace engine
