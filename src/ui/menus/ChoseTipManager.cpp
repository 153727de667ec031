/*
 * Shows one timed message on a plate that fades in and out. Each way of showing text ends in the
 * string_view ShowText, which restarts the countdown in `time`; OnFrame then runs it down, drives
 * the alpha and hides the plate at zero. A new message overwrites the old one, with no queue.
 */
#include "ui/menus/ChoseTipManager.h"

#include "core/LangUtil.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kFaultTime = 6;
constexpr Phrase kDatabaseFault{"无法打开存档，请检查磁盘空间和存档文件夹。",
                                "無法打開存檔，請檢查磁碟空間和存檔資料夾。",
                                "The save file cannot be opened. Please check the disk and the data folder."};

}  // namespace

void ChoseTipManager::Bind(engine::Fields& field) {
    field("plate", plate);
    field("text", text);
    field("audioSource", audioSource);
    field("overBoardsAt", overBoardsAt);
}

void ChoseTipManager::OnCreate() {
    usualAt = plate->Get<engine::Widget>()->AnchoredPosition();
}

void ChoseTipManager::OnFrame() {
    if (time <= 0) return;
    time -= engine::Time::Delta();
    // Alpha moves by 4 a second: a 3 second message fades in over 0.25 s, holds, and fades out in
    // its last 0.25 s.
    plate->alpha = engine::MoveTowards(plate->alpha, time > kFadeTime ? 1.f : 0.f, engine::Time::Delta() / kFadeTime);
    if (time <= 0) HideText();
}

void ChoseTipManager::ShowText(std::string_view msg, float nextTime) {
    plate->Get<engine::Widget>()->SetAnchoredPosition(usualAt);
    time = nextTime;
    text->text = msg;
    plate->alpha = 0;
    plate->Owner().SetActive(true);
}

void ChoseTipManager::ShowText(LangKey key, float nextTime) {
    ShowText(LangUtil::GetValue(key), nextTime);
}

void ChoseTipManager::ShowTextOverBoards(LangKey key, float nextTime) {
    ShowText(key, nextTime);
    // Must follow ShowText, which puts the plate back at usualAt.
    plate->Get<engine::Widget>()->SetAnchoredPosition(overBoardsAt);
}

void ChoseTipManager::ShowDatabaseFault() {
    ShowText(LangUtil::Pick(kDatabaseFault), kFaultTime);
}

void ChoseTipManager::HideText() {
    time = 0;
    plate->Owner().SetActive(false);
}

void ChoseTipManager::PlayGoldSound() {
    SoundUtil::Play(audioSource);
}
