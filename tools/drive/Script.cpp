/*
 * Turns a script into a flat list of lines, split into words, and reads such words from left to
 * right. ReadScript starts a Reader, which parses each source line and either acts on it at once
 * (`include`, `repeat`, `end`) or appends it to one list shared by all included files. Words is
 * only a view into the words of a Line, so the Line must outlive it and the references it hands
 * out.
 */
#include "drive/Script.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/Strings.h"

namespace drive {
namespace {

// The script itself is at depth 0, so an `include` at depth 15 still opens a file and one at depth
// 16 fails.
constexpr size_t kDeepestInclude = 16;

/// Reads from after the opening quotation mark to after the closing one.
std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        // A backslash makes the next character literal, except that an n after it becomes a line
        // break: `a\"b" c` gives `a"b` and leaves ` c`.
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        if (escaped) ++i;
        text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw Failure("a quotation is not closed");
}

class Reader {
public:
    std::vector<Line> lines;

    void Read(const std::filesystem::path& file, size_t depth) {
        std::ifstream stream(file);
        if (!stream) throw Failure("cannot read " + file.string());
        // Kept per file, so a `repeat` and its `end` must stand in the same file.
        std::vector<Repeat> repeats;
        int number = 0;
        for (std::string source; std::getline(stream, source);) {
            const std::string where = fmt::format("{}:{}", file.string(), ++number);
            try {
                Add(Line::Parse(source, where), file, depth, repeats);
            } catch (const Failure& failure) {
                throw Failure(where + ": " + failure.what());
            }
        }
        if (!repeats.empty()) throw Failure(repeats.back().where + ": this repeat has no end");
    }

private:
    struct Repeat {
        std::string where;
        // An index, since an iterator would not survive the growth of `lines`.
        size_t firstLine;
        int times;
    };

    void Add(const Line& line, const std::filesystem::path& file, size_t depth, std::vector<Repeat>& repeats) {
        Words words(line.words);
        if (words.AtEnd()) return;
        if (words.Accept("include")) {
            if (depth == kDeepestInclude) throw Failure("includes go round in a circle");
            Read((file.parent_path() / words.Text()).lexically_normal(), depth + 1);
        } else if (words.Accept("repeat")) {
            repeats.push_back({line.where, lines.size(), words.Integer()});
        } else if (words.Accept("end")) {
            if (repeats.empty()) throw Failure("there is no repeat to end");
            WriteOut(repeats.back());
            repeats.pop_back();
        } else {
            // Leaves before ExpectEnd, which would reject this line because none of its words have
            // been taken.
            return lines.push_back(line);
        }
        words.ExpectEnd();
    }

    // Inner repeats are already written out when the outer one ends: 2 times (a, 3 times b) gives
    // 8 lines. A count of zero or less drops the body.
    void WriteOut(const Repeat& repeat) {
        const std::vector<Line> body(lines.begin() + repeat.firstLine, lines.end());
        lines.resize(repeat.firstLine);
        for (int i = 0; i < repeat.times; ++i) lines.insert(lines.end(), body.begin(), body.end());
    }
};

}  // namespace

const Word& Words::Peek() const {
    if (AtEnd()) throw Failure("the line ends too early");
    return rest.front();
}

bool Words::NextIsNumber() const {
    return !AtEnd() && !Peek().quoted && engine::ParseFloat(Peek().text);
}

bool Words::Accept(std::string_view keyword) {
    const bool matches = !AtEnd() && !Peek().quoted && Peek().text == keyword;
    if (matches) Next();
    return matches;
}

// Peek throws on an empty rest, which keeps subspan(1) within bounds.
const Word& Words::Next() {
    const Word& word = Peek();
    rest = rest.subspan(1);
    return word;
}

float Words::Number() {
    const std::string& text = Text();
    if (const std::optional<float> number = engine::ParseFloat(text)) return *number;
    throw Failure("'" + text + "' is not a number");
}

int Words::Integer() {
    const std::string& text = Text();
    if (const std::optional<int> number = engine::ParseInt(text)) return *number;
    throw Failure("'" + text + "' is not a whole number");
}

std::vector<Word> Words::Rest() {
    const std::span<const Word> taken = std::exchange(rest, {});
    return {taken.begin(), taken.end()};
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw Failure("'" + Peek().text + "' is one word too many");
}

Line Line::Parse(std::string_view source, std::string where) {
    Line line{std::move(where), std::string(engine::Trim(source))};
    // A # starts a comment only where a word would begin, so `a#b` stays one word.
    for (std::string_view rest = line.source; !rest.empty() && rest.front() != '#'; rest = engine::Trim(rest)) {
        if (rest.front() == '"') {
            rest.remove_prefix(1);
            line.words.push_back({TakeQuoted(rest), true});
        } else {
            line.words.push_back({std::string(rest.substr(0, rest.find_first_of(" \t")))});
            rest.remove_prefix(line.words.back().text.size());
        }
    }
    return line;
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    Reader reader;
    reader.Read(file, 0);
    return std::move(reader.lines);
}

}  // namespace drive
