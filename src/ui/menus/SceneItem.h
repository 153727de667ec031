#pragma once

#include "engine/ui/Graphics.h"

NAMED_ENUM(CardLook, NotOpen, ComingSoon, Buyable, New, Played);

/// A level's card in level select. It takes its look from the level's stored state, and a tap opens the level, offers
/// it for golden carrots or says why it is closed.
class SceneItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;

    /// The picture on a level's card, for screens that show it larger than its icon can bear.
    static engine::Sprite Painting(int level);

    void SetSceneNameByLang();
    /// Takes the day count and the difficulty off the card, if it is that level's.
    void SyncReWriteLevelNumData(int targetLevel);

private:
    using Look = CardLook;

    Look ChooseLook() const;
    void ShowLook(Look newLook);
    void InitAnimalAttack();
    std::string GetSceneName() const;
    bool CanGoDetail() const { return look == Look::New || look == Look::Played; }
    /// Whether the level's map comes with this release.
    bool IsShipped() const;
    void GoToDetail();
    void OfferLevel();
    void BuyTheLevel();

    int level = 0;
    Look look = Look::NotOpen;
    engine::Ref<engine::Text> textTitle, dayText, buyGoldText;
    engine::Ref<engine::Image> sceneImage, animalIcon;
    engine::Ref<engine::Object> openPlate, lockObj, dayNumObj, newObj, canOpenObj, notOpenObj, unshippedObj, buyBox;
};
