#include "levels/Places.h"

// The training level has no tables of its own: its lesson places what it teaches with.
LevelRules TrainingRules() {
    return {.lesson = true};
}
