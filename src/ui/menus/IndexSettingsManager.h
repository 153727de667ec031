#pragma once

#include "engine/scene/Object.h"
#include "ui/menus/BaseIndex.h"

class MenuScene;

/// The settings, on the title and in level select. Every choice is stored, and takes effect, at once.
class IndexSettingsManager : public engine::Singleton<IndexSettingsManager, BaseIndex> {
public:
    void Bind(engine::Fields& field) override;

private:
    void Build() override;
    void Dismiss() override;
    MenuScene& Host() const;
    void ChoseLanguage(Language lang);
    void ChoseSoundSetting(int value);
    void ShowChoices() const;

    engine::Ref<engine::Object> langCnObj, langCnFantiObj, langEnObj, autoSaveFinishTaskObj, autoSaveOverNightObj,
        soundOnObj, soundOffObj, fpsObj30, fpsObj45, fpsObj60;
    engine::Ref<engine::Object> yinsiBox;  ///< The links to the privacy terms.
    bool isInHome = false;
};
