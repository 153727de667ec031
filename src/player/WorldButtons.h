#pragma once

namespace engine {
class Object;
}

class PeoplePlayer;

/// What the buttons that float over things in the world do. A button's name chooses the operation, which is called on
/// the object two levels above it.
namespace WorldButtons {

/// Does nothing for an unknown name, or where the handler lacks the component.
void Press(engine::Object& button, PeoplePlayer& player);

}  // namespace WorldButtons
