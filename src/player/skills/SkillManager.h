#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

class BirdEyesSkill;
class OnlineTalkItem;

/// Shows the skill buttons that the save has earned, and runs the quick chat of online play.
class SkillManager : public engine::Singleton<SkillManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void LoadSkillBirdEyes();
    /// The ground quake.
    void LoadDibaoTianxing();
    void LoadSaint();
    /// The wife's bird's-eye view, without checks or cool-down.
    void LoadBirdEyesBySefra();

    void ShowOnlineBtn(bool ifShow);
    void ShowOnlineBoard();
    /// Toggles the list of phrases.
    void OpenOnlineTask();
    /// Says a phrase.
    void ChoseTalkOrder(int order);
    /// Shows a phrase beside the head of role `peopleType`. An unknown phrase is ignored.
    void StartTalk(int order, int peopleType, bool self);
    /// How many phrases there are to choose from.
    static int PhraseCount();
    void PlayFriendComeSound(int partnerRole);

    int roleType = 0;  ///< On the second player's game, his own role.

private:
    engine::Sequence LoadSkills();
    void Play(engine::AudioClip clip);

    engine::Ref<engine::Object> birdEyesObj, dibaoTianxingObj, saintObj;
    engine::Ref<BirdEyesSkill> birdEyes;
    engine::Ref<engine::Object> onlineBtn, onlineTalkList;
    engine::Ref<engine::Image> openHideImage;              ///< Shades the chat button during its cool-down.
    std::vector<engine::Ref<engine::Object>> onlineWords;  ///< A button for each phrase.
    std::vector<engine::Ref<OnlineTalkItem>> talkItem;
    engine::Ref<engine::AudioSource> onlineAudio;
    engine::AudioClip friendCome, sendMessage;
    float openTalkTime = 0;    ///< Until the open list closes by itself.
    float openFrozenTime = 0;  ///< Until it may open again.
};
