#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds the files behind resource paths. Safe on any thread once the folders are set.
namespace engine::AssetFiles {

/// The shipped "assets" folder: the nearest one above the program or, failing that, above the working folder.
const std::filesystem::path& ShippedFolder();
/// Folders searched before the shipped one, for fixtures.
void SetExtraFolders(std::vector<std::filesystem::path> folders);
/// Files of the shipped folder, such as "GameData/GameDataPlace12.txt", that are taken to be missing, so that a test
/// sees the game without them. None by default.
void Withhold(std::vector<std::string> files);

/// `Find("IconUI/ax", ".svg")`. None when there is no such file, or the path would leave the folders.
std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
std::optional<std::string> Read(std::string_view path, std::string_view extension = ".txt");
/// The sorted resource paths of all such files at any depth below a folder ("" for all).
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace engine::AssetFiles
