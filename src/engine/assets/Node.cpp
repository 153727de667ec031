/*
 * Turns YAML text into a tree of nodes that keep their file and line, and reads typed values out
 * of it. Load fetches the text and hands it to Parse, where one Converter copies yaml-cpp's graph
 * under a budget shared by the whole document. The typed readers check a node's kind before its
 * text, and what does not fit ends in Fail, which throws with the node's place. Nodes own their
 * text and items, but share file names that are interned here.
 */
#include "engine/assets/Node.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/Errors.h"
#include "engine/Strings.h"
#include "engine/assets/AssetFiles.h"

namespace engine {
namespace {

// Nodes keep the returned pointer, so names are not erased; a std::set does not move its elements
// when others are added.
const std::string* InternFileName(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::lock_guard lock(mutex);
    return &*names.emplace(name).first;
}

/// Turns yaml-cpp's graph into a tree. Aliases are copied, so a short file can spell a vast tree; a budget of nodes and
/// characters, far above what any real template needs, stops that at the node where it runs out.
class Converter {
public:
    explicit Converter(const std::string* file) : file(file) {}

    Node Convert(const YAML::Node& yaml, int line, int depth = 0) {
        // An alias can make a value contain itself.
        constexpr int kDeepest = 100;
        Node node{.file = file, .line = line};
        // Checked before going deeper, so a value that contains itself stops here and not by
        // exhausting the stack. The root has depth 0.
        if (depth > kDeepest) node.Fail("this is nested too deeply");
        if (--nodesLeft < 0) node.Fail("this expands to too many values; is an alias repeated within itself?");
        if (yaml.IsScalar()) {
            node.kind = Node::Kind::Scalar;
            node.text = yaml.Scalar();
            if ((charactersLeft -= std::ssize(node.text)) < 0) node.Fail("this expands to too much text");
        } else if (yaml.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, item.Mark().line + 1, depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = Node::Kind::Map;
            for (const auto& entry : yaml) {
                // Marks count lines from 0. An entry takes its key's line, even where its value
                // starts further down.
                Node item = Convert(entry.second, entry.first.Mark().line + 1, depth + 1);
                item.key = entry.first.Scalar();
                if (node.Find(item.key)) item.Fail("'" + item.key + "' is given twice");
                node.items.push_back(std::move(item));
            }
        }
        return node;
    }

private:
    const std::string* file;
    std::ptrdiff_t nodesLeft = 200'000;
    std::ptrdiff_t charactersLeft = 16 << 20;
};

template <class Vector>
Vector ReadVector(const Node& node) {
    // One number fills the whole vector: 2 read as a Vec3 gives (2, 2, 2). An empty node passes
    // AsList but fails on the count.
    if (node.kind == Node::Kind::Scalar) return Vector(node.AsFloat());
    if (std::ssize(node.AsList()) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.items[i].AsFloat();
    return vector;
}

}  // namespace

Node Node::Load(std::string_view path) {
    const std::string fileName = fmt::format("assets/{}.yaml", path);
    const std::optional<std::string> yaml = AssetFiles::Read(path, ".yaml");
    if (!yaml) throw AssetError(fileName + ": no such file");
    return Parse(*yaml, fileName);
}

Node Node::Parse(const std::string& yaml, std::string_view fileName) {
    try {
        // Only yaml-cpp's own errors are caught below; an AssetError from Convert already names
        // its line and passes through.
        return Converter(InternFileName(fileName)).Convert(YAML::Load(yaml), 1);
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

// Null means that the key is absent; a scalar or a list throws instead. The pointer lasts until
// the items change.
const Node* Node::Find(std::string_view itemKey) const {
    const auto found = std::ranges::find(AsMap(), itemKey, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

const Node& Node::operator[](std::string_view itemKey) const {
    const Node* found = Find(itemKey);
    // A missing key has no line, so the map that lacks it is blamed.
    if (!found) Fail(fmt::format("'{}' is missing", itemKey));
    return *found;
}

const std::vector<Node>& Node::AsList() const {
    if (kind != Kind::List && kind != Kind::Empty) Fail("expected a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (kind != Kind::Map && kind != Kind::Empty) Fail("expected keys and values");
    return items;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& item : AsMap()) {
        if (std::ranges::find(keys, item.key) == keys.end()) item.Fail("unknown key '" + item.key + "'");
    }
}

const std::string& Node::AsText() const {
    if (kind != Kind::Scalar) Fail("expected a single value");
    return text;
}

bool Node::AsBool() const {
    // AsText has checked the kind, so the text can be read directly afterwards. Other spellings,
    // such as "yes" or "True", fail.
    if (AsText() != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

int Node::AsInt() const {
    const std::optional<int> number = ParseInt(AsText());
    if (!number) Fail("expected a whole number, not '" + text + "'");
    return *number;
}

float Node::AsFloat() const {
    const std::optional<float> number = ParseFloat(AsText());
    if (!number) Fail("expected a number, not '" + text + "'");
    return *number;
}

Vec2 Node::AsVec2() const {
    return ReadVector<Vec2>(*this);
}

Vec3 Node::AsVec3() const {
    return ReadVector<Vec3>(*this);
}

Color Node::AsColor() const {
    if (kind == Kind::List && (items.size() == 3 || items.size() == 4)) {
        return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
    }
    // "#f4c542" becomes "#f4c542ff", so opaque. Without quotes YAML takes the # for a comment,
    // which leaves the text empty and fails below, as does a list of the wrong length.
    const std::string hex = text.size() == 7 ? text + "ff" : text;
    const char* const end = hex.data() + hex.size();
    unsigned bits = 0;
    // The size is tested before hex[0] is read. Parsing must reach the end, so one bad digit
    // refuses the whole; eight digits just fill 32 bits.
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) {
        Fail("expected a colour such as \"#f4c542\", in quotes");
    }
    // From the top byte down: f4c542ff gives 244, 197, 66 and alpha 255.
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

void Node::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}:{}: {}", file ? *file : "?", line, problem));
}

}  // namespace engine
