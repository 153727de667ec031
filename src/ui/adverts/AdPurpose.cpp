#include "ui/adverts/AdPurpose.h"

#include "ui/adverts/LookAdTipManager.h"
#include "ui/hud/GMManager.h"
#include "ui/menus/ChoseTipManager.h"
#include "ui/menus/SelectManager.h"
#include "world_objects/chests/BaoxiangManager.h"

void GiveAdReward(AdPurpose purpose) {
    switch (purpose) {
        case AdPurpose::LevelHelp:
            if (LookAdTipManager::instance) LookAdTipManager::instance->CallBackLookAdTip();
            break;
        case AdPurpose::Chest:
            if (BaoxiangManager::instance) BaoxiangManager::instance->CallBackBaoxiang();
            break;
        case AdPurpose::SosTicket:
            if (SelectManager::instance) SelectManager::instance->CallBackWatchAd();
            break;
    }
}

void ShowAdMessage(AdPurpose purpose, std::string_view message, float seconds) {
    if (purpose == AdPurpose::SosTicket) {
        if (ChoseTipManager::instance) ChoseTipManager::instance->ShowText(message, seconds);
    } else if (GMManager::instance) {
        GMManager::instance->ShowText(message, seconds);
    }
}
