#pragma once

#include <string>
#include <vector>

#include "core/AccountRecords.h"
#include "core/records/ImportInfo.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

/// One level's row of the backup panel: the day in the cloud beside the day on this device.
class BackupItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    void ShowSceneDetail(int level, const std::vector<BackupInfo>& infos);
    /// The first entry for that level; null when there is none.
    static const BackupInfo* GetTheLevelBackup(int level, const std::vector<BackupInfo>& infos);

private:
    engine::Ref<engine::Image> sceneBackImage, sceneImage, attackIcon;
    engine::Ref<engine::Object> backDayObj, myDayObj, warmToBackupObj;
    engine::Ref<engine::Text> backDayText, myDayText, warmText;
    engine::Color dayColor;  ///< The template's, for a day that is not a warning.
};

/// The board of the signed-in account in the title scene: the cloud backup of the save, level by level, with its
/// backup, the application for an import onto this device, the import and its cancelling; the account page (a new
/// password or nickname, signing out) and the panel that asks to bind a mail address. Main thread only; the busy
/// flags are what keeps two flows from running at once.
class AccountBackupManager : public engine::Singleton<AccountBackupManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// The backup panel, which is also the way back from the others. Ignored while a backup or import runs.
    void OpenBackupBoard();
    /// Ignored while a backup or import runs, and without an account.
    void OpenUpdateBoard();
    /// Ignored while a backup or import runs.
    void CloseBoard();

private:
    enum class Reason { None, NewDevice, InstalledAgain, SaveLost, Other };

    void LoadMyBackupInfo(const MyBackupInfo& info);
    void ShowButtons(const MyBackupInfo& info);
    /// The status line of the record; "Backing up" only while a backup is under way.
    void ShowStatus(const MyBackupInfo& info);
    engine::Sequence WidenBoxes();
    void RequestBackup();
    engine::Sequence RequestListBackup();
    /// A reply said that the login has expired, and reading it has forgotten the account.
    void ForcedSignOut();
    void ShowBackupImpoartResult(const std::string& msg);
    engine::Sequence HideResultLater();
    /// Progress in percent, shown while a flow runs.
    void GetSaveProcess(int n) { OnLogEvent(n); }
    void OnLogEvent(int n) { myProcess = n; }
    bool Busy() const { return backuping || importing; }

    void SubmitBackUp();
    bool CheckDayOver20() const;
    int GetCanBackupSceneNum() const;
    engine::Sequence RequestSubmitBackup(int count);
    engine::Sequence RequestSubmitBackupDetail(int bid, int level, int count);
    void FinishAllBackup(int count);

    void OpenApplyBoard();
    void ChoseApplyReason(Reason res);
    void SubmitApplyBackup();
    engine::Sequence RequestApplyBackup();

    void ImportBackup();
    engine::Sequence RequestImportBackup();
    engine::Sequence ImpoartMainData(int bid, ImportInfo info);
    engine::Sequence FinishImpoartData(int bid);
    void ImportCancel();
    engine::Sequence RequestImportCancel();

    void UpdateAccount();
    void SignOut();
    engine::Sequence RequestUpdate(std::string password, std::string nickname);
    void ShowBindMail();
    void SubmitBindMail();
    void CancelBindMail();
    engine::Sequence RequestBindMail(std::string mail);

    engine::AudioClip pageClip;
    engine::Ref<engine::Object> backImage, backUpObj;
    bool posting = false;
    engine::Ref<engine::Text> nameText, backupLoadText;
    engine::Ref<engine::Object> backupGrid;
    std::vector<engine::Ref<BackupItem>> backupItems;
    engine::Ref<engine::Text> backGoldText, myGoldText;
    engine::Ref<engine::Widget> backGoldBox, myGoldBox;
    engine::Ref<engine::Object> jinduBox;
    engine::Ref<engine::Text> jinduText;
    int myProcess = 0;
    bool backuping = false, importing = false;
    engine::Ref<engine::Object> doBackupBtn, doApplyImportBtn, doImportBtn;
    engine::Ref<engine::Text> backupStatusText;
    engine::Ref<engine::Image> backupStatusImage;
    engine::Ref<engine::Text> backupNoPassReasonText;
    engine::Ref<engine::Widget> backupNoPassReasonBox;
    bool canBackup = false, canApplyImport = false, canImport = false;
    engine::Ref<engine::Object> applyBoxObj;
    engine::Ref<engine::Object> applyChangePhoneBtn, applyDeleteGameBtn, applyFileLoseBtn, otherReasonBtn;
    engine::Ref<engine::Object> cancelImportBtn;
    engine::Ref<engine::InputField> reasonField;
    /// The warning in place of the field, which cannot wrap it.
    engine::Ref<engine::Object> reasonDetailObj;
    engine::Ref<engine::Text> reasonDetailText;
    engine::Ref<engine::Text> applyErrorText;
    float applyErrorTime = 0;
    engine::Ref<engine::Object> applyLoadingImage;
    engine::Ref<engine::Object> lastBackupTimeObj;
    engine::Ref<engine::Text> lastBackupTimeText;
    int sceneErrorNum = 0, finishSceneNum = 0;
    Reason applyChose = Reason::None;

    engine::Ref<engine::Object> updateAccountObj;
    engine::Ref<engine::Text> updateUserName, updateNickName;
    engine::Ref<engine::InputField> updatePassword, updateNickname;
    engine::Ref<engine::Text> updateInputErrorText;
    engine::Ref<engine::Object> updateLoadingImage;
    float errorTime = 0;
    engine::Ref<engine::Object> bindMailObj;
    engine::Ref<engine::InputField> inputMail;
    engine::Ref<engine::Text> errorMailText;
    engine::Ref<engine::Object> emailLoadingImage, mailStepObj1, mailStepObj2;
    engine::Ref<engine::Text> pleaseInputEmailText;
    float emailErrorTime = 0;
    bool passBindMail = false;  ///< Skipped or bound since the title scene was loaded.
};
