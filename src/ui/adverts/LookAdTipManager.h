#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "hud/LookAdTipManager.h"

namespace adverts {

/// The dialog that sells a level's five small helps, for an advert or for golden carrots (luobo). It never opens in
/// the training level.
class LookAdTipManager : public engine::Implements<::LookAdTipManager, engine::Singleton<LookAdTipManager>> {
public:
    using Singleton::instance;

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    void OpenNewTaskTip() override;
    /// `id` is the task's slot on the board.
    void OpenChangeTaskTip(int id) override;
    void OpenWupingWhereTip(Wuping wp);
    /// Skips the night at once where the server has made that free.
    void OpenNightToDayTip() override;
    void CloseNightToDayTip() override;
    void OpenBuyDituMapTip() override;
    void CloseTip() override;

    /// The advert was watched; the help is given in the next frame.
    void CallBackLookAdTip() { endLookAd = true; }

private:
    enum class Payment { Advert, Carrots };

    bool CanOpen() const;
    void Open(LookAdType type, std::string question, engine::Sprite itemIcon = {});
    /// Negative.
    int GetNeedCostGoldLuobo() const;
    void CheckGoldLuoboEnough();
    void PlayVideoAds();
    void CostGoldLuobo();
    void OpenBuyGoldLuobo();
    void EndTheAds(Payment payment);
    void GiveHelp(Payment payment);
    void TickCoolDown();
    void ShowCoolDown();

    engine::Ref<engine::Object> tipBox, defaultIconObj, canBuyBtn, canNotBuyBtn, canLookAdBtn, canNotLookAdBtn;
    engine::Ref<engine::Image> wupingIconImage;
    engine::Ref<engine::Text> tipText, goldNumText, goldNumText2, adText;
    LookAdType adType = LookAdType::NewTask;
    int intTag = 0;                   ///< The task to replace.
    Wuping wupingTag = Wuping::None;  ///< The item to look for.
    int adTimeCd = 0;                 ///< Seconds until the next advert may be watched.
    float adTimeBetween = 1;
    float clickTimeCd = 0;
    bool endLookAd = false;
};

}  // namespace adverts
