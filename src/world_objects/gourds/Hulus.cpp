/*
 * Gives five gourds their own words and winning conditions. SpeakMyWords holds what a gourd says
 * to the player, and Attempt judges a try; a win ends in SuccessGetHulu with a closing phrase. The
 * cyan gourd has no Attempt and tests the weather while speaking. The yellow one is hit through a
 * separate component, which breaks the projectile and passes the hit on by TryDoing.
 */
#include "world_objects/gourds/Hulus.h"

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "level/WeatherManager.h"
#include "player/throwing/Projectile.h"

namespace {

constexpr int kHitsToWin = 4;
constexpr float kWarmingSeconds = 2.5f;
constexpr float kSoakingSeconds = 2;

constexpr Phrase kDifferent{"我和你不是同类...", "我和你不是同類...", "We are different..."};
constexpr Phrase kLikeMe{"哈哈哈...有点像我的千里眼...", "哈哈哈...有點像我的千裏眼...", "Yes, you are like me..."};
constexpr Phrase kComfortMe{"让我舒服一下吧...", "讓我舒服一下吧...", "Let me be comfortable..."};
constexpr Phrase kComfortable{"哈哈哈...真舒服....", "哈哈哈...真舒服...", "Well, Let's go!"};
constexpr Phrase kItchy{"好痒啊！", "好癢啊！", "Itchy!"};
constexpr Phrase kUnhappy{"今天心情不好！", "今天心情不好！", "I'm not happy today!"};
constexpr Phrase kHappy{"今天心情真好！", "今天心情真好！", "Yes! I'm so happy!"};
constexpr Phrase kHm{"呵呵...", "呵呵...", "Hm..."};
constexpr Phrase kWorms{"啊~~~虫子好可怕~~~ o(╥﹏╥)o", "啊~~~蟲子好可怕~~~ o(╥﹏╥)o", "Ah~~~ The worm is terrible~~~"};

}  // namespace

void OrangeHulu::SpeakMyWords() {
    Speak(kDifferent);
}

void OrangeHulu::Attempt() {
    SuccessGetHulu(kLikeMe);
}

void YellowHulu::SpeakMyWords() {
    // The request is made only before the first hit; after that the replies in Attempt take over.
    if (hurtNum == 0) Speak(kComfortMe);
}

void YellowHulu::Attempt() {
    // The counter rises before the test, so hits 1, 2 and 3 get kItchy, and the fourth wins
    // because 4 < 4 fails.
    ++hurtNum < kHitsToWin ? Speak(kItchy) : SuccessGetHulu(kComfortable);
}

void YellowHuluHurtEnity::Bind(engine::Fields& field) {
    field("hulu", hulu);
}

void YellowHuluHurtEnity::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::ThrowStone) && !other.HasTag(Tags::ThrowZuzi) && !other.HasTag(Tags::ThrowArrow)) return;
    // One that has landed carries the same tag.
    const auto projectile = other.Get<Projectile>();
    if (!projectile) return;
    projectile->MustBeBroken();
    hulu->TryDoing();
}

void GreenHulu::SpeakMyWords() {
    Speak(kComfortMe);
}

void GreenHulu::Attempt() {
    SuccessGetHulu(kComfortable, kWarmingSeconds);
}

void QingHulu::SpeakMyWords() {
    // Rain is tested at this moment only, so a shower that starts later counts at the next call.
    WeatherManager::instance->IsPouring() ? WaitSuccess() : Speak(kUnhappy);
}

void QingHulu::WaitSuccess() {
    SuccessGetHulu(kHappy, kSoakingSeconds);
}

void ZiHulu::SpeakMyWords() {
    // std::exchange sets the flag and returns its old value, so only the first call speaks.
    if (!std::exchange(hasSpeek, true)) Speak(kHm);
}

void ZiHulu::Attempt() {
    SuccessGetHulu(kWorms);
}
