#pragma once

#include "player/tools/ToolDefault.h"

/// The six working tools: stone knife, stone ax, hoe (wadiqi), bamboo pole, insecticide and bone needle.
class ToolDefaultManager : public engine::Singleton<ToolDefaultManager> {
public:
    void Bind(engine::Fields& field) override;

    void SetKnifeEnable() { knife->SetStoneEnable(); }
    void SetAxEnable() { ax->SetStoneEnable(); }
    void SetWadiqiEnable() { wadiqi->SetStoneEnable(); }
    void SetHighToolEnable() { highTool->SetStoneEnable(); }
    void SetWormEnable() { worm->SetStoneEnable(); }
    void SetBoneNeedleEnable() { needle->SetStoneEnable(); }

    engine::Ref<ToolDefault> knife, ax, wadiqi, highTool, worm, needle;
};
