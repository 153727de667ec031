#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "persistence/DatabaseError.h"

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
    /// A save asked for on the board that is open now has reached the disk.
    bool HasSaved() const { return saveSuccess; }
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
    /// The system asks the program to end, as at a shutdown or Ctrl+C: saves first where the board's save would let
    /// him now, or lets a save that runs reach the disk, and then ends the program, within a few seconds whatever the
    /// save does. False where nothing is to be kept, and the program may end at once.
    bool StopSoon();
    /// Explains the grey save buttons.
    void WillDieCantSave();
    /// Explains one of the HUD's warning signs, 0 to 9.
    void ClickWhatTypeDanger(int type);
    void OpenGameOver();
    /// Something of the level could not be read: says why, and offers only the way back. Playing on with half of it
    /// would let the next save replace the whole.
    void OpenLoadFailure(std::string_view reason);
    /// The level was started, but its world is gone from the save: says so in the player's language, and offers,
    /// beside the way back, to start the level afresh. `detail` goes to the log.
    void OpenWorldLost(std::string_view detail);
    /// Empties the level's bag and deletes its rows together, then enters it as on a first visit.
    void StartAfresh();
    /// Saves after `waitTime` game seconds, if the player is safe and no save was asked for lately. It lets him
    /// finish the chore in hand first.
    void AutoSaveGame(float waitTime);
    /// The running save's progress (jindu); 100 once it is on disk.
    void GetSaveProcess(int jindu);
    /// The running save stored nothing: gives it up at once and tells the player why.
    void SaveFailed(DatabaseError::Cause cause);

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
    void GiveUpSave(std::string_view reason);
    engine::Sequence QuitSuccess();
    engine::Sequence StartAutoSaveGame(float waitTime);
    bool RefusesMinor() const;
    void ChildModeLoadWait();
    bool CanPauseNow() const;
    bool KeepsNothing() const;
    bool MaySaveNow() const;
    void AskWhenFree();

    engine::Ref<engine::Object> allObj, gameOverObj, loadFailureObj, afreshBtn;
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
    bool stopping = false;       ///< The system asked the program to end, and it does once the save is done.
    float stopLeft = 0;          ///< Real seconds that the save may still take.
    float childModeTimeBet = 5;  ///< Real seconds to the next youth-mode check.
};
