#include "ini/Constants.h"

#include <cstring>
#include <string>
#include <vector>

#include "archive/LineStream.h"
#include "model/Numbers.h"
#include "model/Records.h"
#include "model/Text.h"

namespace mr {

namespace {

using sv = std::string_view;

constexpr sv kGameData = "data\\ini\\gamedata.ini";
constexpr sv kGameDataInc = "data\\ini\\_gamedata.inc";
// A file saved as UTF-8 by an editor may begin with this mark.
constexpr sv kBom = "\xEF\xBB\xBF";
// Includes nest a few levels in real data; deeper is a broken archive.
constexpr int kMaxIncludeDepth = 32;

bool IsInlineBlank(char c) { return c == ' ' || c == '\t'; }

class TScanner {
public:
    TScanner(TBig& Big, TDatabase& Db, TLoadProblems* Problems)
        : Big_(Big), Db_(Db), Problems_(Problems), Seen_(Big.Inis.size(), false) {}

    // The top-level entry k with its includes.
    void Top(int k) { Scan(k, Big_.Inis[std::size_t(k)].Name, 0); }

private:
    TBig& Big_;
    TDatabase& Db_;
    TLoadProblems* Problems_;
    // An entry is scanned once: a second scan would only repeat names that
    // are defined already, and an include cycle ends there.
    std::vector<bool> Seen_;
    std::string Line_;
    // The buffers of the entries read from the file, one per include
    // depth: an entry's bytes stay while the entries it includes are read.
    std::vector<TEntryBytes> Rooms_;

    void Problem(const std::string& entry, int line, sv text, TReason reason) {
        if (Problems_ != nullptr) Problems_->Add(entry, line, std::string(text), std::move(reason));
    }

    void Scan(int k, const std::string& top, int depth) {
        if (Seen_[std::size_t(k)]) return;
        Seen_[std::size_t(k)] = true;
        TIni& ini = Big_.Inis[std::size_t(k)];
        // Bytes in memory already (an image, or read before) stay.
        const bool held = ini.File == nullptr || ini.Own.Loaded();
        if (Rooms_.size() <= std::size_t(depth)) Rooms_.resize(std::size_t(depth) + 1);
        if (!held) LendRoom(ini, Rooms_[std::size_t(depth)]);
        const sv data = EntryBytes(ini);
        const char* const b = data.data();
        const char* const e = b + data.size();
        const char* p = b;
        while (p < e) {
            const void* hit = std::memchr(p, '#', std::size_t(e - p));
            if (hit == nullptr) break;
            const char* h = static_cast<const char*>(hit);
            // Only a "#" that begins its line, after blanks.
            const char* q = h;
            while (q > b && IsInlineBlank(q[-1])) --q;
            const char* end = h;
            while (end < e && *end != '\n' && *end != '\r') ++end;
            if (q == b || q[-1] == '\n' || q[-1] == '\r' || (q == b + 3 && sv(b, 3) == kBom))
                Line(sv(h, std::size_t(end - h)), ini, b, h, top, depth);
            p = end;
        }
        if (!held) ReleaseEntry(ini, &Rooms_[std::size_t(depth)]);
    }

    void Line(sv raw, const TIni& ini, const char* b, const char* h, const std::string& top, int depth) {
        if (!raw.starts_with("#define") && !raw.starts_with("#include")) return;
        StringA(raw, Line_);
        std::string extra;
        if (AddConstant(Line_, Db_, &extra)) {
            if (!extra.empty()) Problem(ini.Name, LineNumber(b, h), Line_, {TReasonKind::ExtraWords, {extra}, {}});
            return;
        }
        const sv a = Line_;
        const auto after = AfterKeyword(a, "#include");
        if (!after) return;
        const sv rest = *after;
        if (!rest.empty() && rest[0] != ' ' && rest[0] != '"') return;
        const std::string target = IncludeTarget(top, rest);
        const int k = target.empty() ? -1 : FindEntry(Big_, target);
        // The load reports an include it cannot follow when it reads the line.
        if (k < 0 || Seen_[std::size_t(k)]) return;
        if (depth >= kMaxIncludeDepth) {
            Problem(ini.Name, LineNumber(b, h), a,
                    {TReasonKind::IncludeTooDeep, {std::to_string(kMaxIncludeDepth), target}, {}});
            return;
        }
        Scan(k, top, depth + 1);
    }

    // The 1-based line of the byte h (only for a problem).
    static int LineNumber(const char* b, const char* h) {
        int n = 1;
        for (const char* p = b; p < h; ++p)
            if (*p == '\n' || (*p == '\r' && (p + 1 >= h || p[1] != '\n'))) ++n;
        return n;
    }
};

}  // namespace

bool AddConstant(sv A, TDatabase& Db, std::string* ExtraWords) {
    const auto after = AfterKeyword(A, "#define");
    if (!after) return false;
    sv a = *after;
    // "#defineX" is not a definition.
    if (a.empty() || a[0] != ' ') return false;
    a = Trim(a);
    const auto blank = a.find(' ');
    const sv name = a.substr(0, blank);
    sv value = blank == sv::npos ? name : Trim(a.substr(blank + 1));
    // "#define X 1000 :800": the game takes the number and skips the rest.
    if (const auto space = value.find(' ');
        space != sv::npos && value[0] != '#' && IsStrANumber(value.substr(0, space)) && Zahl(value.substr(0, space))) {
        if (ExtraWords != nullptr) *ExtraWords = std::string(Trim(value.substr(space)));
        value = value.substr(0, space);
    }
    const bool number = IsStrANumber(value);
    // The first definition wins, also over one in the other list.
    if ((number ? Db.GameDataList2 : Db.GameDataList).Find(name) != nullptr) return true;
    TGame* g = Db.Neu<TGame>();
    g->Name = std::string(name);
    g->Wert = std::string(value);
    (number ? Db.GameDataList : Db.GameDataList2).Add(g);
    return true;
}

void CollectConstants(TBig& Big, TDatabase& Db, TLoadProblems* Problems) {
    TScanner s(Big, Db, Problems);
    for (const sv first : {kGameData, kGameDataInc})
        if (const int k = FindEntry(Big, first); k >= 0) s.Top(k);
    for (std::size_t k = 0; k < Big.Inis.size(); ++k) {
        const sv n = Big.Inis[k].Name;
        if (n.starts_with("data\\ini\\") && n.ends_with(".ini")) s.Top(int(k));
    }
}

}  // namespace mr
