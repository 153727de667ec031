#include "ui/title/TitleBoards.h"

#include "core/GameData.h"
#include "core/Settings.h"
#include "engine/Basics.h"
#include "engine/platform/Platform.h"

void TelegaramManager::Bind(engine::Fields& field) {
    field("linkText", linkText);
    field.OnClick("ShareBtn", [] { engine::Platform::Share(Settings::communityChatUrl); });
    field.OnClick("CloseBtn", [this] { CloseTeleGaram(); });
}

void TelegaramManager::OpenTelegaram() {
    linkText->text = Settings::communityChatUrl;
    Owner().SetActive(GameData::lang == Language::English);
}
