#pragma once
// Constants that hold a list of words ("#define RIDER_KINDS INFANTRY
// CAVALRY"). The game puts a constant's text in the place of its name, so
// where it reads a list (the kinds of an object, the conditions of a set,
// the damage types of a modifier) such a name stands for its words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/GameData.h"

namespace mr {

class TListConstants {
public:
    // The text with every word from byte `from` on that names a constant of
    // words (one of `texts`, not a macro) replaced by the constant's value;
    // a word with a sign ("+X", "-X") stays. The text itself when it names
    // none (nearly every line), else the new text, valid until the next call.
    std::string_view Expand(std::string_view text, std::size_t from, const TGameDataList* texts);
    // The same for the value of a "Key = words" line: the words after "=".
    std::string_view ExpandLine(std::string_view line, const TGameDataList* texts);
    // Sets target to the words, expanded.
    void Assign(std::string& target, std::string_view words, const TGameDataList* texts) {
        target.assign(Expand(words, 0, texts));
    }

private:
    // A word of a list is looked up only when a constant of words has a name
    // of its length and first letter: the lists of a load ask some hundred
    // thousand times, and nearly every word is a flag, not a constant.
    void Prepare(const TGameDataList& texts);
    // A load without constants of words reads its lists as they are.
    bool MayHold(const TGameDataList* texts);
    std::string_view Replace(std::string_view text, std::size_t from, const TGameDataList& texts);
    bool MayName(std::string_view word) const {
        return (First[word.size() % First.size()] >> (std::uint8_t(word[0]) % 64) & 1) != 0;
    }

    const TGameDataList* Prepared = nullptr;
    std::size_t PreparedSize = 0;           // the constants are collected before the lists are read
    std::uint64_t AnyFirst = 0;             // the first letters of all the names
    std::array<std::uint64_t, 32> First{};  // by name length: the first letters of the names
    std::string Room;
};

}  // namespace mr
