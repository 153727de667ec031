#pragma once

#include <string_view>

class DbAccess;

/// The tables of the save database and the releases that brought them. No table is ever altered or dropped.
namespace Schema {

/// What the save database is called on the connection.
inline constexpr std::string_view kName = "saves";

inline constexpr std::string_view kWorldObjects = "velunder_wuping_data";
inline constexpr std::string_view kWorldObjects2 = "velunder_wuping_data2";
inline constexpr std::string_view kBuildings = "velunder_level_save";
inline constexpr std::string_view kTasks = "velunder_task_save";
inline constexpr std::string_view kHideTasks = "velunder_hide_task_save";
inline constexpr std::string_view kFoodHistory = "velunder_food_history";
inline constexpr std::string_view kPlants = "velunder_plants_data";
inline constexpr std::string_view kConfig = "velunder_config";
inline constexpr std::string_view kOnlineRoles = "velunder_online_role";

/// The table of a level's world objects.
constexpr std::string_view GetWupingTable(int level) {
    return level > 9 ? kWorldObjects2 : kWorldObjects;
}

bool IsCurrent(DbAccess& db);
/// Adds the tables and first tasks of every release since the stored stamp, and stores the new stamp.
/// The caller supplies the transaction.
void Migrate(DbAccess& db);

}  // namespace Schema
