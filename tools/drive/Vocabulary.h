#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/Script.h"
#include "engine/Enum.h"

namespace engine {
class Object;
}

namespace drive {

class Driver;

/// What a script can say. Each entry reads its own arguments from the words after its name.
struct Vocabulary {
    using Command = std::function<void(Driver&, Words&)>;
    template <class Entry>
    using Table = std::map<std::string, Entry, std::less<>>;

    Table<Command> commands;
    /// Commands that may also come before the first frame, so that the title scene need not load first.
    Table<Command> setUps;
    /// For `expect` and `until`.
    Table<std::function<bool(Words&)>> conditions;
    /// For `print`, and for the left side of a comparison.
    Table<std::function<std::string(Words&)>> values;

    static const Vocabulary& Get();

    /// Takes a condition from the words. `seen` receives what a comparison found.
    bool Holds(Words& words, std::string& seen) const;
    /// Takes a named value, a `Type.field` or an `Object:Type.field`. None when there is no such object now.
    std::optional<std::string> Read(Words& words) const;
};

/// What a condition found that made it fail, for the complaint of `expect` or `until`; each condition starts it empty.
std::string& Finding();

/// A `Type.field` of the first object of this subtree, `root` first, that has such a component.
std::optional<std::string> ReadBelow(const engine::Object& root, std::string_view typeAndField);

void AddInputCommands(Vocabulary& vocabulary);
void AddCheckingCommands(Vocabulary& vocabulary);
void AddMonkeyCommand(Vocabulary& vocabulary);
void AddGameCommands(Vocabulary& vocabulary);
void AddWalkingCommands(Vocabulary& vocabulary);
void AddErrandCommands(Vocabulary& vocabulary);
void AddMemoryCommands(Vocabulary& vocabulary);
void AddOnlineCommands(Vocabulary& vocabulary);

/// The next word as a value of a NAMED_ENUM.
template <engine::NamedEnum E>
E ReadEnum(Words& words) {
    const std::string& name = words.Text();
    if (const std::optional<E> value = engine::ParseEnum<E>(name)) return *value;
    throw Failure("unknown name '" + name + "'");
}

}  // namespace drive
