#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}
class BaoxiangWupi;
class HandWupingItem;

/// Knows the chests in view, asks for the advert that opens one, and shows the board with its loot.
class BaoxiangManager : public engine::Singleton<BaoxiangManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    void RegisterBaoxiangWuping(std::string_view tag, engine::Ref<BaoxiangWupi> chest);
    void RemoveBaoxiangWuping(std::string_view tag);
    void HideAllBaoxiangByOnline();

    void OpenBaoxiang(engine::Ref<BaoxiangWupi> chest);
    /// The advert rewarded. The board opens in the next frame, outside the advert's callback.
    void CallBackBaoxiang();
    /// The player took a unit from a cell; the last one closes the board.
    void GetOneWuping();
    void CloseBaoxiang();

private:
    void SuccessOpenBaoxiang();
    void OpenBaoxiangAfterAd();
    bool HoldsDiamond() const;

    std::map<std::string, engine::Ref<BaoxiangWupi>, std::less<>> baoxiangList;
    engine::Ref<BaoxiangWupi> lastBaoxiang;  ///< The chest being opened.
    engine::Ref<engine::Object> totalObj;    ///< The board.
    std::vector<engine::Ref<HandWupingItem>> items;
    engine::Ref<engine::AudioSource> openAudio;
    int totalNum = 0;  ///< Units left on the board.
    bool endLookAd = false;
};
