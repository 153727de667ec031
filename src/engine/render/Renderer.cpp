/*
 * Lists a renderer in the world picture while it is enabled and passes on its moves.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/WorldPicture.h"

namespace engine {
namespace {

std::uint64_t births = 0;

}  // namespace

Renderer::Renderer() : birth(++births) {}

// Removes it even if it was never enabled or is already disabled.
Renderer::~Renderer() {
    WorldPicture::Remove(*this);
}

void Renderer::Bind(Fields& field) {
    field("layer", layer);
    field("order", order);
    field("stack", stack);
    field("color", color);
    field("fine", fine);
    field("lying", lying);
}

void Renderer::OnEnable() {
    WorldPicture::Add(*this);
}

void Renderer::OnDisable() {
    WorldPicture::Remove(*this);
}

void Renderer::OnMoved() {
    WorldPicture::NoteMoved(*this);
}

// The conversion keeps the x and y of the first two axes and drops all z.
glm::mat2 Renderer::UprightAxes() const {
    return glm::mat2(Owner().Axes());
}

}  // namespace engine
