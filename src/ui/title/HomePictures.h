#pragma once

#include <vector>

#include "engine/ui/Graphics.h"

/// The title's landscapes, which take turns from a random one on: five seconds each, and one to fade into the next.
class HomePictures : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void ChoseTheLastImage(size_t ord);
    size_t Next() const { return (imageStart + 1) % images.size(); }

    std::vector<engine::Ref<engine::Image>> images;  ///< From the back to the front.
    size_t imageStart = 0;
    float imageTime = 0;
};

/// Lets a dark outline behind the logo swell and fade every few seconds.
class OutlinePulse : public engine::Component {
public:
    void OnFrame() override;

private:
    float outTime = 0;
};
