/*
 * Holds the training's titles and spoken lines in simplified Chinese, traditional Chinese and
 * English, and looks them up by step number. Titles and introductions are separate tables, so a
 * step may have either or both. The lines of a step are an array of their own, which kIntroduces
 * hands out as a span without copying.
 */
#include "tasks/training/TrainConstants.h"

#include "core/tables/Table.h"
#include "progress/TrainStep.h"

namespace TrainConstants {
namespace {

// The amounts, such as 18 leaves, are only words here and nothing in this table counts against
// them, so a changed amount has to be edited in all three languages. ShowMap and Farewell have no
// row, which is what makes TaskTitle return null for them.
constexpr std::pair<int, Phrase> kTitles[] = {
    {TrainStep::GetLeaves, {"收集18个大叶片", "收集18個大葉片", "Get 18 big leaves"}},
    {TrainStep::GetRattans, {"收集4个藤条", "收集4個藤條", "Get 4 rattans"}},
    {TrainStep::LiftLog, {"搬运远处一个地上的大木头", "搬運遠處一個地上的大木頭", "Carry the solid wood"}},
    {TrainStep::CarryLog, {"搬运大木头到池塘边", "搬運大木頭到池塘邊", "Carry the solid wood to the pond"}},
    {TrainStep::BuildCamp, {"建造一个营地", "建造一個營地", "Build a camp"}},
    {TrainStep::Drink, {"去池塘喝水", "去池塘喝水", "Go to the pond to drink water"}},
    {TrainStep::PickStone, {"拾取一个坚固的石头", "拾取一個堅固的石頭", "Pick up a stone"}},
    {TrainStep::CatchFrog, {"捕捉一只青蛙", "捕捉一只青蛙", "Catch a frog"}},
    {TrainStep::ShootBird, {"尝试用石头砸晕小鸟", "嘗試用石頭砸暈小鳥", "Shoot a bird"}},
    {TrainStep::GetStick, {"收集一个坚固的小木棍", "收集一個堅固的小木棍", "Get a solid stick"}},
    {TrainStep::GetHay, {"收集4个干草", "收集4個乾草", "Get 4 hay"}},
    {TrainStep::GetResin, {"收集一个树脂", "收集一個樹脂", "Get a resin"}},
    {TrainStep::GetFirewood, {"收集4个木材", "收集4個木材", "Get 4 wood"}},
    {TrainStep::BuildFire, {"在营地边生一个篝火", "在營地邊生一個篝火", "Make a campfire near the camp"}},
    {TrainStep::Cook, {"烹饪蛙肉", "烹飪蛙肉", "Cook the frog meat"}},
    {TrainStep::Eat, {"食用烤蛙肉", "食用烤蛙肉", "Eat the frog meat"}},
    {TrainStep::MakeTrap, {"做一个捕鱼小陷阱", "做一個捕魚小陷阱", "Make a small fishing trap"}},
    {TrainStep::TakeTorch, {"从篝火中取一个火把", "從篝火中取一個火把", "Take a torch from the campfire"}},
    {TrainStep::PlaceTrap, {"把陷阱放入池塘", "把陷阱放入池塘", "Put the trap into the pond"}},
    {TrainStep::Sleep, {"去营地睡觉", "去營地睡覺", "Go to the camp to sleep"}},
    {TrainStep::CheckTrap, {"去检查陷阱", "去檢查陷阱", "Check the trap"}},
    {TrainStep::Store, {"去营地存储东西", "去營地存儲東西", "Go to camp to store"}},
};

// No line here sets its own time, so the four take 4 * 2.8 = 11.2 seconds before whatever comes
// next.
constexpr Line kGetLeaves[] = {
    {{"你好，布兰诺克。", "你好，布蘭諾克。", "Hello, Brannoc."}},
    {{"欢迎来到生存训练营。", "歡迎來到生存訓練營。", "Welcome to the survival training camp."}},
    {{"在这里你将学到一些基本的生存技能", "在這裡你將學到一些基本的生存技能",
      "Here you will learn some basic surviving skills"}},
    {{"现在，请按照提示建造一个营地。", "現在，請按照提示建造一個營地。",
      "Now,please follow the prompts to build a camp."}},
};
constexpr Line kLiftLog[] = {
    {{"你需要在水源附近建造营地。", "你需要在水源附近建造營地。", "You need to build a camp near the water."}},
    {{"池塘边已经有几根大木头了。", "池塘邊已經有幾根大木頭了。", "There are already some solid wood by the pond."}},
    {{"请再搬一根大木头到池塘边。", "請再搬一根大木頭到池塘邊。", "Please carry another solid wood to the pond."}},
};
constexpr Line kBuildCamp[] = {
    {{"材料备齐了，现在建造营地吧。", "材料備齊了，現在建造營地吧。", "Materials are ready, Now build the camp."}},
};
constexpr Line kDrink[] = {
    {{"建造营地很消耗体力。", "建造營地很消耗體力。", "Building a camp consumes a lot of energy."}},
    {{"去池塘喝点水吧。", "去池塘喝點水吧。", "Go to have some water in the pond."}},
};
constexpr Line kPickStone[] = {
    {{"池塘附近会有青蛙。", "池塘附近會有青蛙。", "There will be frogs near the pond."}},
    {{"你可以用石头捕捉它们。", "你可以用石頭捕捉牠們。", "You can use stones to capture them."}},
};
constexpr Line kShootBird[] = {
    {{"干得好。现在试试用石头打小鸟。", "幹得好。現在試試用石頭打小鳥。",
      "Well done. Now try to hit a bird by the stone."}},
};
// The long middle line holds for 7 seconds instead of 2.8, which makes 4 * 2.8 + 7 = 18.2 seconds
// in all.
constexpr Line kGetStick[] = {
    {{"你做得非常好。", "你做得非常好。", "You have done it so well."}},
    {{"不过石头是捉不到鸟的。", "不過石頭是捉不到鳥的。", "But you can't capture the bird with stones."}},
    {{"捕鸟要用弓箭，捕鱼要用竹叉。", "捕鳥要用弓箭，捕魚要用竹叉。", "Birds require bows, fish require bamboo forks."},
     7},
    {{"天快黑了。", "天快黑了。", "It is going to be dark."}},
    {{"请在营地边生一堆火。", "請在營地邊生一堆火。", "Please make a fire by the camp."}},
};
constexpr Line kCook[] = {
    {{"干得好，你在天黑前生起了火。", "幹得好，你在天黑前生起了火。",
      "Well done, you have got fire before it is dark."}},
    {{"现在烹饪你的食物吧。", "現在烹飪你的食物吧。", "Now cook your food."}},
};
constexpr Line kMakeTrap[] = {
    {{"好，现在用这些材料做一个捕鱼小陷阱。", "好，現在用這些材料做一個捕魚小陷阱。",
      "Well,now use the materials to make a small fishing trap."}},
};
constexpr Line kTakeTorch[] = {
    {{"待会儿把陷阱放进水里。", "待會兒把陷阱放進水裡。", "Later put the trap into water."}},
    {{"现在先从篝火中取一个火把。", "現在先從篝火中取一個火把。", "Now pick a torch from the campfire first."}},
};
constexpr Line kSleep[] = {
    {{"希望明天能有一顿丰盛的早餐。", "希望明天能有一頓豐盛的早餐。", "Hope there will be a big breakfrest tomorrow."}},
    {{"该去睡觉了。", "該去睡覺了。", "It's time to go to sleep."}},
};
constexpr Line kCheckTrap[] = {
    {{"你该去检查一下陷阱了。", "你該去檢查一下陷阱了。", "You should go to check the trap."}},
};
constexpr Line kStore[] = {
    {{"太好了，一顿丰盛的早餐！", "太好了，一頓豐盛的早餐！", "Great, a big breakfrest!"}},
    {{"现在，回营地把东西存起来。", "現在，回營地把東西存起來。", "Now, go to camp to store."}},
};
// With 2.8 and 4.5 taken twice and 4 once, these lines run for 18.6 seconds.
constexpr Line kShowMap[] = {
    {{"布兰诺克，你已经掌握了基本的生存技能。", "布蘭諾克，你已經掌握了基本的生存技能。",
      "Brannoc, you have mastered the basic surviving skills."}},
    {{"真正的环境是一片广袤的荒野。", "真正的環境是一片廣袤的荒野。",
      "The real environment will be in a vast expanse of wild."},
     4.5f},
    {{"你会遇到更严峻的挑战。", "你會遇到更嚴峻的挑戰。", "You will meet more serious challenges."}},
    {{"当然，你也会发现更多的资源和惊喜。", "當然，你也會發現更多的資源和驚喜。",
      "Of course you will find more resouces and suprises."},
     4.5f},
    {{"点击地图，它能帮你找到想要的东西。", "點擊地圖，它能幫你找到想要的東西。",
      "Click the map, it will help you find the things you want."},
     4},
};
// The 8 seconds of the last line are also the wait after it, since trainTimeBet counts until
// whatever comes next; with the first line that makes 10.8.
constexpr Line kFarewell[] = {
    {{"去开始你的荒野求生吧！", "去開始你的荒野求生吧！", "Go ahead for your wild survival!"}},
    {{"点击右上角开始挑战！", "點擊右上角開始挑戰！", "Click the top right corner to start challenge!"}, 8},
};

// Nine titled steps, such as GetRattans and BuildFire, have no row here and so have nothing to be
// said first. The spans point at the arrays above, which have static storage, so a caller may keep
// one for as long as the program runs. New lines for a step need both an array and a row here.
constexpr std::pair<int, std::span<const Line>> kIntroduces[] = {
    {TrainStep::GetLeaves, kGetLeaves}, {TrainStep::LiftLog, kLiftLog},     {TrainStep::BuildCamp, kBuildCamp},
    {TrainStep::Drink, kDrink},         {TrainStep::PickStone, kPickStone}, {TrainStep::ShootBird, kShootBird},
    {TrainStep::GetStick, kGetStick},   {TrainStep::Cook, kCook},           {TrainStep::MakeTrap, kMakeTrap},
    {TrainStep::TakeTorch, kTakeTorch}, {TrainStep::Sleep, kSleep},         {TrainStep::CheckTrap, kCheckTrap},
    {TrainStep::Store, kStore},         {TrainStep::ShowMap, kShowMap},     {TrainStep::Farewell, kFarewell},
};

}  // namespace

// The Table lives only for this call, so the pointer handed back has to lead into kTitles and not
// into the Table. Callers must test it for null before they read the words.
const Phrase* TaskTitle(int step) {
    return Table<int, Phrase>(kTitles).Find(step);
}

// A step without lines gives an empty span, so a caller can loop over the result without a test.
std::span<const Line> TaskIntroduce(int step) {
    return Table<int, std::span<const Line>>(kIntroduces).ValueOr(step, {});
}

}  // namespace TrainConstants
