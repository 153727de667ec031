/*
 * Decides whether Sefra remarks on an occasion and which words she uses. SefraTalk gathers the
 * lines for the occasion in the player's language, thins them out by a roll and a counter, and
 * passes over a line already used. What is left is handed to SefraManager in timed parts, to be
 * said when the player is near.
 */
#include "animals/family/SefraTalkEnity.h"

#include <string>
#include <vector>

#include "animals/family/SefraManager.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"

namespace {

// Of the occasions that pass the roll, every third goes on to draw a line; the counter is shared
// by all kinds of occasion.
constexpr int kPace = 3;
constexpr float kFirstPartDelay = 0.5f, kSecondsPerPart = 4;

struct Remark {
    BrannocTalkType occasion;
    Phrase words;  ///< "|" parts what is said in two breaths. Each language has its own words, and English fewer.
};

using enum BrannocTalkType;
constexpr Remark kRemarks[] = {
    {FireCook, {"真香~", "真香~", "I like the way you bake it"}},
    {FireCook, {"亲爱的，你是我的骄傲", "親愛的，你是我的驕傲", "Darling, you are my pride"}},
    {FireCook, {"我终于也来到荒野了", "我終於也來到荒野了", "I finally set foot on the wilderness"}},
    {FireCook, {"这种时候|就会想起家里的厨房", "這種時候|就會想起家裡的廚房", "At this time|I miss my original life"}},
    {FireCook, {"在篝火边真温暖", "在篝火邊真溫暖", "So warm by the campfire..."}},
    {FireCook, {"小心别烤焦了", "小心別烤焦了", ""}},
    {InHungry, {"我好饿", "我好餓", "I'm so hungry"}},
    {InHungry, {"吃的...吃的...", "吃的...吃的...", "Food...food..."}},
    {InHungry, {"我想回家", "我想回家", "I want to go home"}},
    {InHungry, {"我真的无法想象|之前你一个人挑战怎么过的", "我真的無法想像|之前你一個人挑戰怎麼過的", ""}},
    {InThirsty, {"我好渴", "我好渴", "I'm so thirsty"}},
    {InThirsty, {"水...水...", "水...水...", "Water...water..."}},
    {OutWhenRain, {"下雨了|我们快回去吧", "下雨了|我們快回去吧", "It's raining|Let's go back soon"}},
    {OutWhenRain, {"这样会感冒的", "這樣會感冒的", "We will catch a cold"}},
    {OutWhenRain, {"真讨厌野外的这种天气", "真討厭野外的這種天氣", "I hate this kind of weather in the wild"}},
    {OutWhenNight, {"天好黑啊", "天好黑啊", "It is so dark now"}},
    {OutWhenNight, {"天黑了|我们快回去吧", "天黑了|我們快回去吧", "It's dark|Let's go back soon"}},
    {OutWhenNight, {"我都看不清路了", "我都看不清路了", "I can't see things clearly"}},
    {TrapCatchAnimal, {"今天运气真好！", "今天運氣真好！", "Really lucky day!"}},
    {TrapCatchAnimal, {"谢天谢地", "謝天謝地", "Thank God"}},
    {TrapCatchAnimal, {"哇~~有收获啦~~", "哇~~有收穫啦~~", "Wo~~Wo~~"}},
    {ToolCatchAnimal, {"真是神射手！", "真是神射手！", "A great shooter!"}},
    {ToolCatchAnimal, {"哇！！漂亮！", "哇！！漂亮！", "Wa!! Nice one!"}},
    {ToolCatchAnimal, {"干得好！", "幹得好！", "Well done!"}},
};

std::vector<std::string> LinesFor(BrannocTalkType occasion) {
    std::vector<std::string> lines;
    for (const Remark& remark : kRemarks) {
        if (remark.occasion != occasion) continue;
        // Remarks without words in this language are left out, so a draw never lands on silence:
        // English has five lines for FireCook, not six.
        if (std::string line = LangUtil::Pick(remark.words); !line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

void SefraTalkEnity::SefraTalk(BrannocTalkType occasion) {
    const std::vector<std::string> lines = LinesFor(occasion);
    // Only 8 and 9 pass, two rolls in ten.
    if (lines.empty() || engine::Random::Range(0, 10) <= 7) return;
    count = (count + 1) % kPace;
    if (count != 0) return;

    const int number = engine::Random::Range(0, static_cast<int>(lines.size()));
    // A line drawn before is not replaced by another, so the occasion passes in silence. As lines
    // get used up, she speaks less and less.
    if (!hasTalks.emplace(occasion, number).second) return;

    float delay = kFirstPartDelay;
    for (const std::string_view part : engine::Split(lines[number], "|")) {
        // The part is a view into lines, which is gone when the delay ends, so the words are
        // copied. Two parts go out after 0.5 and 4.5 seconds.
        After(delay, [words = std::string(part)] { SefraManager::instance->SefraSpeekTextWait(words); });
        delay += kSecondsPerPart;
    }
}
