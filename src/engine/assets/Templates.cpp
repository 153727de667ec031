/*
 * Builds blueprints from YAML templates by merging what they extend, filling in values and hanging
 * children and rig limbs below them. Get looks for a finished blueprint first; otherwise Source
 * finds the description, in a file or among the variants listed in files, and Apply merges it into
 * a new one. Apply goes down to the base first and lays each description over it, so later fields
 * win, while values pass the other way and the first given wins. The public methods take the one
 * mutex, which is not recursive, so the private ones rely on it being held and must not call back
 * into them.
 */
#include "engine/assets/Templates.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Counts steps of `extends`, through children too, since ApplyChildren hands its depth on
// unchanged.
constexpr int kDeepestExtension = 40;
constexpr int kStackPerRigPart = 10;

bool IsNone(const Node& node) {
    return node.kind == Node::Kind::Scalar && node.text == "none";
}

// "Prefab/Grass/Tall" gives "Prefab/Grass"; a path without a slash gives an empty string.
std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == path.npos ? 0 : slash));
}

/// A node that blames the same line as `origin`.
Node Derived(const Node& origin, Node::Kind kind, std::string key, std::string text = {}) {
    return {.key = std::move(key), .text = std::move(text), .file = origin.file, .line = origin.line, .kind = kind};
}

// A field that is there already is replaced whole, in its old place, without merging lists or maps
// inside it. An empty node becomes a map.
void Put(Node& map, const Node& item) {
    map.kind = Node::Kind::Map;
    const auto found = std::ranges::find(map.items, item.key, &Node::key);
    if (found == map.items.end()) {
        map.items.push_back(item);
    } else {
        *found = item;
    }
}

/// Replaces every ${name}. A value that is only that may become a list or a map.
template <class Values>
Node Substituted(Node node, const Values& values) {
    for (Node& item : node.items) item = Substituted(std::move(item), values);
    for (size_t open = 0; (open = node.text.find("${", open)) != std::string::npos;) {
        const size_t close = node.text.find('}', open);
        const std::string name = node.text.substr(open + 2, close - open - 2);
        const auto value = values.find(name);
        // Must come before `close` and `value` are used. Without a closing brace, the name
        // reported is the rest of the text.
        if (close == std::string::npos || value == values.end()) node.Fail("no value is given for '" + name + "'");
        if (open == 0 && close + 1 == node.text.size()) {
            // The value keeps the line where it was given, so a wrong one is blamed there; only
            // the key comes from the place of use.
            Node whole = value->second;
            whole.key = node.key;
            return whole;
        }
        node.text.replace(open, close + 1 - open, value->second.AsText());
        // Goes on behind the inserted text, which is not searched again: with x = 12, "a${x}b"
        // becomes "a12b" and the search resumes at the b. A value that holds "${" thus cannot
        // loop.
        open += value->second.text.size();
    }
    return node;
}

Blueprint* FindChild(Blueprint& parent, std::string_view key) {
    const auto found = std::ranges::find(parent.children, key, &Blueprint::key);
    return found == parent.children.end() ? nullptr : &*found;
}

/// The nearest object below `top` that has a child with this key.
Blueprint* FindHolder(Blueprint& top, std::string_view key) {
    std::vector<Blueprint*> queue{&top};
    // Breadth first, so the nearest match wins. The queue grows inside the loop, which is why it
    // goes by index and not by iterator.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (FindChild(*queue[i], key)) return queue[i];
        for (Blueprint& child : queue[i]->children) queue.push_back(&child);
    }
    return nullptr;
}

void Compact(Node& node) {
    for (Node& item : node.items) Compact(item);
    node.items.shrink_to_fit();
}

/// Merging grows the lists an item at a time, to twice what they hold; a blueprint is kept while the program runs.
void Compact(Blueprint& blueprint) {
    for (Blueprint::Part& part : blueprint.components) Compact(part.values);
    for (Blueprint& child : blueprint.children) Compact(child);
    blueprint.components.shrink_to_fit();
    blueprint.children.shrink_to_fit();
}

// The reference is good only until the parent's children next grow or shrink. The name starts as
// the key, and a `name` entry may replace it later.
Blueprint& AddChild(Blueprint& parent, std::string_view key) {
    return parent.children.emplace_back(Blueprint{.key = std::string(key), .name = std::string(key)});
}

/// The object that has, or is to get, the last step of a child's key; `path` is cut down to that step.
Blueprint& HolderOf(Blueprint& top, std::string_view& path, const Node& blame) {
    Blueprint* holder = &top;
    // "Body/Arm/Hand" goes into the nearest Body, then into the nearest Arm below that, and leaves
    // "Hand" in `path` for the caller.
    for (size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        const std::string_view step = path.substr(0, slash);
        holder = FindHolder(*holder, step);
        if (!holder) blame.Fail(fmt::format("there is no '{}' to reach into", step));
        holder = FindChild(*holder, step);
    }
    // Only a rig's limb is reached at any depth by its bare key. Another object of that name
    // further down is passed over, and the child belongs to the holder itself.
    if (Blueprint* deeper = FindHolder(*holder, path); deeper && FindChild(*deeper, path)->rigPart) return *deeper;
    return *holder;
}

}  // namespace

const Blueprint& Templates::Get(std::string_view path) {
    const std::lock_guard lock(mutex);
    if (const auto found = blueprints.find(path); found != blueprints.end()) return found->second;
    // Points into `files` or `variants`. Apply may add to both meanwhile, but a std::map keeps its
    // elements in place, and the lock holds ForgetFiles off.
    const Node* source = Source(path);
    if (!source) throw AssetError(fmt::format("assets/{}.yaml: no such template", path));
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    Blueprint blueprint{.name = std::string(path.substr(path.rfind('/') + 1))};
    Apply(blueprint, *source, {}, 0);
    // Set after Apply, as an `at` on the root or on its bases would turn it on. Children keep the
    // default of true unless `position` clears it.
    blueprint.inPicture = false;
    Compact(blueprint);
    // Stored only when complete: if Apply throws, nothing is kept and the next call starts anew.
    // The reference stays good, since blueprints are not erased.
    return blueprints.emplace(path, std::move(blueprint)).first->second;
}

bool Templates::Exists(std::string_view path) {
    const std::lock_guard lock(mutex);
    // Finds a description without merging it, so Get may still throw for a path that exists.
    return blueprints.contains(path) || Source(path);
}

std::vector<std::string> Templates::List(std::string_view folder) {
    const std::lock_guard lock(mutex);
    std::set<std::string> paths;
    for (const std::string& path : AssetFiles::List(folder, ".yaml")) {
        // A file with `variants` serves as their base and is not listed itself.
        if (!File(path).Find("variants")) paths.insert(path);
        IndexVariants(path);
    }
    if (AssetFiles::Find(folder, ".yaml")) IndexVariants(std::string(folder));
    for (const auto& [path, source] : variants) {
        // The slash keeps "Prefab/GrassTall" out of the list for "Prefab/Grass".
        if (path.starts_with(fmt::format("{}/", folder))) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

void Templates::ForgetFiles() {
    const std::lock_guard lock(mutex);
    // Variants stay: they are copies, and `indexedFiles` would keep their files from being indexed
    // again. References that File returned end here.
    files.clear();
}

const Node& Templates::File(const std::string& path) {
    const auto found = files.find(path);
    return found != files.end() ? found->second : files.emplace(path, Node::Load(path)).first->second;
}

void Templates::IndexVariants(const std::string& file) {
    const Node& source = File(file);
    const Node* list = source.Find("variants");
    // Marking the file keeps a second visit, from List or Source, from reporting its own variants
    // as defined twice.
    if (!list || !indexedFiles.insert(file).second) return;
    // "Prefab/Grass" holds the variants of Prefab/Grass/; a file deeper down, those of the folder that it is in.
    const std::string folder = std::ranges::count(file, '/') > 1 ? FolderOf(file) : file;
    for (Node variant : list->AsMap()) {
        // Without an `extends` of its own, a variant builds on the file that lists it, whose other
        // keys are thus shared. One with no value at all becomes a map here.
        if (!variant.Find("extends")) Put(variant, Derived(variant, Node::Kind::Scalar, "extends", file));
        const std::string path = folder + '/' + variant.key;
        if (variants.contains(path) || AssetFiles::Find(path, ".yaml")) variant.Fail(path + " is defined twice");
        variants.emplace(path, std::move(variant));
    }
}

const Node* Templates::Source(std::string_view path) {
    if (const auto found = variants.find(path); found != variants.end()) return &found->second;
    if (AssetFiles::Find(path, ".yaml")) return &File(std::string(path));
    // A folder is searched once, however many lookups miss. For "Prefab/Grass/Short" that means
    // Prefab/Grass.yaml and the files directly in Prefab/Grass/.
    if (const std::string folder = FolderOf(path); !folder.empty() && indexedFolders.insert(folder).second) {
        if (AssetFiles::Find(folder, ".yaml")) IndexVariants(folder);
        for (const std::string& file : AssetFiles::List(folder, ".yaml")) {
            if (FolderOf(file) == folder) IndexVariants(file);
        }
    }
    const auto found = variants.find(path);
    return found == variants.end() ? nullptr : &found->second;
}

// `values` is a copy, so defaults added here reach the bases and children of this description, but
// not its caller.
void Templates::Apply(Blueprint& target, const Node& description, Values values, int depth) {
    if (const Node* with = description.Find("with")) {
        // What extends this has had its say already, and wins.
        for (const Node& value : with->AsMap()) {
            // If a template defaults size to 2 and what extends it gives 5, 5 is there already and
            // stays. A default may use values above it in the same `with`.
            if (!values.contains(value.key)) values.emplace(value.key, Substituted(value, values));
        }
    }
    if (const Node* extends = description.Find("extends")) {
        const Node path = Substituted(*extends, values);
        const Node* base = Source(path.AsText());
        if (!base) path.Fail("no template '" + path.text + "'");
        if (depth > kDeepestExtension) path.Fail("'" + path.text + "' extends or contains itself");
        // The base goes in first, so that the keys below overwrite it.
        Apply(target, *base, values, depth + 1);
    }
    for (const Node& entry : description.AsMap()) {
        if (entry.key != "with" && entry.key != "extends" && entry.key != "variants" && entry.key != "children") {
            ApplyKey(target, Substituted(entry, values));
        }
    }
    // Last, because a `rig` among the keys replaces the limbs, and children may reach into the new
    // ones.
    if (const Node* children = description.Find("children")) ApplyChildren(target, *children, values, depth);
}

void Templates::ApplyKey(Blueprint& target, const Node& entry) {
    const std::string& key = entry.key;
    // The cast matters: isupper is undefined for negative chars. An empty key reads as a null
    // character and ends up as unknown.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
        ApplyComponent(target, entry);
    } else if (key == "rect") {
        Node widget = entry;
        widget.key = "Widget";
        ApplyComponent(target, widget);
    } else if (key == "sprite") {
        // `sprite: X` is short for a SpriteRenderer with that one field, and is merged like one,
        // so fields set earlier stay.
        Node renderer = Derived(entry, Node::Kind::Map, "SpriteRenderer");
        Put(renderer, entry);
        ApplyComponent(target, renderer);
    } else if (key == "rig") {
        ApplyRig(target, entry);
    } else if (key == "name") {
        target.name = entry.AsText();
    } else if (key == "tag") {
        target.tag = entry.AsText();
    } else if (key == "layer") {
        target.layer = entry.AsText();
    } else if (key == "active") {
        target.active = entry.AsBool();
    } else if (key == "position" || key == "at") {
        target.inPicture = key == "at";
        target.position = target.inPicture ? Vec3(entry.AsVec2(), 0) : entry.AsVec3();
    } else if (key == "scale") {
        // [2, 3] gives (2, 3, 1), while a single 2 scales all three axes.
        target.scale = entry.items.size() == 2 ? Vec3(entry.AsVec2(), 1) : entry.AsVec3();
    } else if (key == "rotation") {
        target.rotation = entry.AsFloat();
    } else if (key == "yaw") {
        target.yaw = entry.AsFloat();
    } else {
        entry.Fail("unknown key '" + key + "'");
    }
}

void Templates::ApplyChildren(Blueprint& target, const Node& children, const Values& values, int depth) {
    for (const Node& entry : children.AsMap()) {
        std::string_view key = entry.key;
        // Cuts `key` down to its last step, which is the one to look up or add in the holder.
        Blueprint& holder = HolderOf(target, key, entry);
        Blueprint* child = FindChild(holder, key);
        if (IsNone(entry)) {
            if (!child) entry.Fail("there is no '" + entry.key + "' to remove");
            holder.children.erase(holder.children.begin() + (child - holder.children.data()));
            continue;
        }
        // A child's own values win over those around it, and may be made from them.
        Values inner = values;
        if (const Node* with = entry.Find("with")) {
            // Filled from the outer values, not from `inner`, so `size: ${size}` hands the
            // surrounding size on, and entries of one `with` do not see each other.
            for (const Node& value : with->AsMap()) inner[value.key] = Substituted(value, values);
        }
        // An existing child is merged into, not replaced. Apply changes only what is below the
        // child, so the reference to it holds meanwhile.
        Apply(child ? *child : AddChild(holder, key), entry, std::move(inner), depth);
    }
}

void Templates::ApplyComponent(Blueprint& target, const Node& entry) {
    const auto find = [&](std::string_view key) {
        return std::ranges::find_if(target.components, [&](const auto& part) { return part.values.key == key; });
    };
    // Find throws for any scalar but "none", so a component must be given as a map or left empty.
    const Node* replaces = IsNone(entry) ? nullptr : entry.Find("replaces");
    const std::string& oldKey = replaces ? replaces->AsText() : entry.key;
    auto part = find(oldKey);
    if (part == target.components.end()) {
        if (IsNone(entry) || replaces) entry.Fail("there is no component '" + oldKey + "' here");
        // The new part goes at the end; a replaced or repeated one keeps its place in the order.
        part = target.components.emplace(part);
    }
    if (IsNone(entry)) {
        target.components.erase(part);
        return;
    }
    // The type is the key up to the first space, so "Collider left" and "Collider right" are two
    // parts of type Collider. It stays null where the registry skips unknown ones.
    part->type = types.Find(std::string_view(entry.key).substr(0, entry.key.find(' ')));
    if (!part->type && !types.SkipsUnknown()) entry.Fail("unknown component '" + entry.key + "'");
    Node merged = Derived(entry, Node::Kind::Map, entry.key);
    // Takes over the earlier fields, also those of a replaced component, under the new key and
    // line.
    merged.items = std::move(part->values.items);
    for (const Node& field : entry.AsMap()) {
        if (field.key == "enabled") {
            part->enabled = field.AsBool();
        } else if (&field != replaces) {
            Put(merged, field);
        }
    }
    part->values = std::move(merged);
}

void Templates::ApplyRig(Blueprint& target, const Node& path) {
    std::vector<RigPart> parts;
    try {
        parts = ReadRig(path.AsText());
    } catch (const AssetError& error) {
        path.Fail(error.what());
    }
    // Limbs of an earlier rig go with everything below them; other children stay.
    std::erase_if(target.children, [](const Blueprint& child) { return child.rigPart; });
    size_t placed = 0;
    const auto addParts = [&](const auto& addParts, Blueprint& holder, const RigPart& joint) -> void {
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].parent != joint.name) continue;
            // With distinct ids each part is placed at most once. A repeated id could place parts
            // again under each namesake, even without end, and the count stops that.
            if (++placed > parts.size()) path.Fail("two groups of " + path.text + " share an id");
            Blueprint& limb = AddChild(holder, parts[i].name);
            limb.rigPart = true;
            limb.active = !parts[i].hidden;
            // Offsets share one origin, but a limb's position is relative to its holder: a part at
            // (3, 9) on a joint at (2, 5) gets (1, 4).
            limb.position = Vec3(parts[i].offset - joint.offset, 0);
            Node renderer = Derived(path, Node::Kind::Map, "SpriteRenderer");
            Put(renderer, Derived(path, Node::Kind::Scalar, "sprite", path.text + '#' + parts[i].name));
            // Goes by the part's place in the list, not its depth: the first gets 10, the third
            // 30.
            Put(renderer, Derived(path, Node::Kind::Scalar, "stack", std::to_string((i + 1) * kStackPerRigPart)));
            ApplyComponent(limb, renderer);
            // Adds only to the limb's own children, so `limb` stays valid; the next AddChild on
            // the holder may move it.
            addParts(addParts, limb, parts[i]);
        }
    };
    addParts(addParts, target, RigPart{});
    // Parts whose parents form a ring are not reached from the top either, and are caught here
    // too.
    if (placed < parts.size()) path.Fail("a group of " + path.text + " names a parent that is not there");
}

}  // namespace engine
