#pragma once

#include "engine/scene/Component.h"

class PeoplePlayer;

/// The local player's hold on the world: fades the trees that hide him, drags the ghost he is placing, and hands taps
/// on in-world buttons to the table in WorldButtons.cpp. On a desktop Space or E presses a button of the thing nearest
/// to him that shows its buttons, as a tap on it would; in the training, the one that the lesson's step lets him use.
class PlayerBeHidden : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

private:
    void FadeTreesInFront();
    void DragGhost();
    void DispatchTap();
    void PressNearestButton();

    engine::Ref<PeoplePlayer> peoplePlayer;
    bool moveDropThing = false;  ///< The finger holds the ghost.
};
