/*
 * Stores how much food of three sorts belongs to each day of a level. Saving adds to the amounts
 * of a day that already has a row, and reading and deleting select by ranges of days.
 */
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {
namespace {

std::vector<PlaceFood> ReadFood(DbAccess& db, const DbTerms& where) {
    auto row = db.SelectWhere(Schema::kFoodHistory, "meatFood, fruitFood, co3Food", where);
    std::vector<PlaceFood> days;
    while (row.Read()) days.push_back({row.Float(), row.Float(), row.Float()});
    return days;
}

void AddFood(DbAccess& db, int level, int day, const PlaceFood& food) {
    const DbTerms thatDay = {{"level", level}, {"day", day}};
    const std::vector<PlaceFood> stored = ReadFood(db, thatDay);
    if (stored.empty()) {
        db.InsertInto(Schema::kFoodHistory, {level, day, food.meatFoodValue, food.fruitFoodValue, food.co3FoodValue});
        return;
    }
    // With 10 meat stored and 5 in the book the row becomes 15, so the book must hold only what is
    // new: saving it twice counts it twice.
    db.UpdateInto(Schema::kFoodHistory,
                  {{"meatFood", stored[0].meatFoodValue + food.meatFoodValue},
                   {"fruitFood", stored[0].fruitFoodValue + food.fruitFoodValue},
                   {"co3Food", stored[0].co3FoodValue + food.co3FoodValue}},
                  thatDay);
}

}  // namespace

bool SaveMyFoodHistory(int level, const FoodBook& foodHistory) {
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        for (const auto& [day, food] : foodHistory) AddFood(db, level, day, food);
    });
}

std::vector<PlaceFood> ListMyFoodHistory(int level, int startDay, int endDay) {
    // Both bounds are excluded: startDay 3 and endDay 7 give days 4, 5 and 6.
    return ReadFood(*Rows::Open(), {{"level", level}, {"day", ">", startDay}, {"day", "<", endDay}});
}

bool Delete7DaysAgoFoodHistory(int level, int dayAgo) {
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        // dayAgo is a day number and not an age. With 10, day 9 is deleted and day 10 stays.
        db.Delete(Schema::kFoodHistory, {{"level", level}, {"day", "<", dayAgo}});
    });
}

}  // namespace SqliteUtil
