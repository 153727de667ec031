#pragma once

#include "player/QuestButtons.h"

/// The trident (shanjiaocha) before the shrine. A seal holds it that no grown man breaks; the son, led to it in his
/// sleep, breaks it with a touch, and then the player may take it up as his fork.
class HideTaskShanjiaoChaEnity : public TridentButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// It stands, sealed unless the stage says the seal is broken.
    void SetShanjiaoChaCome(int end);
    void GetShanjiaoChaUp() override;

private:
    engine::Ref<engine::Object> fengyinObj;  ///< The seal.
    engine::Ref<engine::Object> buttons;
    int taskEnd = 0;
};
