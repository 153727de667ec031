#pragma once

#include "world_objects/BaseWupi.h"

// The quest objects that the buttons floating over them call (`WorldButtons`), as those buttons see them. The objects
// themselves belong to their quest line in `quests/jungle/`.

/// The dying old man of HelpOldMan.
class OldManButtons : public BaseWupi {
public:
    virtual void OldManDrinkWater() = 0;
    /// Maizang: the burial.
    virtual void StartMaiZang() = 0;
};

/// The old man's lost dog.
class DogButtons : public BaseWupi {
public:
    virtual void DogDrinkWater() = 0;
    virtual void DogEatMeat() = 0;
    virtual void DogBaoza() = 0;
};
