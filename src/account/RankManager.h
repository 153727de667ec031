#pragma once

#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

/// Sends a level's ranking counters to the server after the saves of the fifth day on, and, when the rank it answers
/// is better than the last one shown in this visit, fades in a notice of it over the HUD for nine seconds.
class RankManager : public engine::Singleton<RankManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    /// Called after every successful save that is not followed by quitting.
    void UploadRankingData(int day);
    void ResetShow();
    /// `uid` is 0 without an account.
    void ShowRankingInfo(std::int64_t ranking, std::int64_t jinbuNum, int uid);

private:
    engine::Sequence Upload(int day);
    engine::Sequence LayOut();
    void SetAlpha(float alpha);

    int lastRankDay = 0;
    std::int64_t lastRankTop = 0;
    engine::Ref<engine::Image> sceneIcon, rankingBox, TipBox;
    engine::Ref<engine::Text> rankingText, TipText;
    bool startShow = false;
    float showTime = 0;
    bool isShowTip = true;
    bool isUploading = false;
    engine::Ref<engine::AudioSource> uploadAudio;
};
