/*
 * Either of two saved records is enough to make a level perfect.
 */
#include "level/LevelNumbers.h"

#include "persistence/PrefsUtil.h"

bool Level::IsPerfect(int level) {
    return PrefsUtil::GetLevelStatus(level) >= PrefsUtil::kLevelPerfect || PrefsUtil::GetPefectStatus(level) > 0;
}
