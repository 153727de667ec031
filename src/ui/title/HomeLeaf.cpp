#include "ui/title/HomeLeaf.h"

#include "engine/Basics.h"

namespace {

using engine::CosmeticRandom::Range;

constexpr float kBeyondLeftEdge = -1000;

}  // namespace

void HomeLeaf::OnCreate() {
    Start(KeepFalling());
}

engine::Sequence HomeLeaf::KeepFalling() {
    const engine::Vec3 initPos = Owner().LocalPosition();
    co_await engine::Seconds(Range(3.f, 25.f));
    while (true) {
        Owner().SetScale(Range(0.75f, 1.f));
        Owner().SetLocalPosition(initPos);
        Owner().SetRotation(0);
        co_await Fall();
        co_await engine::Seconds(1);
    }
}

engine::Sequence HomeLeaf::Fall() {
    for (float totalTime = Range(5.f, 25.f); totalTime > 0; totalTime -= engine::Time::Delta()) {
        const float delta = engine::Time::Delta();
        changeTime -= delta;
        if (changeTime <= 0) ChangeSpeed();
        if (Owner().LocalPosition().x > kBeyondLeftEdge) {
            Owner().SetLocalPosition(Owner().LocalPosition() - speed * delta);
            Owner().SetRotation(Owner().Rotation() - rotaSpeed * delta);
        }
        co_await engine::NextFrame();
    }
}

void HomeLeaf::ChangeSpeed() {
    changeTime = Range(0.5f, 1.f);
    speed = {Range(160.f, 300.f), Range(120.f, 180.f), 0};
    rotaSpeed = Range(-30.f, 30.f);
}
