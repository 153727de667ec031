/*
 * Answers catalogue questions by finding a row and picking its phrase in the current language.
 * Build kinds and vital stats go through RowOf, which throws when there is no row; items go
 * through FindRow, whose null becomes an empty optional that callers must check.
 */
#include "catalogue/BuildUtil.h"

#include "catalogue/CatalogueRows.h"
#include "core/LangUtil.h"
#include "core/tables/BuildTables.h"

namespace BuildUtil {

std::string GetBuildName(BuildThing thing) {
    return LangUtil::Pick(RowOf(thing).name);
}

std::string GetBuildMsg(BuildThing thing) {
    return LangUtil::Pick(RowOf(thing).description);
}

std::optional<std::string_view> GetPrefabName(BuildThing thing) {
    const std::string_view* path = Constants::builds.Find(thing);
    return path ? std::optional(*path) : std::nullopt;
}

std::optional<std::string> GetWupingName(Wuping item) {
    const ItemRow* row = FindRow(item);
    return row ? std::optional(LangUtil::Pick(row->name)) : std::nullopt;
}

std::optional<std::string> GetWupingMsg(Wuping item) {
    const ItemRow* row = FindRow(item);
    return row ? std::optional(LangUtil::Pick(row->message)) : std::nullopt;
}

// The four listed carcasses are carried at 0.6 of their size and the rest at 1, so another large
// one has to be added to the test.
float GetFloorThingScale(Wuping item) {
    constexpr float kBigGameScale = 0.6f;
    using enum Wuping;
    const bool bigGame = item == PigObj || item == DeerObj || item == YangObj || item == HeliObj;
    return bigGame ? kBigGameScale : 1;
}

std::string GetTinengName(TinengChange stat) {
    return LangUtil::Pick(RowOf(stat).name);
}

std::string GetTinengInfo(TinengChange stat) {
    return LangUtil::Pick(RowOf(stat).help);
}

}  // namespace BuildUtil
