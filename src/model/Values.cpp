#include "model/Values.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/Text.h"

namespace mr {

namespace {

// Decodes one UTF-8 code point at s[i] and advances i; a byte that does not
// start a well-formed sequence stands for itself.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    char32_t c;
    if (const std::size_t n = DecodeUtf8(s, i, c); n > 0) {
        i += n;
        return c;
    }
    return static_cast<std::uint8_t>(s[i++]);
}

// The base letters of the lower-case Latin-1 letters U+00DF..U+00FF.
constexpr const char* kLatin1Base[] = {"ss", "a", "a", "a", "a", "a", "a", "ae", "c", "e",  "e",
                                       "e",  "e", "i", "i", "i", "i", "d", "n",  "o", "o",  "o",
                                       "o",  "o", "",  "o", "u", "u", "u", "u",  "y", "th", "y"};

// The base letters of Latin Extended-A, by ranges.
struct TRange {
    char32_t from, to;
    const char* base;
};
constexpr TRange kLatinExtA[] = {{0x100, 0x105, "a"}, {0x106, 0x10D, "c"},  {0x10E, 0x111, "d"}, {0x112, 0x11B, "e"},
                                 {0x11C, 0x123, "g"}, {0x124, 0x127, "h"},  {0x128, 0x131, "i"}, {0x132, 0x133, "ij"},
                                 {0x134, 0x135, "j"}, {0x136, 0x138, "k"},  {0x139, 0x142, "l"}, {0x143, 0x14B, "n"},
                                 {0x14C, 0x151, "o"}, {0x152, 0x153, "oe"}, {0x154, 0x159, "r"}, {0x15A, 0x161, "s"},
                                 {0x162, 0x167, "t"}, {0x168, 0x173, "u"},  {0x174, 0x175, "w"}, {0x176, 0x178, "y"},
                                 {0x179, 0x17E, "z"}, {0x17F, 0x17F, "s"}};

// A sort key in the manner of a locale's text order: letter case and
// accents do not count, punctuation comes before digits, digits before
// letters, and an umlaut sorts with its base letter.
std::u32string CollationKey(std::string_view lowered) {
    constexpr char32_t kDigit = 0x200000, kLetter = 0x300000;
    std::u32string key;
    key.reserve(lowered.size());
    auto letters = [&](const char* base) {
        for (; *base; ++base) key.push_back(kLetter + char32_t(*base));
    };
    for (std::size_t i = 0; i < lowered.size();) {
        char32_t c = NextCodePoint(lowered, i);
        if (c >= 'a' && c <= 'z')
            key.push_back(kLetter + c);
        else if (c >= '0' && c <= '9')
            key.push_back(kDigit + c);
        else if (c >= 0xDF && c <= 0xFF && c != 0xF7)
            letters(kLatin1Base[c - 0xDF]);
        else if (c >= 0x100 && c <= 0x17F) {
            for (const TRange& r : kLatinExtA)
                if (c >= r.from && c <= r.to) {
                    letters(r.base);
                    break;
                }
        } else if (c >= 0x370)
            key.push_back(kLetter + c);  // Greek, Cyrillic and the rest: after Latin
        else
            key.push_back(c);
    }
    return key;
}

}  // namespace

std::ostream& operator<<(std::ostream& o, TKeyword k) { return o << k.c_str(); }

const TStringList& TNameList::Empty() {
    static const TStringList empty;
    return empty;
}

void SortNoCase(TStringList& SL) {
    // The keys are made once; comparing would otherwise build them at every step.
    struct TKeyed {
        std::u32string key;
        std::string lowered;
        std::string text;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(SL.size());
    for (auto& s : SL) {
        std::string lowered = LowerFull(s);
        std::u32string key = CollationKey(lowered);
        keyed.push_back({std::move(key), std::move(lowered), std::move(s)});
    }
    // Accents decide before letter case, and the bytes last, so the order is always the same.
    std::sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
        return std::tie(a.key, a.lowered, a.text) < std::tie(b.key, b.lowered, b.text);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) SL[i] = std::move(keyed[i].text);
}

}  // namespace mr
