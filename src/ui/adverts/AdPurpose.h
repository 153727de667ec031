#pragma once

#include "hud/AdPurpose.h"

/// Hands the reward to the purpose's owner, if its scene is still there.
void GiveAdReward(AdPurpose purpose);

// On the level's toast, or for a ticket on level select's tip label.
void ShowAdIsLoading(AdPurpose purpose);
void ShowAdIsGone(AdPurpose purpose);
