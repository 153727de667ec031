/*
 * Shows the old man alive, dead or buried, and plays the scenes that lead from one to the next.
 * BeShow leaves the look to CheckStatus, which derives it from the stage; OnTriggerEnter picks
 * what happens at that stage, and the two buttons start the drink and the burial. The scenes are
 * coroutines that raise the stage as they go, so a later visit carries on from there. isTalking
 * keeps the two long talks from being entered twice. The last scene, in which the ghost takes the
 * dog away, also depends on the stage of a second line, OldManAgain.
 */
#include "quests/jungle/HideTaskOldManWupi.h"

#include "account/RankingUtil.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "hud/GMManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/WeatherManager.h"
#include "level/sound/ScenePlayBackSound.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "quests/HideTaskManager.h"
#include "quests/jungle/HelpOldMan.h"

using namespace HelpOldMan;

namespace {

enum class Speaker { OldMan, Player };

struct Line {
    Phrase words;
    float shown, wait;
    Speaker speaker = Speaker::Player;
    bool bringsRain = false;
};

constexpr Line kPlea[] = {
    {{"谢谢你..年轻人", "謝謝你..年輕人", "Thank you.. young people."}, 2, 2.5f, Speaker::OldMan},
    {{"我..时间不多了", "我..時間不多了", "I don't.. have much time."}, 2, 2.5f, Speaker::OldMan},
    {{"希望你..能帮我", "希望你..能幫我", "I hope you.. can help me."}, 2, 2.5f, Speaker::OldMan},
    {{"什么事", "什麽事", "What's up?"}, 2, 2.5f},
    {{"我和爱犬..遭遇了狼群..走散了", "我和愛犬..遭遇了狼群..走散了", "The dog..a wolf group..gone away"},
     4,
     4.5f,
     Speaker::OldMan},
    {{"我侥幸逃脱..但受伤很严重", "我僥幸逃脫..但受傷很嚴重", "I.. escape..but hurt..serious."},
     2.5f,
     3,
     Speaker::OldMan},
    {{"希望你..能帮我找到它", "希望你..能幫我找到它", "I hope you..can help me..find it."}, 2, 2.5f, Speaker::OldMan},
    {{"我该去哪找", "我該去哪找", "Where should I go?"}, 2, 2.5f},
    {{"走散的地方..是在东边", "走散的地方..是在東邊", "The place to go.. is east"}, 3, 3.5f, Speaker::OldMan},
    {{"拜托了..尽快帮我找到", "拜托了..盡快幫我找到", "Please..help me find it soon."}, 2, 2, Speaker::OldMan},
    {{"放心吧，我会尽快找到它", "放心吧，我會盡快找到它", "I will find it as soon as possible."}, 2, 2.5f},
};

// The waits add up to 78.5 s. The rain starts with the third remark, whose wait of 9 s leaves 7 s
// without words, and the last wait is 0, so the burial button appears together with the last
// remark.
constexpr Line kFarewell[] = {
    {{"可怜的老人", "可憐的老人", "Poor old man."}, 2, 3},
    {{"你的爱犬我带来了", "你的愛犬我帶來了", "Your dog, I brought it back."}, 2, 3},
    {{"可你没有撑到最后", "可你沒有撐到最後", "But you are dead."}, 2, 9, Speaker::Player, true},
    {{"早上那朵花，已经谢了", "早上那朵花，已經謝了", "This morning's flower is gone."}, 2, 3.5f},
    {{"夜里给你指过路的星，也有燃尽的一天", "夜裡給你指過路的星，也有燃盡的一天",
      "The stars you steered by will burn down like campfires."},
     4.5f,
     6},
    {{"连脚下的大地也一样", "連腳下的大地也一樣", "So will the ground I stand on."}, 2, 3.5f},
    {{"这片天，也不过是借宿一晚的棚子", "這片天，也不過是借宿一晚的棚子",
      "The sky itself is only a shelter put up for one night."},
     4.5f,
     6},
    {{"我们呢，只够在雨里走上一小段路", "我們呢，只夠在雨裡走上一小段路",
      "And we get one short walk between two showers."},
     4.5f,
     6},
    {{"你也曾是个学步的孩子", "你也曾是個學步的孩子", "You took first steps once."}, 2, 3.5f},
    {{"有人逗你笑，有人替你擦泪", "有人逗你笑，有人替你擦淚", "Someone dried your tears."}, 2, 3.5f},
    {{"你挡过狼，留下了疤", "你擋過狼，留下了疤", "You stood up to wolves."}, 2, 3.5f},
    {{"有过丰年，也熬过荒年", "有過豐年，也熬過荒年", "You had fat years and lean."}, 2, 3.5f},
    {{"还养大了一条好狗", "還養大了一條好狗", "You raised a good dog."}, 2, 3.5f},
    {{"我们相识，只有一筒水的工夫", "我們相識，只有一筒水的工夫", "I knew you for as long as a drink of water takes."},
     4.5f,
     6},
    {{"睡吧，老人家。往后的路，我替你走", "睡吧，老人家。往後的路，我替你走", "Sleep now. I will keep the fire going."},
     4.5f,
     12},
    {{"可怜的狗", "可憐的狗", "Poor dog."}, 2, 3},
    {{"我要埋葬你的主人了", "我要埋葬你的主人了", "I am going to bury your owner."}, 2, 0},
};

constexpr Phrase kComeWithMe{"孩子，跟我走吧...", "孩子，跟我走吧...", "Come with me, baby..."};
constexpr float kDeedSeconds = 2;
constexpr float kBubbleLoanSeconds = 3;

// Stages of OldManAgain.
constexpr int kGhostInOrnament = 2;
constexpr int kDogFetched = 3;

// The old man's own line stays at Buried when the ghost takes the dog, so only the other line can
// tell that it is gone.
bool IsDogFetched() {
    return quests::HideTaskManager::instance->oldmanAgainTaskEnd >= kDogFetched;
}

}  // namespace

void HideTaskOldManWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("manLiveObj", manLiveObj);
    field("manDieObj", manDieObj);
    field("fenmuObj", fenmuObj);
    field("dogObj", dogObj);
    field("ghostTran", ghostTran);
    field("mousePoint", mousePoint);
    field("waterBtn", waterBtn);
    field("maizaBtn", maizaBtn);
    field("drinkWaterObj", drinkWaterObj);
    field("audioSource", audioSource);
    field("dogAnim", dogAnim);
}

void HideTaskOldManWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int, bool isFirstBuild) {
    TakePlace(pos, 1, tag);
    Owner().SetActive(!OnlineConstants::IsSecondPlayer());
    // An inactive object skips this, so the second player's game does not raise the stage from
    // CheckStatus.
    if (Owner().IsActive()) CheckStatus(isFirstBuild);
}

void HideTaskOldManWupi::CheckStatus(bool isFirstBuild) {
    const int stage = Current();
    // Exactly one of these three looks is on. ToBeBuried, for example, is past DogFollows and
    // before Buried, so the body shows while the living man and the grave are off.
    manLiveObj->SetActive(stage < DogFollows);
    manDieObj->SetActive(stage >= DogFollows && stage < Buried);
    fenmuObj->SetActive(stage >= Buried);
    dogObj->SetActive(stage >= DogFollows && !IsDogFetched());
    if (!dogObj->IsActiveSelf()) return;
    // Being shown after the dog has been won over is what moves him on to HasDied. The dog that
    // follows the player sees this stage at its next ChooseTheWay and hides, and dogObj is there
    // in its stead.
    if (stage == DogFollows) RaiseTo(HasDied);
    // The manager reads the other line's stage 2 s after loading.
    constexpr float kOtherStageKnown = 2.2f;
    // Until this second look a dog that was fetched long ago may still show beside the grave.
    if (stage == Buried && isFirstBuild) After(kOtherStageKnown, [this] { dogObj->SetActive(!IsDogFetched()); });
}

void HideTaskOldManWupi::OnTriggerEnter(engine::Collider& other) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    // No scene starts during a chase; the player has to come in again when it is over.
    if (player.Mind().IsChased()) return LookTextManager::instance->ShowLookText(LangKey::DangerAnimalLookAtMe);
    if (!other.HasTag(Tags::Player) || isTalking) return;
    // From DogIsLost to DogFollows nothing happens here, since the errand then lies with the dog.
    switch (Current()) {
        case Unmet: Start(FirstSee()); break;
        case AsksForWater: SecondSee(); break;
        case HasDied: Start(FindOldManDie()); break;
        case ToBeBuried: maizaBtn->SetActive(true); break;
        case Buried:
            // The ghost's line must stand at exactly 2. The scene sets it to 3 before its first
            // wait, so another visit cannot start it again.
            if (quests::HideTaskManager::instance->oldmanAgainTaskEnd == kGhostInOrnament &&
                player.Outfit().GetClothesShipinEnable()) {
                Start(GhostComeLetDogGo());
            }
            break;
    }
}

void HideTaskOldManWupi::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    waterBtn->SetActive(false);
    maizaBtn->SetActive(false);
}

engine::Sequence HideTaskOldManWupi::FirstSee() {
    LookTextManager::instance->SetOtherMouse(mousePoint);
    LookTextManager::instance->ShowOtherText("...", kDeedSeconds);
    co_await engine::Seconds(kDeedSeconds);
    RaiseTo(AsksForWater);
    SecondSee();
    // One more second, 3 less 2, completes the loan of the text bubble. A drink given at once does
    // not collide with the reset, because StartTalk waits 2 s before it borrows the bubble again.
    co_await engine::Seconds(kBubbleLoanSeconds - kDeedSeconds);
    LookTextManager::instance->ResetMouse();
}

void HideTaskOldManWupi::SecondSee() {
    if (isTalking) return;
    waterBtn->SetActive(true);
    ShowThirst();
}

void HideTaskOldManWupi::ShowThirst() {
    LookImageManager::instance->SetOtherMouse(mousePoint);
    LookImageManager::instance->ShowOtherImage(ImageMsg::LoseWater);
    // Without this, an earlier timer would cut the new image short: asked again after 2 s, the
    // image would lose its place after 1 s instead of 3.
    Stop(thirstShown);
    thirstShown = After(kBubbleLoanSeconds, [] { LookImageManager::instance->ResetMouse(); });
}

void HideTaskOldManWupi::OldManDrinkWater() {
    // Without water the player pays nothing and sees the thirst image once more, and the button
    // stays for another try.
    if (!GiveWater()) return ShowThirst();
    Start(StartTalk());
}

engine::Sequence HideTaskOldManWupi::StartTalk() {
    isTalking = true;
    PeoplePlayer::instance->StartsScene();
    // The button goes before the first wait, or a second press would cost another container and
    // start a second talk.
    waterBtn->SetActive(false);
    drinkWaterObj->SetActive(true);
    co_await engine::Seconds(kDeedSeconds);
    drinkWaterObj->SetActive(false);
    PeoplePlayer::instance->ToEndGiveWaterByOther();
    for (const Line& line : kPlea) {
        if (line.speaker == Speaker::OldMan) {
            LookTextManager::instance->SetOtherMouse(mousePoint);
            LookTextManager::instance->ShowOtherText(LangUtil::Pick(line.words), line.shown);
        } else {
            // The player's remark goes through the same text manager, so the bubble has to be back
            // with him first. The last line of kPlea is his, which is why nothing resets the
            // bubble after the loop; a plea that ended with the old man would need that.
            LookTextManager::instance->ResetMouse();
            Say(line.words, line.shown);
        }
        co_await engine::Seconds(line.wait);
    }
    isTalking = false;
    PeoplePlayer::instance->EndsScene();
    // The stage moves only after the whole plea, whose waits come to 30.5 s, so a talk that is cut
    // short leaves him still asking for water.
    RaiseTo(DogIsLost);
}

engine::Sequence HideTaskOldManWupi::FindOldManDie() {
    // Where IsCNAndroid holds, the farewell music is left out, and so the background sound is not
    // muted for it either.
    if (!RankingUtil::IsCNAndroid()) {
        SoundUtil::Play(audioSource);
        ScenePlayBackSound::instance->SetVolumn(0);
    }
    isTalking = true;
    PeoplePlayer::instance->StartsScene();
    PeoplePlayer::instance->ToIdle();
    co_await engine::Seconds(kDeedSeconds);
    RaiseTo(Farewell);
    for (const Line& line : kFarewell) {
        Say(line.words, line.shown);
        if (line.bringsRain) WeatherManager::instance->HelpOldManTaskToRain();
        co_await engine::Seconds(line.wait);
    }
    ScenePlayBackSound::instance->SetVolumn(1);
    RaiseTo(ToBeBuried);
    // OnTriggerEnter shows this button only on a new visit, so the player who has stayed through
    // the farewell gets it here.
    maizaBtn->SetActive(true);
    isTalking = false;
    PeoplePlayer::instance->EndsScene();
}

void HideTaskOldManWupi::StartMaiZang() {
    Start(MaizangEnd());
}

engine::Sequence HideTaskOldManWupi::MaizangEnd() {
    PeoplePlayer::instance->ToDoGiveByOther();
    co_await engine::Seconds(kDeedSeconds);
    // The look is switched by hand because CheckStatus runs only when he is shown. The result
    // matches what it would choose for Buried, with the dog left beside the grave.
    manDieObj->SetActive(false);
    fenmuObj->SetActive(true);
    maizaBtn->SetActive(false);
    PeoplePlayer::instance->ToEndGiveWaterByOther();
    RaiseTo(Buried);
}

engine::Sequence HideTaskOldManWupi::GhostComeLetDogGo() {
    constexpr engine::Vec3 kBeyond{-100, 0, 0};
    constexpr float kSpeed = 5, kCallSeconds = 3, kHeadStart = 0.5f, kLeavingSeconds = 6;

    // That line is not one of this level's, so no save would write it.
    if (!SqliteUtil::SaveMyHideTasks({{HideTask::OldManAgain, kDogFetched}})) co_return;
    // This follows the save, so a failed save leaves the stage at 2 and the scene can be tried on
    // another visit. From here on IsDogFetched holds, and CheckStatus no longer shows the dog.
    quests::HideTaskManager::instance->oldmanAgainTaskEnd = kDogFetched;
    PeoplePlayer::instance->Outfit().SetClothesShipinWhite();
    ghostTran->SetActive(true);
    co_await engine::Seconds(kDeedSeconds);
    GMManager::instance->ShowText(LangUtil::Pick(kComeWithMe), kDeedSeconds);
    co_await engine::Seconds(kCallSeconds);

    const auto leave = [&](engine::Object& figure) {
        // The step is scaled by the frame time, and MoveTowards stops at the goal instead of
        // passing it.
        figure.SetPosition(engine::MoveTowards(figure.Position(), kBeyond, kSpeed * engine::Time::Delta()));
    };
    // In these 6 s the ghost covers about 30 units at speed 5, and the dog, which sets off half a
    // second later, about 27.5. Both are then hidden wherever they have got to.
    for (float seconds = 0; seconds < kLeavingSeconds; seconds += engine::Time::Delta()) {
        leave(*ghostTran);
        const bool running = seconds >= kHeadStart;
        dogAnim->SetBool("ToRun", running);
        if (running) {
            dogAnim->SetBool("ToShout", false);
            leave(*dogObj);
        }
        co_await engine::NextFrame();
    }
    ghostTran->SetActive(false);
    dogObj->SetActive(false);
}
