#pragma once

#include "engine/scene/Component.h"

// Components without behaviour, by which a template can mark an object.

class EmptyComponent : public engine::Component {};

class ParticleRender : public engine::Component {};
