/*
 * Holds the spoken lines in one constant table, each tied to an occasion and worded for simplified
 * Chinese, traditional Chinese and English, and hands out those that fit an occasion. A request
 * walks the table from top to bottom, has LangUtil choose one wording for each match, and then
 * removes those that came out empty. The order of the table therefore decides the order of the
 * result. Nothing is remembered between requests. The bars inside a text are passed on untouched,
 * so dividing it there is left to the user of the lines.
 */
#include "player/voice/BrannocLines.h"

#include "core/LangUtil.h"

namespace {

using enum BrannocTalkType;

/// Some lines exist only in Chinese. They come last, so that a line keeps its number in every language.
constexpr std::pair<BrannocTalkType, Phrase> kLines[] = {
    {FireCook,
     {"没有什么|比在篝火边做饭更有趣了", "沒有什麼|比在篝火邊做飯更有趣了",
      "Nothing is more fun|than cooking food at the campfire"}},
    {FireCook, {"好香啊", "好香啊", "That smells wonderful"}},
    {FireCook, {"要是有点盐就好了", "要是有點鹽就好了", "My kingdom for a pinch of salt"}},
    {FireCook,
     {"小时候奶奶常说|火要小，心要静|我每次都烤焦", "小時候奶奶常說|火要小，心要靜|我每次都烤焦",
      "Grandma used to say|low fire, quiet heart|I burnt it every time"}},
    {FireCook,
     {"自己找来的食物|总是特别好吃", "自己找來的食物|總是特別好吃", "Food you found yourself|always tastes best"}},
    {FireCook, {"再等一下...就一下", "再等一下...就一下", "Just a moment longer..."}},
    {FireCook,
     {"在城里的时候|我连厨房都很少进|总说自己太忙|现在想想|也不知道在忙什么",
      "在城裡的時候|我連廚房都很少進|總說自己太忙|現在想想|也不知道在忙什麼", ""}},
    {FireCook, {"外焦里嫩，刚刚好", "外焦裡嫩，剛剛好", ""}},
    {FireCook, {"有火的地方|就有家的味道", "有火的地方|就有家的味道", ""}},

    {TinengDanger, {"我快撑不住了...", "我快撐不住了...", "I can't go on much longer..."}},
    {TinengDanger, {"不能倒在这里", "不能倒在這裡", "Not here. Not today."}},
    {TinengDanger, {"眼前开始发黑了", "眼前開始發黑了", "Everything is going dark"}},
    {TinengDanger,
     {"父亲说过|走不动的时候|就只想下一步", "父親說過|走不動的時候|就只想下一步",
      "Father told me|when you can walk no farther|think only of the next step"}},
    {TinengDanger, {"冷静|总会有办法的", "冷靜|總會有辦法的", "Stay calm|there is always a way"}},
    {TinengDanger, {"还有人在等我回家", "還有人在等我回家", ""}},
    {TinengDanger,
     {"十岁那年|我在山里迷了路|又冷又怕|哭了一整夜|天亮才发现|家就在山坡后面|希望总比想的近",
      "十歲那年|我在山裡迷了路|又冷又怕|哭了一整夜|天亮才發現|家就在山坡後面|希望總比想的近", ""}},

    {InHungry, {"肚子在叫了", "肚子在叫了", "My stomach is growling"}},
    {InHungry, {"该找点吃的了", "該找點吃的了", "Time to find something to eat"}},
    {InHungry, {"好想吃一碗热汤面", "好想吃一碗熱湯麵", "What I'd give for a bowl of hot soup"}},
    {InHungry,
     {"以前总是剩饭|现在真后悔", "以前總是剩飯|現在真後悔", "All those meals I left unfinished|I remember every one"}},
    {InHungry, {"连树皮看起来都很好吃", "連樹皮看起來都很好吃", "Even the bark looks tasty"}},
    {InHungry, {"人是铁，饭是钢|一顿不吃饿得慌", "人是鐵，飯是鋼|一頓不吃餓得慌", ""}},

    {InThirsty, {"水...水...", "水...水...", "Water...water..."}},
    {InThirsty, {"嗓子快冒烟了", "嗓子快冒煙了", "My throat is as dry as sand"}},
    {InThirsty, {"下场雨也好啊", "下場雨也好啊", "A little rain would do"}},
    {InThirsty, {"得赶紧找到水源", "得趕緊找到水源", ""}},
    {InThirsty, {"嘴唇都裂开了", "嘴唇都裂開了", ""}},

    {InLowHealthy, {"我好像生病了", "我好像生病了", "I think I'm getting sick"}},
    {InLowHealthy, {"浑身都疼|得好好吃饭才行", "渾身都疼|得好好吃飯才行", "I ache all over|I must eat better"}},
    {InLowHealthy,
     {"健康就像空气|失去了才会想起", "健康就像空氣|失去了才會想起",
      "Health is like air|you only notice when it's gone"}},
    {InLowHealthy, {"头好晕", "頭好暈", ""}},
    {InLowHealthy,
     {"小时候发烧|妈妈总会守在床边|现在只能靠自己了", "小時候發燒|媽媽總會守在床邊|現在只能靠自己了", ""}},

    {InLowPower, {"好累，想睡一觉", "好累，想睡一覺", "So tired... I need some sleep"}},
    {InLowPower,
     {"休息不是偷懒|是为了走得更远", "休息不是偷懶|是為了走得更遠", "Resting isn't quitting|it's how you get farther"}},
    {InLowPower, {"腿像灌了铅一样", "腿像灌了鉛一樣", ""}},
    {InLowPower, {"眼皮在打架了", "眼皮在打架了", ""}},
    {InLowPower, {"年轻时熬夜不当回事|现在才知道|床是最好的发明", "年輕時熬夜不當回事|現在才知道|床是最好的發明", ""}},

    {OutWhenRain, {"全身都湿透了", "全身都濕透了", "I'm soaked to the bone"}},
    {OutWhenRain, {"得找个地方躲雨", "得找個地方躲雨", "I need shelter from this rain"}},
    {OutWhenRain,
     {"以前最爱听雨|那是因为|头上有屋顶", "以前最愛聽雨|那是因為|頭上有屋頂",
      "I used to love the sound of rain|but back then|I had a roof"}},
    {OutWhenRain, {"再大的雨|也有停的时候", "再大的雨|也有停的時候", ""}},

    {OutWhenNight, {"好黑，该回营地了", "好黑，該回營地了", "It's dark. I should head back to camp."}},
    {OutWhenNight, {"什么声音？", "什麼聲音？", "What was that noise?"}},
    {OutWhenNight, {"夜里真冷|有堆火就好了", "夜裡真冷|有堆火就好了", "The night is cold|I wish I had a fire"}},
    {OutWhenNight, {"总觉得有眼睛在盯着我", "總覺得有眼睛在盯著我", ""}},

    {RunWithDangerAnimal, {"快跑！", "快跑！", "Run!"}},
    {RunWithDangerAnimal, {"别追了，我不好吃！", "別追了，我不好吃！", "Go away, I taste awful!"}},
    {RunWithDangerAnimal, {"它怎么还跟着我", "它怎麼還跟著我", "Why is it still behind me?"}},
    {RunWithDangerAnimal, {"救命啊~~", "救命啊~~", ""}},
    {RunWithDangerAnimal, {"千万别回头", "千萬別回頭", ""}},
    {RunWithDangerAnimal, {"我只是路过的！", "我只是路過的！", ""}},

    {TrapCatchAnimal, {"Yes,yes,yeah~~yes!", "Yes,yes,yeah~~yes!", "Yes,yes,yeah~~yes!"}},
    {TrapCatchAnimal, {"抓到了！", "抓到了！", "Got one!"}},
    {TrapCatchAnimal, {"今晚有肉吃了", "今晚有肉吃了", "Meat for dinner tonight"}},
    {TrapCatchAnimal, {"耐心总有回报", "耐心總有回報", "Patience pays"}},
    {TrapCatchAnimal,
     {"对不起，小家伙|我也得活下去", "對不起，小傢伙|我也得活下去", "Sorry, little one|I have to live too"}},
    {TrapCatchAnimal, {"这个位置选得真好", "這個位置選得真好", ""}},

    {ToolCatchAnimal, {"Yes,yes,yeah~~yes!", "Yes,yes,yeah~~yes!", "Yes,yes,yeah~~yes!"}},
    {ToolCatchAnimal, {"哈哈，我是神射手", "哈哈，我是神射手", "Haha, I am a good shooter"}},
    {ToolCatchAnimal, {"正中目标！", "正中目標！", "Right on target!"}},
    {ToolCatchAnimal, {"可惜没人看见", "可惜沒人看見", "And nobody here to see it"}},
    {ToolCatchAnimal, {"熟能生巧", "熟能生巧", ""}},
    {ToolCatchAnimal, {"看你往哪跑", "看你往哪跑", ""}},

    {TrapBroken, {"又要重新做过了", "又要重新做過了", "I have to do it again."}},
    {TrapBroken, {"哎呀，坏了", "哎呀，壞了", "Oh no, it broke"}},
    {TrapBroken, {"下次得绑紧一点", "下次得綁緊一點", "Tighter knots next time"}},
    {TrapBroken, {"它已经尽力了", "它已經盡力了", "It served me well"}},
    {TrapBroken, {"旧的不去|新的不来", "舊的不去|新的不來", "Out with the old|in with the new"}},
    {TrapBroken, {"我的心血啊...", "我的心血啊...", "All that work..."}},
};

}  // namespace

// Returns the lines of one occasion in table order, so a line's index in the result is its number:
// the first TinengDanger line is number 0, wherever its block stands in the table. A new line that
// has all wordings belongs before the Chinese-only ones of its occasion. Putting it at the front
// or in the middle also shifts the numbers of the lines behind it. An occasion without entries
// gives an empty vector, so check for that before picking a line.
std::vector<std::string> BrannocLines(BrannocTalkType talkType) {
    std::vector<std::string> lines;
    // The whole table is searched, so the blocks may stand in any order; only the order within an
    // occasion matters.
    for (const auto& [occasion, phrase] : kLines) {
        // The wording is chosen at the time of the call. A list that was kept from earlier does
        // not follow a change of language and has to be fetched again.
        if (occasion == talkType) lines.push_back(LangUtil::Pick(phrase));
    }
    // Closes the gaps and keeps the order of the rest. If the third of four lines were empty, the
    // fourth would move from index 2 + 1 to index 2 and no longer match its number in Chinese;
    // with the empty ones at the end, no other line moves.
    std::erase(lines, "");
    // The caller owns these strings and may reorder or cut them without touching the table.
    return lines;
}
