#pragma once

#include "engine/scene/Object.h"

/// The first scene: shows the notice of the edition, if it has one, and goes on to the title.
class EnterGame : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;

private:
    engine::Ref<engine::Object> androidObj;    ///< The notice of the Google Play edition.
    engine::Ref<engine::Object> androidCnObj;  ///< That of the Chinese editions.
};

/// The store's splash scene, between the notice and the title.
class EnterLumbrite : public engine::Component {
public:
    void OnStart() override;
};
