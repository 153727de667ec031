#pragma once

#include "engine/scene/Component.h"

class FireWupi;

/// The trigger round a fire, a child of it. Whoever is inside stands at that fire.
class FireCicleEnity : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// The fire has just been lit: it becomes the player's, and the wife's if she is near.
    void EnterFireCircle();

private:
    engine::Ref<FireWupi> Fire() const;
    void LetPlayerLeave();
};
