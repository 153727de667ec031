#pragma once

#include "engine/audio/Audio.h"
#include "player/QuestButtons.h"

/// The goddess beyond the last house. She stands there once the water bearer's house is passed, and her shield, taken
/// once the fishes' house is passed, teaches the shield skill.
class SaintYadianna : public GoddessButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Init();
    void GetYadiannaDunpai() override;

private:
    engine::Ref<engine::Object> dunpai;  ///< The shield.
    engine::Ref<engine::AudioSource> ydnSource;
    bool isPlayMusice = false;
};
