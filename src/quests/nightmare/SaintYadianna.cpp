/*
 * Shows the goddess once the stage reaches the water bearer's pass, plays her music to a player
 * who walks up, and hands over the shield. Progress is read afresh from SaintSeiya at each
 * showing, touch and press; the one thing kept here is whether the music has already played.
 */
#include "quests/nightmare/SaintYadianna.h"

#include "account/RankingUtil.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "player/skills/SkillManager.h"
#include "player/voice/PeopleSound.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kWaterBearerPassed = 16;

}  // namespace

void SaintYadianna::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("dunpai", dunpai);
    field("ydnSource", ydnSource);
    field.State("isPlayMusice", isPlayMusice);
}

void SaintYadianna::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    Init();
}

void SaintYadianna::Init() {
    const int stage = SaintSeiya::Current();
    dunpai->SetActive(stage < SaintSeiya::kEnd);
    // Hidden whole, so that before then nobody walks into her music.
    Owner().SetActive(stage >= kWaterBearerPassed);
    // Cleared at each showing, so the music can play once more; in between, walking in and out
    // does not restart it.
    isPlayMusice = false;
}

void SaintYadianna::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    if (SaintSeiya::Current() == SaintSeiya::kShieldWaits) ShowButtons(true);
    if (RankingUtil::IsCNAndroid() || isPlayMusice) return;
    SoundUtil::Play(ydnSource);
    isPlayMusice = true;
}

void SaintYadianna::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void SaintYadianna::GetYadiannaDunpai() {
    // Asked again at the press. RaiseTo moves the stage off kShieldWaits, so a second press only
    // hides the buttons.
    if (SaintSeiya::Current() == SaintSeiya::kShieldWaits) {
        SaintSeiya::RaiseTo(SaintSeiya::kEnd);
        dunpai->SetActive(false);
        SkillManager::instance->LoadSaint();
        survivor::Sounds().PlayCaijiAudioNoLoop();
    }
    ShowButtons(false);
}
