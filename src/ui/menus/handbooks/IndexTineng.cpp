/*
 * Makes one row for each of four stats, in the order listed in Build. ShowTineng sets the icon and
 * remembers the stat; ShowText looks up name and description from it, so it can run again for
 * another language.
 */
#include "ui/menus/handbooks/IndexTineng.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"

void IndexTinengItem::Bind(engine::Fields& field) {
    field("icon", tinengIcon);
    field("caption", tinengName);
    field("info", tinengInfo);
}

void IndexTinengItem::ShowTineng(TinengChange stat) {
    tid = stat;
    tinengIcon->sprite = BuildUtil::GetTinengSprite(stat);
}

void IndexTinengItem::ShowText() {
    tinengName->text = BuildUtil::GetTinengName(tid);
    tinengInfo->text = BuildUtil::GetTinengInfo(tid);
}

void IndexTineng::Build() {
    using enum TinengChange;
    for (const TinengChange stat : {ShiwuChange, WaterChange, TiliChange, HealthChange}) {
        AddRow<IndexTinengItem>("Prefab/Home/IndexTinengItem").ShowTineng(stat);
    }
}
