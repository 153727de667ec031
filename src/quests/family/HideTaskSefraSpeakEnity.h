#pragma once

#include "world_objects/BaseWupi.h"

/// Where the wife, leaving the beach with the family, says a word that hints at both quest lines of the island, once,
/// before either has begun.
class HideTaskSefraSpeakEnity : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool hasSpeak = false;
};
