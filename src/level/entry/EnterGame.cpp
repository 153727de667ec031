/*
 * Chooses a notice by platform and store, holds it for three seconds and then loads the next
 * scene; a platform without a notice goes to Home at once. The Lumbrite route inserts one more
 * timed scene, which also ends at Home.
 */
#include "level/entry/EnterGame.h"

#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "engine/platform/Platform.h"

namespace {

constexpr float kNoticeSeconds = 3, kSplashSeconds = 2;

bool IsIosChineseSimple() {
    return engine::Platform::IsIPhone() && GameData::lang == Language::Chinese;
}

}  // namespace

void EnterGame::Bind(engine::Fields& field) {
    field("androidObj", androidObj);
    field("androidCnObj", androidCnObj);
}

void EnterGame::OnStart() {
    const bool isAndroid = engine::Platform::IsAndroid();
    if (!isAndroid && !IsIosChineseSimple()) return engine::Scenes::Load("Home");

    // Past the return above, anything not Android is a Chinese iPhone, so it gets `androidCnObj`.
    const bool isGooglePlay = isAndroid && GameData::inGooglePlay;
    (isGooglePlay ? androidObj : androidCnObj)->SetActive(true);
    After(kNoticeSeconds,
          [] { engine::Scenes::Load(RankingUtil::IsCNAndroidAndLumbriteIAP() ? "EnterLumbrite" : "Home"); });
}

void EnterLumbrite::OnStart() {
    After(kSplashSeconds, [] { engine::Scenes::Load("Home"); });
}
