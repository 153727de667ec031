/*
 * Hands the component types of the title, level select, loading, advert, youth mode and ranking
 * screens to the engine's registry, in one call per group. The includes are needed because the
 * types are passed as template arguments. A new component of these screens is added by including
 * its header and naming it in one of the calls.
 */
#include "ui/menus/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/account/AccountBackupManager.h"
#include "ui/account/AccountLoginManager.h"
#include "ui/adverts/AddGoldLuoboManager.h"
#include "ui/adverts/AdvertCard.h"
#include "ui/adverts/LookAdTipManager.h"
#include "ui/adverts/PolyAdsManager.h"
#include "ui/menus/AnimalAttackChose.h"
#include "ui/menus/ChoseTipManager.h"
#include "ui/menus/IndexSceneDetail.h"
#include "ui/menus/IndexSettingsManager.h"
#include "ui/menus/IndexShop.h"
#include "ui/menus/IndexSosTicket.h"
#include "ui/menus/LoadingEnity.h"
#include "ui/menus/LoadingManager.h"
#include "ui/menus/NoticeBoard.h"
#include "ui/menus/SceneItem.h"
#include "ui/menus/SelectManager.h"
#include "ui/menus/TestPanel.h"
#include "ui/menus/ToGameManager.h"
#include "ui/menus/handbooks/EndTip.h"
#include "ui/menus/handbooks/IndexCatch.h"
#include "ui/menus/handbooks/IndexFood.h"
#include "ui/menus/handbooks/IndexPlant.h"
#include "ui/menus/handbooks/IndexTask.h"
#include "ui/menus/handbooks/IndexTineng.h"
#include "ui/menus/handbooks/IndexTool.h"
#include "ui/menus/handbooks/IndexTrap.h"
#include "ui/ranking/IndexRanking.h"
#include "ui/ranking/IndexRankingDetail.h"
#include "ui/title/HomeLeaf.h"
#include "ui/title/HomeManager.h"
#include "ui/title/HomePictures.h"
#include "ui/title/HomeTalkTip.h"
#include "ui/title/TitleBoards.h"
#include "ui/youth/FcmTipManager.h"
#include "ui/youth/PeopleModeManager.h"
#include "ui/youth/TermsLink.h"

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    registry.Add<HomeManager, HomePictures, OutlinePulse, HomeLeaf, HomeTalkTip, AndroidTipManager, TelegaramManager>();
    registry.Add<PeopleModeManager, FcmTipManager, TermsLink, AccountLoginManager, AccountBackupManager, BackupItem>();
    // MenuScene itself is not listed, only the concrete scene managers, such as SelectManager here
    // and HomeManager above.
    registry.Add<SelectManager, ChoseTipManager, ToGameManager, SceneItem, LoadingEnity, LoadingManager, NoticeBoard>();
    // IndexShop adds nothing to BaseIndex, yet is listed under its own name, as BaseIndex is not
    // in the list. IndexShopItem is listed apart from it because it is a component of its own,
    // bound and created for itself.
    registry.Add<AnimalAttackChose, IndexSceneDetail, IndexSettingsManager, IndexShop, IndexShopItem, IndexSosTicket>();
    // Apart from EndTip, these come in pairs: a screen, and the type of the same name ending in
    // Item.
    registry
        .Add<IndexFood, IndexFoodItem, IndexPlant, IndexPlantItem, IndexTineng, IndexTinengItem, IndexTool,
             IndexToolItem, IndexTask, IndexTaskItem, IndexTrap, IndexTrapItem, IndexCatch, IndexCatchItem, EndTip>();
    registry.Add<adverts::AddGoldLuoboManager, AdvertCard, adverts::LookAdTipManager, adverts::PolyAdsManager>();
    registry.Add<TestModel, TestPlantController>();
    registry.Add<IndexRanking, IndexRankingTitle, IndexRankingContent, IndexRankingDetail, IndexRankingDetailXunzhang,
                 PolygonImage>();
}
