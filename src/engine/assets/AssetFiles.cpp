/*
 * Resolves resource paths against an ordered list of folders, the extra ones first and the shipped
 * one last. Reading uses the same search as finding, while listing merges all folders into one
 * sorted set. The extra folders and withheld names are shared by all calls without a lock, so set
 * them before other threads search.
 */
#include "engine/assets/AssetFiles.h"

#include <fstream>
#include <set>

namespace engine::AssetFiles {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> extraFolders;
std::set<std::string> withheld;

bool IsWithheld(const fs::path& root, const fs::path& file) {
    // Names are compared relative to the shipped folder, extension included; a file of the same
    // name in an extra folder stays visible.
    return !withheld.empty() && root == ShippedFolder() &&
           withheld.contains(file.lexically_relative(root).generic_string());
}

fs::path FindShippedFolder() {
    std::error_code ignored;
    // A start that can't be read is an empty path, for which the inner loop doesn't run.
    for (const fs::path& start : {fs::read_symlink("/proc/self/exe", ignored), fs::current_path(ignored)}) {
        for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
            if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
        }
    }
    return "assets";
}

std::vector<fs::path> Folders() {
    std::vector<fs::path> folders = extraFolders;
    folders.push_back(ShippedFolder());
    return folders;
}

}  // namespace

const fs::path& ShippedFolder() {
    // Searched for once, on first use; a later change of working folder has no effect.
    static const fs::path folder = FindShippedFolder();
    return folder;
}

void SetExtraFolders(std::vector<fs::path> folders) {
    extraFolders = std::move(folders);
}

void Withhold(std::vector<std::string> files) {
    withheld = {files.begin(), files.end()};
}

std::optional<fs::path> Find(std::string_view path, std::string_view extension) {
    // Joining an absolute path would discard the folder. Two dots are refused anywhere, even
    // within a name such as "a..b".
    if (path.starts_with('/') || path.find("..") != path.npos) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        fs::path file = folder / path;
        // Appended rather than replaced, so "a.b" with ".svg" becomes "a.b.svg".
        file += extension;
        if (std::error_code ignored; fs::is_regular_file(file, ignored) && !IsWithheld(folder, file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path, std::string_view extension) {
    const std::optional<fs::path> file = Find(path, extension);
    if (!file) return std::nullopt;
    // Sized from the file: a stream's buffer doubles as it grows, and some of what is read here is kept.
    std::ifstream stream(*file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    // The stream opens at its end, so the position is the size. A failed query gives -1, which
    // becomes 0.
    std::string text(static_cast<size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    if (!stream.seekg(0).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const fs::path& root : Folders()) {
        std::error_code missing;
        // A root without this folder reports an error instead of throwing, and the loop is then
        // empty.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != extension || IsWithheld(root, entry.path())) continue;
            // A path present in several roots is listed once, as the set drops duplicates.
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine::AssetFiles
