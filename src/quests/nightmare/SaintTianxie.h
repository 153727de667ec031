#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "player/QuestButtons.h"

class SaintTianxieTask;

/// A hole in Scorpio's field, into which a scorpion's hook is put or from which it is taken again.
class SaintTianxieDugouEnity : public HookHoleButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Gives the hole its field and whether a hook lies in it.
    void SetDugouStatus(SaintTianxieTask* task, bool show);
    void CheckStatus();
    void PutTheDugou() override;

    bool dugouShow = false;

private:
    engine::Ref<engine::Object> dugou;  ///< The hook lying in the hole.
    engine::Ref<engine::Object> button;
    /// None until the field has set its holes up: a press before then is ignored.
    engine::Ref<SaintTianxieTask> tianxieTask;
};

/// Scorpio's field: holes in the sand, some on the lines of the Scorpion's stars and some off them. Only the count of
/// hooks lying in the holes is kept, in the level's own counter; each showing lays them again, off the lines first.
/// With a hook in every right hole and in no wrong one the Scorpion's figure fades in and the house is passed.
class SaintTianxieTask : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;

    void CheckTaskIfFinish();

    std::vector<engine::Ref<SaintTianxieDugouEnity>> wrongHoles, rightHoles;
    bool startShowTu = false;

private:
    void LazyLoadDugou();

    engine::Ref<engine::SpriteRenderer> tuRender;  ///< The Scorpion's figure.
    float showTuTime = 0;
    engine::SequenceId lazyLoad{};
};
