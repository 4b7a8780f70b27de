#include "ini/ListConstants.h"

#include <cstring>

namespace mr {

namespace {

// A constant whose value can stand in a list: words, not a macro.
bool IsListConstant(const TGame* g) { return g != nullptr && !g->Wert.empty() && g->Wert[0] != '#'; }

// Both letter cases of a name's first letter, as Find takes either.
std::uint64_t FirstBits(char c) {
    const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return std::uint64_t(1) << (std::uint8_t(lower) % 64) | std::uint64_t(1) << (std::uint8_t(upper) % 64);
}

}  // namespace

void TListConstants::Prepare(const TGameDataList& texts) {
    Prepared = &texts;
    PreparedSize = texts.size();
    First.fill(0);
    AnyFirst = 0;
    for (std::size_t k = 1; k < texts.Items.size(); ++k) {
        const TGame* g = texts.Items[k];
        if (!IsListConstant(g) || g->Name.empty()) continue;
        First[g->Name.size() % First.size()] |= FirstBits(g->Name[0]);
        AnyFirst |= FirstBits(g->Name[0]);
    }
}

bool TListConstants::MayHold(const TGameDataList* texts) {
    if (texts == nullptr) return false;
    if (texts != Prepared || texts->size() != PreparedSize) Prepare(*texts);
    return AnyFirst != 0;
}

std::string_view TListConstants::Expand(std::string_view text, std::size_t from, const TGameDataList* texts) {
    return MayHold(texts) ? Replace(text, from, *texts) : text;
}

std::string_view TListConstants::ExpandLine(std::string_view line, const TGameDataList* texts) {
    if (!MayHold(texts)) return line;
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? line : Replace(line, eq + 1, *texts);
}

std::string_view TListConstants::Replace(std::string_view text, std::size_t from, const TGameDataList& texts) {
    bool any = false;
    std::size_t kept = 0;  // the bytes of text before this are in Room
    const char* const data = text.data();
    const std::size_t n = text.size();
    // The line stream made every tab a blank.
    for (std::size_t i = from; i < n;) {
        if (data[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        const void* blank = std::memchr(data + i, ' ', n - i);
        i = blank == nullptr ? n : std::size_t(static_cast<const char*>(blank) - data);
        // Most words begin with a letter no such name begins with.
        if ((AnyFirst >> (std::uint8_t(data[start]) % 64) & 1) == 0 || data[start] == '+' || data[start] == '-')
            continue;
        const std::string_view word = text.substr(start, i - start);
        if (!MayName(word)) continue;
        const TGame* g = texts.Find(word);
        if (!IsListConstant(g)) continue;
        if (!any) Room.clear();
        any = true;
        Room.append(text.substr(kept, start - kept)).append(g->Wert);
        kept = i;
    }
    if (!any) return text;
    Room.append(text.substr(kept));
    return Room;
}

}  // namespace mr
