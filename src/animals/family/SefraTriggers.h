#pragma once

#include "engine/scene/Object.h"

class SefraPlayer;

/// Offers the together button while the player stands by his sitting wife.
class SefraFollowBrannocEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override { Notice(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Notice(other, false); }

private:
    void Notice(const engine::Collider& other, bool near) const;

    engine::Ref<SefraPlayer> sefra;
};

/// Offers to take the son from her arms.
class SefraHungBabyEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::Object> buttons;
};
