/*
 * Hands the quests' component types to the engine's registry in one pass. The types are template
 * arguments, so nothing is created here, but their headers must be included. The calls are grouped
 * roughly by quest line, and how the types are split among them follows no rule of the code. A
 * misspelt type stops the build, while a forgotten one compiles without a word, so a new component
 * needs both its include and its place in a list.
 */
#include "quests/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "quests/FinishHideTaskIcon.h"
#include "quests/HideTaskManager.h"
#include "quests/HideTaskSmallItem.h"
#include "quests/africa/HideTaskChuansanjiaEnity.h"
#include "quests/africa/HideTaskChuansanjiaFindThingWupi.h"
#include "quests/africa/HideTaskChuansanjiaVelunderWupi.h"
#include "quests/africa/HideTaskEmptyWaterEnity.h"
#include "quests/africa/HideTaskWaterSignStoneWupi.h"
#include "quests/africa/HideTaskWaterWupi.h"
#include "quests/africa/WaterScaler.h"
#include "quests/botswana/SeeYouAgain.h"
#include "quests/botswana/StrangeStone.h"
#include "quests/family/HideTaskDagouyuEnity.h"
#include "quests/family/HideTaskGhostFishAI.h"
#include "quests/family/HideTaskGhostFishEnity.h"
#include "quests/family/HideTaskGouyuShenkanWupi.h"
#include "quests/family/HideTaskHaimonvEnity.h"
#include "quests/family/HideTaskSefraSpeakEnity.h"
#include "quests/family/HideTaskShanjiaoChaEnity.h"
#include "quests/family/HideTaskXiaogouyuEnity.h"
#include "quests/ghostdom/HideTaskAolufeiWupi.h"
#include "quests/ghostdom/HideTaskChibaOnTreeWupi.h"
#include "quests/ghostdom/HideTaskMusicSignWupi.h"
#include "quests/ghostdom/HideTaskOldmanFengmuWupi.h"
#include "quests/ghostdom/HideTaskYoulidisiStoneWupi.h"
#include "quests/gobi/HideTaskBigCaomei.h"
#include "quests/gobi/HideTaskDahanStone.h"
#include "quests/gobi/HideTaskStoneGong.h"
#include "quests/jungle/HideTaskDogWupi.h"
#include "quests/jungle/HideTaskOldManWupi.h"
#include "quests/jungle/HideTaskTurtleHoleWupi.h"
#include "quests/mountains/GaoshanBigTurtle.h"
#include "quests/mountains/GaoshanTurtle4.h"
#include "quests/mountains/GaoshanTurtleBear.h"
#include "quests/mountains/GaoshanTurtleHole.h"
#include "quests/mountains/HideTaskGaoshanFloorStone.h"
#include "quests/mountains/HideTaskGaoshanNeedFire.h"
#include "quests/mountains/HideTaskGaoshanStones.h"
#include "quests/mountains/HideTaskStoneThing.h"
#include "quests/nightmare/HideTaskDibaotianxingLajiaoPlant.h"
#include "quests/nightmare/HideTaskDibaotianxingStone.h"
#include "quests/nightmare/HideTaskDibaotianxingTree.h"
#include "quests/nightmare/HideTaskSaintChunv.h"
#include "quests/nightmare/HideTaskSaintGong.h"
#include "quests/nightmare/HideTaskSaintJinniuBear.h"
#include "quests/nightmare/HideTaskSaintJuxieTask.h"
#include "quests/nightmare/HideTaskSaintPassDoor.h"
#include "quests/nightmare/HideTaskSaintShiziTaskProduce.h"
#include "quests/nightmare/HideTaskSaintShuangziShengyi.h"
#include "quests/nightmare/HideTaskSaintYuanpan.h"
#include "quests/nightmare/SaintMojieTask.h"
#include "quests/nightmare/SaintSheshouTaskProduce.h"
#include "quests/nightmare/SaintSheshouTree.h"
#include "quests/nightmare/SaintShuiping.h"
#include "quests/nightmare/SaintTiancheng.h"
#include "quests/nightmare/SaintTianxie.h"
#include "quests/nightmare/SaintYadianna.h"
#include "quests/norway/HideTaskMapObj.h"
#include "quests/norway/HideTaskOdinLevel1.h"
#include "quests/norway/HideTaskOdinLevel2.h"
#include "quests/norway/HideTaskOdinLevel3.h"
#include "quests/norway/HideTaskOdinLevel4.h"
#include "quests/norway/HideTaskOdinLevel5.h"
#include "quests/norway/HideTaskOdinLevel6.h"
#include "quests/norway/HideTaskOdinLevel7.h"
#include "quests/norway/HideTaskOdinStatue.h"
#include "quests/norway/HideTaskOdingMusic.h"
#include "quests/norway/HideTaskWolfBlueBaoshiEnity.h"
#include "quests/palau/HideTaskSevenBaoshi.h"
#include "quests/swamp/HideTaskFengcaoEnity.h"
#include "quests/swamp/HideTaskFengmiStoneEnity.h"
#include "quests/swamp/HideTaskFengmiWupi.h"
#include "quests/swamp/HideTaskShuihuluHuaWupi.h"
#include "quests/swamp/HideTaskXiaolongxiaAI.h"

// Works only on the registry passed in and keeps no reference to it. The function stands in the
// global namespace without a using directive, so a type declared in quests must be written with
// its qualifier.
void RegisterQuestComponents(engine::ComponentRegistry& registry) {
    registry.Add<HideTaskOldManWupi, HideTaskDogWupi, HideTaskTurtleHoleWupi>();
    // Several types here and below have no include of their own name and arrive with a related
    // header. The numbered pairs of this line and the next match the interface's paired hooks,
    // such as CheckGaoshanStonePut1 and CheckGaoshanStonePut2.
    registry.Add<HideTaskGaoshanStones1, HideTaskGaoshanStones2, HideTaskStoneThing, HideTaskGaoshanNeedFire>();
    registry.Add<HideTaskGaoshanFloorStone1, HideTaskGaoshanFloorStone2>();
    // WaterScaler lacks the HideTask prefix, as do the turtle types and many of the Saint types
    // below, so a search for the prefix does not find every quest component.
    registry.Add<HideTaskWaterSignStoneWupi, HideTaskWaterWupi, HideTaskEmptyWaterEnity, WaterScaler>();
    registry.Add<HideTaskChuansanjiaVelunderWupi, HideTaskChuansanjiaFindThingWupi, HideTaskChuansanjiaEnity>();
    registry.Add<HideTaskXiaolongxiaAI, HideTaskShuihuluHuaWupi, HideTaskFengmiWupi, HideTaskFengcaoEnity,
                 HideTaskFengmiStoneEnity>();
    // BigTurtleObj is a component in its own right and needs its own entry; registering
    // GaoshanBigTurtle does not cover it.
    registry.Add<GaoshanTurtleBear, GaoshanTurtle4, GaoshanTurtleHole, GaoshanBigTurtle, BigTurtleObj>();
    registry.Add<HideTaskDibaotianxingStone, HideTaskDibaotianxingLajiaoPlant, HideTaskDibaotianxingLajiaoPlayer,
                 HideTaskDibaotianxingTree>();
    // From here to the SaintShuiping types the lists serve one quest line, HideTask::SaintSeiya,
    // spread over many small tasks. A type added for one of them belongs in that task's call.
    registry.Add<HideTaskSaintYuanpan, HideTaskSaintSignEnity, HideTaskSaintGongStart, HideTaskSaintGongEnd,
                 HideTaskSaintGongFastPass, HideTaskSaintPassDoor, HideTaskSaintOpenDoorEnity, SaintYadianna>();
    registry.Add<HideTaskSaintJinniuBear, HideTaskSaintJinniuBearEnity>();
    registry.Add<HideTaskSaintShuangziShengyi>();
    // The task, its start, its end and its Pangxie are four separate types, so a change that
    // splits or renames one must be repeated here.
    registry.Add<HideTaskSaintJuxieTask, HideTaskSaintJuxieGameStart, HideTaskSaintJuxieGameEnd,
                 HideTaskSaintJuxiePangxie>();
    registry.Add<HideTaskSaintShiziTaskProduce, HideTaskSaintShiziLineEnity>();
    // Huangxiang in the trigger's name and Huanxiang in the last type's name are two spellings in
    // use; a search for one misses the other.
    registry.Add<HideTaskSaintChunvTree, HideTaskSaintChunvHehua, HideTaskSaintChunvHuangxiangTrigger,
                 HideTaskSaintChunvHuanxiang>();
    registry.Add<SaintSheshouTaskProduce, SaintSheshouZhushunEnity, SaintSheshouTree, SaintSheshouTreeTrigger>();
    // Two tasks share this call. Their headers are SaintTiancheng.h and SaintTianxie.h, without
    // the Task that ends the names of the main types.
    registry.Add<SaintTianchengTask, SaintTianxieTask, SaintTianxieDugouEnity>();
    registry.Add<SaintMojieTask>();
    registry.Add<SaintShuipingTask, SaintShuipingBingjingEnity, SaintShuipingShitai>();
    registry.Add<HideTaskSevenBaoshi>();
    // This call mixes the types of two quest lines, HideTask::BigCaomei and HideTask::Dahan, whose
    // headers share the gobi folder.
    registry.Add<HideTaskBigCaomei, HideTaskDahanStone, HideTaskGhostEnity, HideTaskStoneGong>();
    registry.Add<HideTaskGhostFishAI, HideTaskGhostFishEnity, HideTaskDagouyuEnity, HideTaskXiaogouyuEnity,
                 HideTaskGouyuShenkanWupi, HideTaskHaimonvEnity, HideTaskShanjiaoChaEnity, HideTaskSefraSpeakEnity>();
    registry.Add<HideTaskMapObj, HideTaskWolfBlueBaoshiEnity>();
    // HideTaskOdinLevel5 is the one type of this list declared in namespace quests, hence its
    // qualifier; the others are global. The helpers of a level stand right after it, which makes a
    // missing one easier to notice.
    registry.Add<HideTaskOdinStatue, HideTaskOdingMusic, HideTaskOdinLevel1, HideTaskOdinLevel1CleanSnowEnity,
                 HideTaskOdinLevel1LeafEnity, HideTaskOdinLevel1ShootEnity, HideTaskOdinLevel1ShuangtoulongEnity,
                 HideTaskOdinLevel2, HideTaskOdinLevel2Bingzhui, HideTaskOdinLevel2Hole, HideTaskOdinLevel3,
                 HideTaskOdinLevel3FutouEnity, HideTaskOdinLevel3Kushu, HideTaskOdinLevel3Trigger, HideTaskOdinLevel4,
                 HideTaskOdinLevel4SignEnity, HideTaskOdinLevel4NormalShuijing, quests::HideTaskOdinLevel5,
                 HideTaskOdinLevel6, HideTaskOdinLevel6GhostEnity, HideTaskOdinLevel7, HideTaskOdinLevel7SuqinEnity,
                 HideTaskOdinLevel7LightingTask, HideTaskOdinLevel7LightingTaskSign>();
    // No type here bears the name of its header, StrangeStone.h, and the same holds for
    // SeeYouAgain.h and the next call. Look for these classes by their own names and not by file.
    registry.Add<HideTaskMonekyTrigger, HideTaskMonkeyThrowTheNormalStone, HideTaskMonkeyThrowTheStrangeStone,
                 HideTaskMeidushaStoneWupi, HideTaskBociwanaHuanjingWupi, HideTaskBociwanaHuanjingBack,
                 HideTaskBociwanaHuangjingMonkeyBroken, HideTaskBociwanaBadboyMoveTrigger>();
    registry
        .Add<HideTaskBociwanaChuansanjiaFollow, HideTaskBociwanaMiguanFollow, HideTaskBociwanaChuansanjiaVelunderWupi,
             HideTaskBociwanaMiguanHomeWupi, HideTaskBociwanaCsjMiguanStoneWupi>();
    registry.Add<HideTaskOldmanFengmuWupi, HideTaskChibaOnTreeWupi>();
    // The qualifier decides which class is meant: plain HideTaskManager is the abstract interface
    // from progress, which is no component and cannot be created, while quests::HideTaskManager
    // implements it. The other two types are pieces of its user interface; the manager
    // instantiates HideTaskSmallItem from a prefab for its rows.
    registry.Add<quests::HideTaskManager, HideTaskSmallItem, FinishHideTaskIcon>();
    registry.Add<HideTaskYoulidisiStoneWupi, HideTaskYoulidisiMusicEnity, HideTaskAolufeiWupi, HideTaskMusicSignWupi>();
}
