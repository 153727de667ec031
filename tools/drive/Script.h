#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// A script that is wrong, or a game that did not do what it says.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

/// The rest of a line, read from left to right. A missing or ill-formed word throws Failure.
class Words {
public:
    explicit Words(std::span<const Word> words) : rest(words) {}

    bool AtEnd() const { return rest.empty(); }
    const Word& Peek() const;
    bool NextIsNumber() const;
    /// Takes the next word if it is this one, unquoted.
    bool Accept(std::string_view keyword);
    const Word& Next();
    const std::string& Text() { return Next().text; }
    float Number();
    int Integer();
    /// Takes all that is left.
    std::vector<Word> Rest();
    void ExpectEnd() const;

private:
    std::span<const Word> rest;
};

struct Line {
    std::string where;  ///< "file:number"
    std::string source;
    std::vector<Word> words;

    /// Throws Failure for an open quotation.
    static Line Parse(std::string_view source, std::string where = {});
    const std::string& Verb() const { return words.front().text; }
};

/// The lines that say something, with every `include` and `repeat` written out. Throws Failure with file and line.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace drive
