#pragma once

#include <optional>
#include <vector>

#include "core/AccountRecords.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ui/menus/BaseIndex.h"

class IndexRanking;
class IndexRankingDetail;

/// A level of the ranking screen's list. One never played is dimmed and ignores taps.
class IndexRankingTitle : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void SetRankingTitle(int level, engine::Ref<IndexRanking> screen);
    void ResetLang();
    void SelectThis();
    void NotSelect();

    int myLevel = 0;

private:
    engine::Ref<engine::Text> dayText, sceneTitle;
    engine::Ref<engine::Image> sceneImage;
    std::vector<engine::Ref<engine::Image>> otherImages;
    /// The name, caption and day, lightened while the row sits on the dark plate of the chosen one.
    std::vector<engine::Ref<engine::Text>> plateTexts;
    std::vector<engine::Color> plateTextColors;
    engine::Ref<IndexRanking> indexRanking;
};

/// A row of a ranking, or the player's own above it: place, name, days, score, difficulty, trophy and medals.
class IndexRankingContent : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    /// The own row before the server answered.
    void WaitLoad(int level);
    void LoadTheData(const RankingInfo& info, bool isYou, engine::Ref<IndexRanking> screen);
    void OpenDetail();

    engine::Color myBackColor{0.76f, 0.86f, 0.3f, 1}, otherBackColor{0.35f, 0.35f, 0.35f, 1};

private:
    void InitXunzhang(const RankingInfo& info);
    engine::Sequence SizePlates();

    engine::Ref<engine::Text> rankingText, nameText, dayText, scoreText;
    bool canClick = false, hasWaitLoad = false;
    int uid = 0;
    engine::Ref<engine::Image> rankingBox, dayBox, scoreBox, attackAnimalIcon, backImageBox, jiangbeiIcon;
    engine::Ref<engine::Image> cookIcon, plantIcon, catchIcon, huntIcon;
    RankingInfo selfRanking;
    bool myIsYou = false;
    engine::Ref<IndexRanking> indexRaning;
};

/// Level select's ranking: the levels on one side and, for the one chosen, the player's own row over the server's
/// list. A reply is kept for the run, so that choosing the level again asks nobody.
class IndexRanking : public BaseIndex {
public:
    void Bind(engine::Fields& field) override;
    void OpenIndex() override;
    void CloseIndex() override;

    void LoadMyRanking(int level);
    void ShowTheRanking(const MyRankingInfo& data, const AccountInfo& account);
    void ShowTheSceneTitle();
    void OpenRankingDetail(const RankingInfo& info, bool isYou);
    void Select(engine::Ref<IndexRankingTitle> row);
    engine::Ref<IndexRankingTitle> Selected() const { return selectThis; }

protected:
    void Build() override;
    void ResetLangContext() override;

private:
    engine::Sequence RequestRanking(int level, AccountInfo account);
    engine::Sequence ScrollToTop(engine::Ref<engine::ScrollView> view);

    engine::Ref<engine::Object> grid;
    engine::Ref<engine::ScrollView> scroRect;
    std::vector<engine::Ref<IndexRankingTitle>> rankingTitles;
    engine::Ref<IndexRankingTitle> selectThis;
    engine::Ref<engine::Image> imageSceneIcon;
    engine::Ref<engine::Text> sceneTitle;
    engine::Ref<IndexRankingContent> myRankingContent;
    std::vector<engine::Ref<IndexRankingContent>> otherRankingList;
    engine::Ref<engine::Text> waitText;
    engine::Ref<engine::Object> contentGrid;
    engine::Ref<engine::ScrollView> scroContentRect;
    engine::Ref<IndexRankingDetail> rankingDetail;
};
