#include "ui/title/HomeTalkTip.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"

namespace {

constexpr float kShownAlpha = 0.65f, kFadeSpeed = 2, kFadeOutTime = 1;

struct Line {
    float seconds;
    Phrase words;
};

constexpr Line tips[] = {
    {4.5f, {"我叫布兰诺，以荒野为家。", "我叫布蘭諾，以荒野為家。", "My name is Brannoc, and the wild is my home."}},
    {6.5f,
     {"我走过丛林、海岛、草原和雪山，每一处都想把我赶走。", "我走過叢林、海島、草原和雪山，每一處都想把我趕走。",
      "Jungle, island, plain and snow: each has tried to be rid of me."}},
    {4.5f, {"这一次，我什么都不带。", "這一次，我什麼都不帶。", "This time I am taking nothing with me."}},
    {5,
     {"石头就是我的刀，树叶就是我的屋顶。", "石頭就是我的刀，樹葉就是我的屋頂。",
      "A stone will be my knife, and leaves will be my roof."}},
    {4.5f, {"天黑之前，我得找到水和食物。", "天黑之前，我得找到水和食物。", "Before dark I must find water and food."}},
    {5,
     {"天黑之后，只有篝火挡在我和狼群之间。", "天黑之後，只有篝火擋在我和狼群之間。",
      "After dark, only the fire stands between me and the wolves."}},
    {4.5f, {"每片土地都藏着自己的秘密。", "每片土地都藏著自己的秘密。", "Every land keeps secrets of its own."}},
    {6,
     {"我们能活过多少个日出？跟我来吧。", "我們能活過多少個日出？跟我來吧。",
      "How many sunrises can we live to see? Come with me."}},
};

}  // namespace

void HomeTalkTip::Bind(engine::Fields& field) {
    field("tipText", tipText);
    field("fade", fade);
}

void HomeTalkTip::OnCreate() {
    tipTime = tips[0].seconds;
    fade->alpha = 0;
}

void HomeTalkTip::OnFrame() {
    tipTime -= engine::Time::Delta();
    if (tipTime <= 0) {
        if (++tipOrd >= std::size(tips)) return Owner().SetActive(false);
        tipTime = tips[tipOrd].seconds;
    }
    const float target = tipTime > kFadeOutTime ? kShownAlpha : 0;
    fade->alpha = engine::MoveTowards(fade->alpha, target, kFadeSpeed * engine::Time::Delta());
    tipText->text = LangUtil::Pick(tips[tipOrd].words);
}
