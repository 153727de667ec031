#pragma once

#include <optional>
#include <vector>

#include "core/Wuping.h"
#include "core/records/OnlineClothes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class Fields;
class SpriteRenderer;
}  // namespace engine

/// What the survivor wears: the days left of each piece, what they keep off, and how they look on him. The days are
/// those that the partner is sent, so they are kept as he is sent them. Others read it, save it and darken the
/// ornament; what he puts on, wears out and shows, he changes himself, since the partner must be told of it, and so
/// does his avatar as the partner's messages tell it.
class Wardrobe {
public:
    /// What gets through what he wears, and what it adds to his step.
    struct Protection {
        float night = 1, rain = 1;  ///< Health lost to each night's and rain's drain.
        float animals = 1;          ///< Scales the losses of an animal's hit.
        float miss = 0;             ///< The chance that a hit misses.
        float speed = 0;            ///< From sandals.
    };

    /// Saves the days under the level, which takes them up again when it loads.
    void SaveClothesData(int level) const;
    const OnlineClothes& GetClothesData() const { return worn; }
    const Protection& Protects() const { return protection; }

    bool IsWearShoe() const { return worn.shoe > 0; }
    bool WearsHat() const { return worn.douli > 0; }
    /// The hat is worn on the head in the rain, else on the back.
    static bool HatOnHead();
    bool CoatShown() const;
    /// The kind of hide coat that he is drawn in; none without one. On an avatar that is all that is kept of it.
    std::optional<Wuping> ShownCoat() const;

    /// The ornament (shipin), which the old man's ghost darkens, and which then neither protects nor wears.
    bool GetClothesShipinEnable() const;
    void SetClothesShipinBlack() { DarkenOrnament(true); }
    void SetClothesShipinWhite() { DarkenOrnament(false); }

private:
    friend class PeoplePlayer;
    friend class Avatar;

    enum class Fitting { NotClothes, StillWorn, PutOn };

    /// The pictures, under the survivor's own names.
    void Bind(engine::Fields& field);

    /// Takes up the days that the level saved.
    void Load(int level);
    /// Takes on whatever the partner's message says he wears.
    void Dress(const OnlineClothes& clothes) { worn = clothes; }

    /// Works out the protection anew and shows what is worn.
    void Refresh();

    /// A piece from the bag, for as long as it lasts; a piece that is still worn is not replaced.
    Fitting Wear(Wuping garment);
    /// The coat that the snow mountain starts with, for its ordinary days.
    void PutOnFirstCoat(Wuping coat);
    /// A day's wear, or the chance of it from a hit. Says whether a piece wore out.
    bool WearDown(bool dayDamage);

    /// On his head or on his back.
    void ShowHat(bool shown, bool onHead);
    void Show(const OnlineClothes& clothes);
    void DarkenOrnament(bool dark);

    using Part = engine::Ref<engine::Object>;
    using Picture = engine::Ref<engine::SpriteRenderer>;

    /// How one kind of hide coat looks when worn.
    struct CoatLook {
        Wuping item{};
        engine::Sprite sprite;

        void Bind(engine::Fields& field);
    };

    OnlineClothes worn;
    Wuping coatLook{};
    bool ornamentDark = false;
    Protection protection;

    std::vector<Part> rain, gaiters, sandals;
    Picture coat, ornament;
    Part hatOnHead, hatOnBack;
    std::vector<CoatLook> coats;
};

namespace survivor {
/// The wardrobe of the survivor in play (`PeoplePlayer::instance`), for a file that needs nothing else of him.
Wardrobe& Outfit();
}  // namespace survivor
