/*
 * Routes the outcome of an advert by what it was asked for: the reward goes to the manager that
 * deals with that purpose, a message to the text line that belongs to it. Where that manager has
 * no instance, the reward or message is dropped silently.
 */
#include "ui/adverts/AdPurpose.h"

#include "core/LangUtil.h"
#include "hud/GMManager.h"
#include "ui/adverts/LookAdTipManager.h"
#include "ui/menus/ChoseTipManager.h"
#include "ui/menus/SelectManager.h"
#include "world_objects/chests/BaoxiangManager.h"

namespace {

void ShowMessage(AdPurpose purpose, LangKey message, float seconds) {
    if (purpose == AdPurpose::SosTicket) {
        if (ChoseTipManager::instance) ChoseTipManager::instance->ShowText(message, seconds);
    } else if (GMManager::instance) {
        // The toast takes finished text, so the key is looked up here; the tip label above is
        // given the key itself.
        GMManager::instance->ShowText(LangUtil::GetValue(message), seconds);
    }
}

}  // namespace

void GiveAdReward(AdPurpose purpose) {
    switch (purpose) {
        case AdPurpose::LevelHelp:
            if (adverts::LookAdTipManager::instance) adverts::LookAdTipManager::instance->CallBackLookAdTip();
            break;
        case AdPurpose::Chest:
            if (BaoxiangManager::instance) BaoxiangManager::instance->CallBackBaoxiang();
            break;
        case AdPurpose::SosTicket:
            if (SelectManager::instance) SelectManager::instance->CallBackWatchAd();
            break;
    }
}

void ShowAdIsLoading(AdPurpose purpose) {
    ShowMessage(purpose, LangKey::LoadingAds, 5);
}

void ShowAdIsGone(AdPurpose purpose) {
    ShowMessage(purpose, LangKey::AdsIsGone, 2);
}
