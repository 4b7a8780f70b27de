#include "ini/LineReaders.h"

#include <cassert>
#include <algorithm>
#include <string>

#include "model/NewValue.h"
#include "model/Numbers.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {

namespace {

// The value after the first n bytes of A, a keyword, and the separator,
// trimmed; a view of no bytes at all (a null data()) without the
// separator. Returned, not written to a caller's view: the caller read
// such a view back in halves right after it was stored whole, and waited.
std::string_view ValueAfter(std::string_view A, std::size_t n, char Separator) {
    // The blanks around the separator are a few: stepped over one by one.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t i = std::min(n, A.size());
    while (i < A.size() && blank(A[i])) ++i;
    if (i == A.size() || A[i] != Separator) return {};
    ++i;
    while (i < A.size() && blank(A[i])) ++i;
    std::size_t e = A.size();
    while (e > i && blank(A[e - 1])) --e;
    return A.substr(i, e - i);
}

// ValueAfter found the separator (its value may still be empty).
bool Found(std::string_view Value) { return Value.data() != nullptr; }

// The value after Begriff and the separator, trimmed; not Found when the
// line does not carry the keyword with that separator.
std::string_view ValueOf(std::string_view A, std::string_view Begriff, char Separator) {
    // The first letters decide most lines before the whole keyword is compared.
    if (Begriff.empty() || A.empty() || A[0] != Begriff[0] || !A.starts_with(Begriff)) return {};
    return ValueAfter(A, Begriff.size(), Separator);
}

// Zeile2N with an empty starting text.
std::string_view RawValue(std::string_view A, std::string_view Begriff) { return ValueOf(A, Begriff, '='); }

thread_local std::size_t tWordsLowered = 0;

// The value lowered (A to Z) into the target, reusing its room.
void AssignLowered(std::string& target, std::string_view value) {
    target.assign(value);
    LowerAZInPlace(target);
}

// The value text of a line that sets O; not found when the line does not.
std::string_view ValueFor(std::string_view A, const TDouble& O) {
    // The keyword is compared letter by letter: a value keeps no length of it.
    const char* k = O.Wort.c_str();
    std::size_t n = 0;
    for (; k[n] != '\0'; ++n)
        if (n >= A.size() || A[n] != k[n]) return {};
    if (n == 0) return {};
    return ValueAfter(A, n, O.Vorzeichen);
}

// A value that cannot be below 0 (a cost, health, a build time, command
// points, a count) read below 0 is a fault of the data: a load problem,
// and the value counts as 0.
TReadResult Stored(TDouble& O, double value, const TNumberContext& K) {
    if (value < 0 && !O.Negativ) {
        if (K.Problems != nullptr)
            K.Problems->Add({TReasonKind::BelowZero, {std::string(std::string_view(O.Wort)), SRunden(value)}, {}});
        value = 0;
    }
    O.Wert = value;
    return TReadResult::Read;
}

TReadResult SetValue(std::string_view v, TDouble& O, const TNumberContext& K) {
    if (double plain = 0; PlainNumber(v, plain)) return Stored(O, plain, K);
    std::optional<double> d = Zahl0(v, O, K);
    if (!d) return TReadResult::Invalid;
    return Stored(O, *d, K);
}

}  // namespace

TReadResult readers::Zeile1(std::string_view A, TDouble& O, const TNumberContext& K) {
    // A start value the records of a load share is written through OwnValue
    // (the reader below), never here: it would change every record's value.
    assert(!O.Geteilt);
    const std::string_view v = ValueFor(A, O);
    return Found(v) ? SetValue(v, O, K) : TReadResult::NoMatch;
}

TReadResult readers::Zeile1(std::string_view A, TDouble*& O, TArena& Arena, const TNumberContext& K) {
    const std::string_view v = ValueFor(A, *O);
    if (!Found(v)) return TReadResult::NoMatch;
    return SetValue(v, OwnValue(Arena, O), K);
}

const std::string& readers::Zeile2(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    if (const std::string_view v = ValueOf(A, Begriff, '='); Found(v)) AssignLowered(*Ergebnis, v);
    return *Ergebnis;
}

const std::string& readers::Zeile2N(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    if (const std::string_view v = ValueOf(A, Begriff, '='); Found(v)) Ergebnis->assign(v);
    return *Ergebnis;
}

const std::string& readers::Zeile2A(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    if (!Begriff.empty() && A.starts_with(Begriff) && A.size() > Begriff.size() && A[Begriff.size()] == ' ')
        AssignLowered(*Ergebnis, Trim(A.substr(Begriff.size())));
    return *Ergebnis;
}

const std::string& readers::Zeile2B(std::string_view A, std::string_view Begriff, std::string_view Begriff2,
                                    std::string* Ergebnis) {
    return Zeile2A(RawValue(A, Begriff), Begriff2, Ergebnis);
}

const std::string& readers::Zeile2C(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    if (const std::string_view v = ValueOf(A, Begriff, '='); Found(v))
        AssignLowered(*Ergebnis, v.substr(0, v.find(' ')));
    return *Ergebnis;
}

const std::string& readers::Zeile2D(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    if (const std::string_view v = ValueOf(A, Begriff, '='); Found(v)) {
        std::size_t blank = v.find(' ');
        AssignLowered(*Ergebnis, blank == std::string_view::npos ? v : Trim(v.substr(blank + 1)));
    }
    return *Ergebnis;
}

const std::string& Zeile2K(std::string_view A, std::string_view Begriff, std::string* Ergebnis) {
    Zeile2(A, Begriff, Ergebnis);
    LowerAZInPlace(*Ergebnis);
    return *Ergebnis;
}

bool Zeile2Bool(std::string_view A, std::string_view Begriff, std::string_view Begriff2) {
    return RawValue(A, Begriff).starts_with(Begriff2);
}

TStringList& readers::Zeile3N(std::string_view A, std::string_view Begriff, TStringList& Ergebnis) {
    std::string_view rest = ValueOf(A, Begriff, '=');
    if (!Found(rest)) return Ergebnis;
    for (;;) {
        rest = Trim(rest);
        std::size_t blank = rest.find(' ');
        Ergebnis.emplace_back(rest.substr(0, blank));
        if (blank == std::string_view::npos) break;
        rest = rest.substr(blank + 1);
    }
    return Ergebnis;
}

TStringList& Zeile3(std::string_view A, std::string_view Begriff, TStringList& Ergebnis) {
    Zeile3N(A, Begriff, Ergebnis);
    tWordsLowered += Ergebnis.size();
    return Klein(Ergebnis);
}

TStringList& readers::AppendLowered(std::string_view A, std::string_view Begriff, TStringList& Ergebnis) {
    const std::size_t before = Ergebnis.size();
    Zeile3N(A, Begriff, Ergebnis);
    for (std::size_t i = before; i < Ergebnis.size(); ++i) LowerAZInPlace(Ergebnis[i]);
    tWordsLowered += Ergebnis.size() - before;
    return Ergebnis;
}

std::size_t WordsLowered() { return tWordsLowered; }

TStringList Zeile3S(std::string_view A) {
    static constexpr std::string_view kMark = "\\n";
    TStringList r;
    for (;;) {
        A = Trim(A);
        std::size_t mark = A.find(kMark);
        r.emplace_back(A.substr(0, mark));
        if (mark == std::string_view::npos) break;
        A = A.substr(mark + kMark.size());
    }
    return r;
}

void ApplyFlagWords(std::string_view Value, TStringList& List, bool Lower) {
    bool first = true;
    for (std::string_view rest = Trim(Value); !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        std::string_view word = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view() : Trim(rest.substr(blank + 1));
        const char sign = word[0];
        if (sign == '+' || sign == '-') word.remove_prefix(1);
        if (word.empty()) continue;
        if (SameAZ(word, "NONE")) {
            List.clear();
        } else if (sign == '-') {
            std::erase_if(List, [&](const std::string& f) { return SameAZ(f, word); });
        } else {
            if (sign != '+' && first) List.clear();
            if (std::none_of(List.begin(), List.end(), [&](const std::string& f) { return SameAZ(f, word); })) {
                List.emplace_back(word);
                if (Lower) LowerAZInPlace(List.back());
            }
        }
        first = false;
    }
}

bool ReadFlagList(std::string_view A, std::string_view Begriff, TStringList& List, bool Lower) {
    const std::string_view v = ValueOf(A, Begriff, '=');
    if (!Found(v)) return false;
    ApplyFlagWords(v, List, Lower);
    return true;
}

bool ReadFlagText(std::string_view A, std::string_view Begriff, std::string& Text) {
    const std::string_view v = ValueOf(A, Begriff, '=');
    if (!Found(v)) return false;
    // Most lists are plain words, which start a new list: taken as written,
    // with no runs of blanks, without taking the held text apart.
    // One pass over the words (a search for each word's end cost the load
    // 0.3 % of its instructions).
    bool plain = true, runs = false;
    for (std::size_t k = 0; k < v.size() && plain;) {
        if (v[k] == ' ') {
            runs = true;
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < v.size() && v[end] != ' ') ++end;
        plain = v[k] != '+' && v[k] != '-' && !(end - k == 4 && SameAZ(v.substr(k, 4), "NONE"));
        k = end + 1;
    }
    if (plain) {
        Text.assign(v);
        if (runs)
            Text.erase(std::unique(Text.begin(), Text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                       Text.end());
        return true;
    }
    TStringList words;
    for (std::string_view rest = Text; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        if (blank != 0) words.emplace_back(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    ApplyFlagWords(v, words, false);
    Text.clear();
    for (const std::string& w : words) {
        if (!Text.empty()) Text += ' ';
        Text += w;
    }
    return true;
}

bool readers::Zeile4(std::string_view A, std::string_view Begriff, bool* Ergebnis) {
    std::string_view v = RawValue(A, Begriff);
    if (v == "Yes")
        *Ergebnis = true;
    else if (v == "No")
        *Ergebnis = false;
    return *Ergebnis;
}

namespace {

// The two lists receive nothing but the lowered words of these lines, so
// lowering the words of each line is lowering the whole list.
TTriggers& ReadTriggers(std::string_view A0, TTriggers& T, bool WithUpgrade) {
    AppendLowered(A0, "TriggeredBy", T.Required);
    if (WithUpgrade) AppendLowered(A0, "Upgrade", T.Required);
    AppendLowered(A0, "NeededUpgrade", T.Required);
    AppendLowered(A0, "RequiredUpgradeNames", T.Required);
    AppendLowered(A0, "RequiredUpgrades", T.Required);
    AppendLowered(A0, "ConflictsWith", T.ConflictsWith);
    AppendLowered(A0, "ForbiddenUpgradeNames", T.ConflictsWith);
    AppendLowered(A0, "ForbiddenUpgrades", T.ConflictsWith);
    Zeile4(A0, "RequiresAllTriggers", &T.RequiresAllTriggers);
    Zeile4(A0, "RequiresAllConflictingTriggers", &T.RequiresAllConflictingTriggers);
    // The game reads NeededUpgradeAny as the switch of the conflicting upgrades.
    Zeile4(A0, "NeededUpgradeAny", &T.RequiresAllConflictingTriggers);
    return T;
}

}  // namespace

TTriggers& Trigger(std::string_view A0, TTriggers& Triggers) { return ReadTriggers(A0, Triggers, true); }

TTriggers& Trigger2(std::string_view A0, TTriggers& Triggers) { return ReadTriggers(A0, Triggers, false); }

void readers::ReadWords(std::string_view A, std::string_view Begriff, TStringList& List) {
    if (A.starts_with(Begriff)) AppendLowered(A, Begriff, List);
}

}  // namespace mr
