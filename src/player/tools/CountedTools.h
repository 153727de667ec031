#pragma once

#include "player/tools/ToolSlot.h"

/// A slot with a count: of the things themselves, or of a bow's arrows or a rod's bait.
class CountedTool : public ToolSlot {
public:
    void Bind(engine::Fields& field) override;

    /// False when the slot is full.
    bool Add();
    void Cut();
    bool IsFull() const { return num >= baseCap + extraNum; }
    /// Shows the slot, unselected, with a count from the save.
    void SetSaveDataEnable(int n);
    bool IfStoneHand() const { return IsInHand(); }

    int num = 0;
    int extraNum = 0;  ///< What the shop adds to the cap.

protected:
    enum class WhenEmpty { Gone, Stays };
    CountedTool(int baseCap, WhenEmpty whenEmpty) : baseCap(baseCap), whenEmpty(whenEmpty) {}

    /// Shows the slot when its first piece has been added.
    void ShowIfFirst();
    void SetNum(int n);

private:
    const int baseCap;
    const WhenEmpty whenEmpty;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Object> arrowObj;  ///< Shown only while the count is above 0.
};

class ToolStone : public CountedTool {
public:
    ToolStone() : CountedTool(3, WhenEmpty::Gone) {}

    bool AddStone() { return Add(); }
    void CutStone() { Cut(); }
    int GetStoneNum() const { return num; }
    bool IsEnoughStone() const { return IsFull(); }
    void SetToolStoneEnable() { ShowIfFirst(); }
};

/// Bamboo forks.
class ToolZuzi : public CountedTool {
public:
    ToolZuzi() : CountedTool(2, WhenEmpty::Gone) {}

    bool AddZuzi() { return Add(); }
    void CutZuzi() { Cut(); }
    int GetZuziNum() const { return num; }
    bool IsEnoughZuzi() const { return IsFull(); }
    void SetToolZuziEnable() { ShowIfFirst(); }
};

/// Firecrackers.
class ToolBaozhu : public CountedTool {
public:
    ToolBaozhu() : CountedTool(3, WhenEmpty::Gone) {}

    bool AddBaozhu() { return Add(); }
    void CutBaozhu() { Cut(); }
    int GetBaozhuNum() const { return num; }
    void SetToolBaozhuEnable() { ShowIfFirst(); }
};

/// The bow and its arrows.
class ToolGong : public CountedTool {
public:
    ToolGong() : CountedTool(5, WhenEmpty::Stays) {}

    bool AddArrow() { return Add(); }
    void CutArrow() { Cut(); }
    int GetArrowNum() const { return num; }
    bool IsEnoughArrow() const { return IsFull(); }
    /// A new bow, without arrows.
    void SetToolGongEnable() { SetSaveDataEnable(0); }
};

/// The fishing rod and its bait.
class ToolFish : public CountedTool {
public:
    ToolFish() : CountedTool(5, WhenEmpty::Stays) {}

    bool AddFishing() { return Add(); }
    void CutFishing() { Cut(); }
    int GetFishingNum() const { return num; }
    /// A new rod, without bait.
    void SetToolFishEnable() { SetSaveDataEnable(0); }
    /// The rod goes, and its bait returns to the bag.
    void BrokenFishingTool();
};
