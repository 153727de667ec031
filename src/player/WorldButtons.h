#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

class PeoplePlayer;

/// What the buttons that float over things in the world do. A button's name chooses the operation, which is called on
/// the object two levels above it.
namespace WorldButtons {

/// Does nothing for an unknown name, or where the handler lacks the component.
void Press(engine::Object& button, PeoplePlayer& player);
/// The training's current step is the one that this button is kept to, so it is the one that the lesson lets him
/// use among those that show. False in every real level.
bool LessonAsksFor(const engine::Object& button);

}  // namespace WorldButtons

/// On each round button that floats over a thing in the world. It knows the buttons that show, for the keys that
/// press one, and takes its face and its press away while the HUD is hidden.
class WorldButton : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Those that show now and may be pressed.
    static std::vector<engine::Ref<WorldButton>> Pressable();
    /// The hide button of the HUD clears the screen of them, and brings them back.
    static void SetAllShown(bool shown);
    /// The square round its face on the screen, in canvas units.
    engine::Rect ScreenArea() const;

private:
    void SetShown(bool shown);
};
