#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SharedText.h"

namespace engine {

/// One object of a template, with everything that it extends merged in.
struct Blueprint {
    struct Part {
        const ComponentRegistry::Type* type = nullptr;
        Node values;  ///< Its key is the component's key in the file.
        bool enabled = true;
    };

    std::string key;
    SharedText name, tag, layer;
    bool active = true;
    bool inPicture = true;
    bool rigPart = false;
    Vec3 position{0}, scale{1};
    float rotation = 0, yaw = 0;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// Reads template files (docs/assets.md) into blueprints, once each. Safe on any thread.
class Templates {
public:
    explicit Templates(ComponentRegistry types) : types(std::move(types)) {}

    /// Throws AssetError.
    const Blueprint& Get(std::string_view path);
    bool Exists(std::string_view path);
    std::vector<std::string> List(std::string_view folder);
    /// Drops the files read so far and keeps what was built from them. A file that is needed again is read again.
    void ForgetFiles();

private:
    using Values = std::map<std::string, Node, std::less<>>;
    using Sources = std::map<std::string, Node, std::less<>>;

    const Node& File(const std::string& path);
    void IndexVariants(const std::string& file);
    const Node* Source(std::string_view path);
    void Apply(Blueprint& target, const Node& description, Values values, int depth);
    void ApplyKey(Blueprint& target, const Node& entry);
    void ApplyChildren(Blueprint& target, const Node& children, const Values& values, int depth);
    void ApplyComponent(Blueprint& target, const Node& entry);
    void ApplyRig(Blueprint& target, const Node& path);

    const ComponentRegistry types;
    std::mutex mutex;
    Sources files, variants;
    std::set<std::string> indexedFiles, indexedFolders;
    std::map<std::string, Blueprint, std::less<>> blueprints;
};

}  // namespace engine
