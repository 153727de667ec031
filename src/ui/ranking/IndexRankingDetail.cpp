/*
 * Shows the card of one ranking entry, with its figures, four medals and a polygon chart.
 * ShowDetail fills everything from a single record and makes the card visible; CloseDetail only
 * hides it, so the next record overwrites the old contents. The polygon gets its weights from
 * RankingFigures and turns them into triangles each time it is drawn. Plates behind texts are
 * resized a frame after the texts change, through WidenTo, which the ranking list uses too.
 */
#include "ui/ranking/IndexRankingDetail.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "account/RankingUtil.h"
#include "catalogue/BuildUtil.h"
#include "core/LangUtil.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "engine/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Element.h"
#include "ui/menus/SceneItem.h"
#include "ui/menus/SelectManager.h"

namespace {

// Stands in for a medal's title while no step is reached.
constexpr Phrase kBeginner{"未出茅庐", "未出茅廬", "Beginner"};
constexpr Phrase kDeaths{"{} 死亡", "{} 死亡", "{} Death"};
constexpr engine::Color kReachedTint{1, 1, 1, 1}, kUnreachedTint{0.25f, 0.25f, 0.25f, 1};
constexpr float kTitlePadding = 10, kRankPadding = 25, kNumberPadding = 18;
/// Other people's nicknames are bounded on screen.
constexpr std::size_t kMostNameShown = 24;

}  // namespace

// Sets the width anew and keeps the height, so a plate also shrinks for a shorter text: one 40
// wide with padding 18 gives 58. The plate's owner must have a Widget, as the result is used
// unchecked.
void WidenTo(const engine::Ref<engine::Image>& plate, const engine::Ref<engine::Text>& text, float padding) {
    auto& widget = *plate->Owner().Get<engine::Widget>();
    widget.SetSize({text->PreferredSize().x + padding, widget.Size().y});
}

void PolygonImage::Draw(engine::DrawList& list, const engine::Element& element) const {
    const engine::Color tint = color * element.tint;
    const auto corner = [&](engine::Vec2 point, engine::Vec2 source) {
        return engine::DrawVertex{element.transform(point), tint, source};
    };
    const engine::Rect& area = element.area;
    // Fewer than three weights enclose no area, so the image is drawn as a plain rectangle. This
    // also keeps Corners from dividing by zero when there are none.
    if (edgeWeights.EdgeCount() < 3) {
        list.AddPolygon(std::array{corner(area.min, {0, 0}), corner({area.max.x, area.min.y}, {1, 0}),
                                   corner(area.max, {1, 1}), corner({area.min.x, area.max.y}, {0, 1})});
        return;
    }
    const std::vector<engine::Vec2> corners = Corners(area);
    const engine::Vec2 centre = area.Center();
    // One triangle per edge, all sharing the centre. A small weight can make the outline concave,
    // which a single polygon through the corners might not draw properly.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Wraps round, so the last triangle closes the shape at corner 0.
        const std::size_t next = (i + 1) % corners.size();
        list.AddPolygon(std::array{corner(centre, {0, 0}), corner(centre + corners[next], {0, 1}),
                                   corner(centre + corners[i], {1, 0})});
    }
}

std::vector<engine::Vec2> PolygonImage::Corners(const engine::Rect& area) const {
    const std::vector<float>& weights = edgeWeights.Weights();
    const float radius = std::min(area.Size().x, area.Size().y) / 2;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(weights.size());
    std::vector<engine::Vec2> corners;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(k) * step;
        corners.push_back(engine::Vec2{std::cos(angle), std::sin(angle)} * (radius * weights[k]));
    }
    return corners;
}

void IndexRankingDetailXunzhang::Bind(engine::Fields& field) {
    field("xunzhangIcon", xunzhangIcon);
    field("jinduBox", jinduBox);
    field("jinduText", jinduText);
    field("chenghuText", chenghuText);
    field("chenghuBox", chenghuBox);
    field("iconObjs", iconObjs);
}

// Shows how far a count has come: the medal and title of the step reached, and progress towards
// the next one.
void IndexRankingDetailXunzhang::SetRankingXunzhang(int count, const Table<int, Medal>& table) {
    const RankingFigures::MedalStep step = RankingFigures::StepOf(count, table);
    xunzhangIcon->sprite = step.medal ? AccountUtil::GetXunzhangIcon(step.medal->icon) : engine::Sprite();
    xunzhangIcon->color = step.reached >= 1 ? kReachedTint : kUnreachedTint;
    // Reads step.medal without a check, so StepOf must supply a medal whenever reached is 1 or
    // more.
    chenghuText->text = LangUtil::Pick(step.reached >= 1 ? step.medal->title : kBeginner);
    for (std::size_t i = 0; i < iconObjs.size(); ++i) {
        // The first step shows no extra icon and each further one adds one: reached 3 lights two,
        // while 0 and 1 light none. The cast to int matters, because 0 - 1 has to stay negative.
        iconObjs[i]->SetActive(static_cast<int>(i) < step.reached - 1);
    }
    const engine::Color color = AccountUtil::GetTheColor(step.reached);
    chenghuText->color = color;
    chenghuBox->color = color;
    float bar = kFullBar;
    // A zero end means there is no next step: the bar stays full and has no figures. Otherwise
    // both count from the start of the step, so 35 between 20 and 50 reads "15/30" and fills half
    // the bar.
    if (step.to == 0) {
        jinduText->text.clear();
    } else {
        jinduText->text = fmt::format("{}/{}", count - step.from, step.to - step.from);
        bar = static_cast<float>(count - step.from) * kFullBar / static_cast<float>(step.to - step.from);
    }
    jinduBox->SetSize({bar, jinduBox->Size().y});
    Start(WidenTitle());
}

engine::Sequence IndexRankingDetailXunzhang::WidenTitle() {
    co_await engine::NextFrame();
    WidenTo(chenghuBox, chenghuText, kTitlePadding);
}

void IndexRankingDetail::Bind(engine::Fields& field) {
    field("rankingText", rankingText);
    field("nameText", nameText);
    field("dayText", dayText);
    field("scoreText", scoreText);
    field("sceneIcon", sceneIcon);
    field("sceneNameText", sceneNameText);
    field("rankingBox", rankingBox);
    field("dayBox", dayBox);
    field("scoreBox", scoreBox);
    field("jiangbeiIcon", jiangbeiIcon);
    field("attackAnimalIcon", attackAnimalIcon);
    field("isYouObj", isYouObj);
    field("backObj", backObj);
    field("frontObj", frontObj);
    field("cookXunzhang", cookXunzhang);
    field("plantXunzhang", plantXunzhang);
    field("huntXunzhang", huntXunzhang);
    field("catchXunzhang", catchXunzhang);
    field("dieText", dieText);
    field("polyImage", polyImage);
    field.OnClick("CloseDetailBtn", [this] { CloseDetail(); });
    field.OnClick("DetailBackBtn", [this] { CloseDetail(); });
}

void IndexRankingDetail::ShowDetail(const RankingInfo& info, bool isYou) {
    isYouObj->SetActive(isYou);
    // For a level missing from the table, picture and name stay as the last card left them.
    if (const SceneInfo* scene = Constants::sceneInfoMap.Find(info.level)) {
        sceneIcon->sprite = SceneItem::Painting(info.level);
        sceneNameText->text = LangUtil::Pick(scene->name);
    }
    // Without deaths the text is emptied rather than hidden, which also clears the previous
    // entry's number.
    dieText->text = info.dieNum < 1 ? "" : LangUtil::Format(kDeaths, info.dieNum);
    nameText->text = engine::Shorten(RankingUtil::HexStr2Str(info.nickName), kMostNameShown);
    dayText->text = std::to_string(info.dayNum);
    rankingText->text = std::to_string(info.ranking);
    scoreText->text = RankingFigures::CardScore(info.totalScore);
    jiangbeiIcon->color = RankingFigures::CardTrophy(info.ranking);
    Start(SizePlates());
    attackAnimalIcon->sprite = BuildUtil::GetAnimalAttackSprite(info.attackLevel);
    frontObj->SetActive(true);
    backObj->SetActive(true);
    cookXunzhang->SetRankingXunzhang(info.cookNum, AccountUtil::cookIconMap);
    plantXunzhang->SetRankingXunzhang(info.plantNum, AccountUtil::plantIconMap);
    huntXunzhang->SetRankingXunzhang(info.huntNum, AccountUtil::huntIconMap);
    catchXunzhang->SetRankingXunzhang(info.catchNum, AccountUtil::catchIconMap);
    InitWangzhuangTu(info);
}

engine::Sequence IndexRankingDetail::SizePlates() {
    co_await engine::NextFrame();
    WidenTo(rankingBox, rankingText, kRankPadding);
    WidenTo(scoreBox, scoreText, kNumberPadding);
    WidenTo(dayBox, dayText, kNumberPadding);
}

// Both close buttons lead here. Front and back are separate objects and have to be switched
// together, as in ShowDetail.
void IndexRankingDetail::CloseDetail() {
    frontObj->SetActive(false);
    backObj->SetActive(false);
    SelectManager::instance->PlayCancelSound();
}

// Each weight becomes one corner of the chart, in the order RadarWeights returns them.
void IndexRankingDetail::InitWangzhuangTu(const RankingInfo& info) {
    const auto weights = RankingFigures::RadarWeights(info);
    polyImage->edgeWeights.Weights({weights.begin(), weights.end()});
}
