#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// A value of a YAML asset that remembers where it was written. Every wrong reading throws an AssetError with the
/// file and line.
struct Node {
    enum class Kind { Empty, Scalar, List, Map };

    std::string key;  ///< Under which its parent map holds it.
    std::string text;
    std::vector<Node> items;  ///< Of a list or, in the order written, a map.
    const std::string* file = nullptr;
    int line = 0;
    Kind kind = Kind::Empty;  ///< Beside the line, where it takes no room of its own: templates keep many nodes.

    /// The parsed "<path>.yaml". Safe on any thread.
    static Node Load(std::string_view path);
    static Node Parse(const std::string& yaml, std::string_view fileName);

    const Node* Find(std::string_view itemKey) const;
    /// A key that must be there.
    const Node& operator[](std::string_view itemKey) const;
    /// The items; an empty value counts as an empty list or map.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// A list of that many numbers, or one number for all.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// "#RRGGBB", "#RRGGBBAA" or a list of three or four numbers.
    Color AsColor() const;

    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace engine
