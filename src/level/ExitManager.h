#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The pause and game-over boards, and the one who starts saves and tells the player how they went. The second
/// player's game neither pauses nor saves through it.
class ExitManager : public engine::Singleton<ExitManager> {
public:
    /// What a new day and a finished task ask `AutoSaveGame` to wait.
    static constexpr float kAutoSaveDelay = 7;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Pauses, unless a save runs, the player is busy or chased, or the game is over.
    void OpenExit();
    void ResumeExit();
    /// The pause board is up and offers to go on.
    bool CanResume() const { return resume.usable->IsActive(); }
    void SaveGame();
    void SaveGameAndQuit();
    /// Enters the level again from its last save.
    void ReloadGame();
    /// Leaves without saving.
    void BackToMenu();
    /// The window is being closed: the pause board asks, once he is free to pause, and its ways out then end the
    /// program, a save first if he asks for one. False where nothing would be lost, and when he closes it again before
    /// the board could open.
    bool AskToClose();
    /// Explains the grey save buttons.
    void WillDieCantSave();
    /// Explains one of the HUD's warning signs, 0 to 9.
    void ClickWhatTypeDanger(int type);
    void OpenGameOver();
    /// Something of the level could not be read: says why, and offers only the way back. Playing on with half of it
    /// would let the next save replace the whole.
    void OpenLoadFailure(std::string_view reason);
    /// Saves after `waitTime` game seconds, if the player is safe and no save was asked for lately. It lets him
    /// finish the chore in hand first.
    void AutoSaveGame(float waitTime);
    /// The running save's progress (jindu); 100 once it is on disk.
    void GetSaveProcess(int jindu);

    void SyncOnlineStopGame();
    void SyncOnlineStartGame(bool stopGame, bool stopApp);

    bool saving = false;

private:
    /// A button and its grey look, of which one is shown.
    struct Choice {
        engine::Ref<engine::Object> usable, gray;

        void Bind(engine::Fields& field);
        void SetUsable(bool value) const;
    };

    void ShowLevel();
    void CheckPeopleStatus();
    void StartSave(bool automatic);
    void FollowSave();
    void EndSave();
    void SaveGameSuccess();
    void GiveUpSave();
    engine::Sequence QuitSuccess();
    engine::Sequence StartAutoSaveGame(float waitTime);
    bool RefusesMinor() const;
    void ChildModeLoadWait();
    bool CanPauseNow() const;
    void AskWhenFree();

    engine::Ref<engine::Object> allObj, gameOverObj, loadFailureObj;
    Choice resume, save, back, saveAndBack;
    engine::Ref<engine::Text> dayText, sceneTitle, gameOverDayText, whyDieText, loadFailureText;
    engine::Ref<engine::Image> iconSprite;

    bool saveSuccess = false;  ///< Of a save from the board that is open now.
    bool ifAutoSave = false;
    bool ifQuit = false;
    int myProcess = 0;
    float checkSaveTime = 0;  ///< Real seconds since the save started.
    float autoSaveCd = 0;
    bool childModeStopPlay = false;
    bool closeAsked = false;     ///< The window was closed, and the board is not up yet.
    bool closing = false;        ///< The board is up for that: leaving ends the program.
    float childModeTimeBet = 5;  ///< Real seconds to the next youth-mode check.
};
