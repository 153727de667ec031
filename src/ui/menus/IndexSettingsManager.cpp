/*
 * Binds each setting's object and click under one key, stores the choice, and redraws all the
 * choices after every click. The same class serves the title and level select; isInHome decides
 * which scene manager closes it, rewrites the texts and plays the click. Language and sound are
 * also copied into GameData, which the display reads, while the frame rate and the autosave
 * settings are read back from PrefsUtil.
 */
#include "ui/menus/IndexSettingsManager.h"

#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "persistence/PrefsUtil.h"
#include "ui/menus/SelectManager.h"
#include "ui/title/HomeManager.h"

namespace {

constexpr engine::Color kChoiceColor{0.16f, 0.24f, 0};

/// `choice` is a Prefab/Base/Choice.
void ShowChoice(const engine::Object& choice, bool chosen) {
    choice.Get<engine::Image>()->color = kChoiceColor.WithAlpha(chosen ? 0.87f : 0.5f);
    // Only the alpha changes, so the label keeps the colour of its template.
    choice.GetInChildren<engine::Text>()->color.a = chosen ? 1 : 0.5f;
    choice.Find("Tick")->SetActive(chosen);
}

}  // namespace

void IndexSettingsManager::Bind(engine::Fields& field) {
    BaseIndex::Bind(field);
    field("isInHome", isInHome);
    field("yinsiBox", yinsiBox);

    // `choose` is copied into the click handler, which outlives this call. Redrawing everything
    // after it is what unticks the option that was chosen before.
    const auto choice = [&](std::string_view key, engine::Ref<engine::Object>& object, std::function<void()> choose) {
        field(key, object);
        field.OnClick(key, [this, choose] {
            choose();
            ShowChoices();
        });
    };
    using namespace PrefsUtil;
    choice("langCnObj", langCnObj, [this] { ChoseLanguage(Language::Chinese); });
    choice("langCnFantiObj", langCnFantiObj, [this] { ChoseLanguage(Language::ChineseFt); });
    choice("langEnObj", langEnObj, [this] { ChoseLanguage(Language::English); });
    // A toggle: a stored 1 passes false, and a stored 0 passes true.
    choice("autoSaveFinishTaskObj", autoSaveFinishTaskObj, [] { SetAutoSaveFinishTask(GetAutoSaveFinishTask() <= 0); });
    choice("autoSaveOverNightObj", autoSaveOverNightObj, [] { SetAutoSaveOverNight(GetAutoSaveOverNight() <= 0); });
    choice("soundOnObj", soundOnObj, [this] { ChoseSoundSetting(1); });
    choice("soundOffObj", soundOffObj, [this] { ChoseSoundSetting(0); });
    choice("fpsObj30", fpsObj30, [] { SetFps(30); });
    choice("fpsObj45", fpsObj45, [] { SetFps(45); });
    choice("fpsObj60", fpsObj60, [] { SetFps(60); });
}

void IndexSettingsManager::Build() {
    ShowChoices();
    yinsiBox->SetActive(isInHome && RankingUtil::IsCNAndroid());
}

void IndexSettingsManager::Dismiss() {
    // BaseIndex would ask SelectManager to close the screen, but on the title HomeManager is in
    // charge of it.
    isInHome ? HomeManager::instance->CloseSetting() : BaseIndex::Dismiss();
}

MenuScene& IndexSettingsManager::Host() const {
    if (isInHome) return *HomeManager::instance;
    return *SelectManager::instance;
}

void IndexSettingsManager::ChoseLanguage(Language lang) {
    PrefsUtil::SetLanguage(lang);
    // exchange stores the new language and gives back the old one. Choosing the current language
    // again ends here, without a sound or a rewrite of the texts. GameData::lang must be set
    // before the host rewrites its texts in it.
    if (std::exchange(GameData::lang, lang) == lang) return;
    Host().ResetLanguageText();
    Host().PlayBtnClickSound();
}

void IndexSettingsManager::ChoseSoundSetting(int value) {
    PrefsUtil::SetSoundSetting(value);
    GameData::soundOn = value;
}

void IndexSettingsManager::ShowChoices() const {
    const int fps = PrefsUtil::GetFps();
    ShowChoice(*langCnObj, GameData::lang == Language::Chinese);
    ShowChoice(*langCnFantiObj, GameData::lang == Language::ChineseFt);
    ShowChoice(*langEnObj, GameData::lang == Language::English);
    ShowChoice(*autoSaveFinishTaskObj, PrefsUtil::GetAutoSaveFinishTask() > 0);
    ShowChoice(*autoSaveOverNightObj, PrefsUtil::GetAutoSaveOverNight() > 0);
    ShowChoice(*soundOnObj, GameData::soundOn > 0);
    ShowChoice(*soundOffObj, GameData::soundOn <= 0);
    ShowChoice(*fpsObj30, fps == 30);
    // Takes in every value other than 30 and 60, so exactly one of the three rates is ticked
    // whatever is stored.
    ShowChoice(*fpsObj45, fps != 30 && fps != 60);
    ShowChoice(*fpsObj60, fps == 60);
}
