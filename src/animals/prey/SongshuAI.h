#pragma once

#include "animals/prey/PreyAI.h"

/// The squirrel. One that sits in a tree keeps still until it is frightened, and is gone into the crown soon after.
class SongshuAI : public PreyAI {
public:
    SongshuAI();

    void Bind(engine::Fields& field) override;
    void BeActive(engine::Vec3 homePos) override;
    void BeDanger() override;
    void BeDie(DieType dieType) override;

private:
    engine::Vec3 Refuge() const override;
    void IdleWalk() override;
    void ToMove() override;
    bool OnlineAnimalUpdate() override;
    void Sink(float height);
    engine::Sequence UpTreeMustHidden();

    bool upTree = false;
    engine::Ref<engine::Object> treeTopTran;
};
