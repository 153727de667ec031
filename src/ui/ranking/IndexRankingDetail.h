#pragma once

#include <array>
#include <vector>

#include "account/AccountUtil.h"
#include "core/AccountRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"
#include "ui/ranking/RankingFigures.h"

/// Makes a plate as wide as its text and `padding`, once the text has been laid out.
void WidenTo(const engine::Ref<engine::Image>& plate, const engine::Ref<engine::Text>& text, float padding);

/// The weights of a polygon image, one for each corner.
struct PolygonImageEdge {
    std::vector<float> m_Weights;

    const std::vector<float>& Weights() const { return m_Weights; }
    void Weights(std::vector<float> weights) { m_Weights = std::move(weights); }
    std::size_t EdgeCount() const { return m_Weights.size(); }
};

/// A radar: corner k lies at 90 + k * 360 / n degrees from the centre, at its weight times half the smaller side. With
/// fewer than three weights it is a plain rectangle of its colour.
class PolygonImage : public engine::Graphic {
public:
    void Draw(engine::DrawList& list, const engine::Element& element) const override;
    /// In the rectangle's own points, from its centre.
    std::vector<engine::Vec2> Corners(const engine::Rect& area) const;

    PolygonImageEdge edgeWeights;
};

/// One medal of the detail card: the medal, its title, the marks of its level and the way to the next.
class IndexRankingDetailXunzhang : public engine::Component {
public:
    static constexpr float kFullBar = 106.5f;

    void Bind(engine::Fields& field) override;
    void SetRankingXunzhang(int count, const Table<int, Medal>& table);

private:
    engine::Sequence WidenTitle();

    engine::Ref<engine::Image> xunzhangIcon, chenghuBox;
    engine::Ref<engine::Widget> jinduBox;
    engine::Ref<engine::Text> jinduText, chenghuText;
    std::vector<engine::Ref<engine::Object>> iconObjs;
};

/// The card of one row of a ranking: the player's place, days and score, his four medals and the radar of his play.
class IndexRankingDetail : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void ShowDetail(const RankingInfo& info, bool isYou);
    void CloseDetail();
    void InitWangzhuangTu(const RankingInfo& info);

private:
    engine::Sequence SizePlates();

    engine::Ref<engine::Text> rankingText, nameText, dayText, scoreText, sceneNameText, dieText;
    engine::Ref<engine::Image> sceneIcon, rankingBox, dayBox, scoreBox, jiangbeiIcon, attackAnimalIcon;
    engine::Ref<engine::Object> isYouObj, backObj, frontObj;
    engine::Ref<IndexRankingDetailXunzhang> cookXunzhang, plantXunzhang, huntXunzhang, catchXunzhang;
    engine::Ref<PolygonImage> polyImage;
};
