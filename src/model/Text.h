#pragma once
// Text helpers shared by the whole core. Two lowerings exist and must not
// be mixed up: LowerAZ lowers the letters A to Z only (names and keywords
// of the data), LowerFull also lowers letters with umlauts and accents
// (what the finder compares).

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(MR_NO_BYTES16)
#include <emmintrin.h>
#endif

namespace mr {

// Appends the UTF-8 bytes of the code point c.
void AppendUtf8(std::string& Out, char32_t c);

// Decodes the well-formed UTF-8 code point at s[i] into c; returns its
// length in bytes, 0 when the bytes there are no well-formed sequence (an
// overlong form, a surrogate or a cut-off sequence).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c);

// The number of characters (code points) of a UTF-8 text: every byte that
// is no continuation byte counts.
inline std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view s);

// The number of bytes before the first byte of 0x80 or above (the size of s
// when it is all ASCII), eight bytes a step.
std::size_t AsciiPrefix(std::string_view s);

// Converts Windows-1252 text to UTF-8. Text that is already valid UTF-8 is
// returned as it is, so INI files saved as UTF-8 stay readable.
std::string IniToUtf8(std::string_view s);
// The same into Out (replacing its text, keeping its room).
void IniToUtf8(std::string_view s, std::string& Out);

// Lowers A..Z only; every other byte stays.
std::string LowerAZ(std::string_view s);
void LowerAZInPlace(std::string& s);
inline char LowerAZ(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
// The two texts are equal when A..Z are lowered ("Flame" is "FLAME").
inline bool SameAZ(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (LowerAZ(a[k]) != LowerAZ(b[k])) return false;
    return true;
}
// LowerAZ for the eight bytes of a word at once.
inline std::uint64_t LowerAZ8(std::uint64_t x) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t low = x & (ones * 0x7F);
    // Per byte, the high bit: at least 'A', above 'Z'; no byte carries into the next.
    const std::uint64_t fromA = low + ones * (0x80 - 'A');
    const std::uint64_t pastZ = low + ones * (0x80 - 'Z' - 1);
    const std::uint64_t upper = fromA & ~pastZ & ~x & (ones * 0x80);
    return x | (upper >> 2);  // 0x80 >> 2 is the bit of lower case
}

// Lowers a UTF-8 text fully: A..Z, the Latin-1 letters (Ä, Ö, Ü, É, ...),
// the Latin Extended-A pairs, Greek and Cyrillic capitals.
std::string LowerFull(std::string_view s);

// The text with every space removed.
std::string RemoveBlanks(std::string_view s);
// The same into Out (replacing its text, keeping its room).
void RemoveBlanksInto(std::string_view s, std::string& Out);

// The text with every From replaced by To, left to right.
std::string ReplaceAll(std::string s, std::string_view From, std::string_view To);

// What follows Keyword when the line begins with it (letter case counts),
// untrimmed and possibly empty; nothing when the line does not begin with it.
inline std::optional<std::string_view> AfterKeyword(std::string_view Line, std::string_view Keyword) {
    if (!Line.starts_with(Keyword)) return std::nullopt;
    return Line.substr(Keyword.size());
}

// Splits a text into lines at CR LF, LF or CR; a line end after the last
// line adds no empty line.
std::vector<std::string> SplitLines(std::string_view Text);

// The search for a byte eight bytes at a time, for the scans of the load.
// Load8 reads eight bytes from any address; in MatchBytes the bytes of v
// that equal b have their high bit set. Only the lowest set bit is exact (a
// borrow can mark a byte above a match), which is all a test for any match
// or a search for the first one needs.
inline constexpr std::uint64_t kByteOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kByteHighs = 0x8080808080808080ull;
inline std::uint64_t Load8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline std::uint64_t MatchBytes(std::uint64_t v, unsigned char b) {
    const std::uint64_t x = v ^ (kByteOnes * b);
    return (x - kByteOnes) & ~x & kByteHighs;
}
inline bool HasByte(std::uint64_t v, unsigned char b) { return MatchBytes(v, b) != 0; }

// Cuts blanks (spaces and control characters up to 0x20) at both ends.
inline std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    // Lines of the game's files are indented by blanks, eight at a time first.
    while (e - b >= 8 && Load8(s.data() + b) == kByteOnes * ' ') b += 8;
    while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
    return s.substr(b, e - b);
}

// Sixteen bytes at a time where the processor has the instructions for it
// (every x86-64 processor, and WebAssembly's SIMD through emscripten's SSE2
// headers, as the web preset builds); elsewhere (ARM64) the eight-byte
// words above serve. MR_NO_BYTES16 (CMake's MR_BYTES16=OFF, the portable
// preset) builds those words on x86-64 too, so that they are tested there.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(MR_NO_BYTES16)
#define MR_BYTES16 1
struct TBytes16 {
    explicit TBytes16(const char* p) : V(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))) {}
    // Bit k set where byte k equals c.
    unsigned Match(char c) const { return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(V, _mm_set1_epi8(c)))); }
    // Bit k set where byte k is 0x80 or above.
    unsigned Highs() const { return unsigned(_mm_movemask_epi8(V)); }
    // Bit k set where byte k equals a or b.
    unsigned MatchEither(char a, char b) const { return unsigned(_mm_movemask_epi8(Either(a, b))); }
    // Bit k set where byte k is a blank (up to 0x20, as Trim counts them);
    // for bytes below 0x80 only.
    unsigned BlanksOfAscii() const { return unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(V, _mm_set1_epi8(0x21)))); }
    // Bit k set where byte k equals a or b or is 0x80 or above: the three
    // tests in one mask.
    unsigned MatchEitherOrHigh(char a, char b) const {
        return unsigned(_mm_movemask_epi8(_mm_or_si128(Either(a, b), V)));
    }
    __m128i V;

private:
    // 0xFF in each byte that equals a or b.
    __m128i Either(char a, char b) const {
        return _mm_or_si128(_mm_cmpeq_epi8(V, _mm_set1_epi8(a)), _mm_cmpeq_epi8(V, _mm_set1_epi8(b)));
    }
};
#endif

// The first of the bytes a or b in [p, e), or e.
inline const char* FindEither(const char* p, const char* e, char a, char b) {
#ifdef MR_BYTES16
    for (; e - p >= 16; p += 16) {
        const TBytes16 v(p);
        if (const unsigned m = v.MatchEither(a, b); m != 0) return p + std::countr_zero(m);
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // The lowest marked byte is the first in memory.
        for (; e - p >= 8; p += 8) {
            const std::uint64_t v = Load8(p);
            const std::uint64_t m =
                MatchBytes(v, static_cast<unsigned char>(a)) | MatchBytes(v, static_cast<unsigned char>(b));
            if (m != 0) return p + std::countr_zero(m) / 8;
        }
    }
    while (p < e && *p != a && *p != b) ++p;
    return p;
}

}  // namespace mr

namespace mr {

// A line as a message quotes it: up to about 200 characters; a longer line
// is cut (never inside a UTF-8 character) and followed by "…" and its
// length in bytes, so that a huge data line cannot swamp a message box.
std::string QuotedLine(std::string_view line);
inline constexpr std::size_t QuotedLineMax = 200;

}  // namespace mr
