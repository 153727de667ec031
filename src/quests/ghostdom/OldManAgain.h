#pragma once

/// What the old man's grave and the flute tree share: the stages of his second quest line, on level 12.
namespace OldManAgain {

enum Stage {
    GraveOpen,        ///< A faint ghost at the grave, once HelpOldMan is finished.
    GhostAtGrave,     ///< The water was left; he asks to be carried to his dog.
    GhostInOrnament,  ///< He travels in the player's ornament.
    DogFetched,       ///< On level 1 he led his dog away.
    AsksForFlute,     ///< He thanked the player and told of his lost flute.
    FluteInTree,      ///< The musician told where it hangs.
    FluteFound,
};

int Current();
void RaiseTo(Stage stage);
/// With the pointer to the task board.
void RaiseWithPointTo(Stage stage);

}  // namespace OldManAgain
