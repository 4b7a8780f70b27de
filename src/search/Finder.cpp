#include "search/Finder.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_map>

#include "model/Command.h"
#include "model/Database.h"
#include "model/Lotr.h"
#include "model/Objecte.h"
#include "model/Text.h"
#include "search/Names.h"

namespace mr {

namespace {

// Calls f(entry, position) for every entry of the column that holds T, in
// the column's order, with the position of T's first occurrence in that
// entry; stops when f returns false. An empty T occurs nowhere.
template <class F>
void ForEachMatch(const TFinderListIndex::TColumn& c, std::string_view T, F&& f) {
    if (T.empty()) return;
    const std::string_view all(c.Bytes);
    const std::vector<std::uint32_t>& st = c.Starts;
    const std::size_t n = st.size() - 1;
    std::size_t p = 0, e = 0;
    while (e < n) {
        const std::size_t h = all.find(T, p);
        if (h == std::string_view::npos) return;
        // The entry that holds h: hits only move forward, so walking on
        // costs at most one step per entry over the whole scan.
        while (st[e + 1] <= h) ++e;
        const std::size_t end = st[e + 1] - 1;  // the entry's closing zero byte
        if (h + T.size() > end) {
            // Runs over the entry's end: no later occurrence fits in it either.
            p = h + 1;
            continue;
        }
        if (!f(e, h - st[e])) return;
        p = st[e + 1];
        ++e;
    }
}

int Characters(std::string_view s) { return int(CodePoints(s)); }

std::string_view DisplayText(const TObjecte& O) { return O.Lotr1 ? O.Lotr1->Wert : std::string_view(); }

}  // namespace

TFinderList FinderListOf(int CategoryIndex, bool E) {
    switch (CategoryIndex) {
        case 1:
            return TFinderList::ObjectList;
        case 2:
            return TFinderList::Structure;
        case 3:
            return TFinderList::Einheiten;
        case 4:
            return TFinderList::Horden;
        case 5:
            return TFinderList::Helden;
        case 6:
            return TFinderList::Eggs;
        case 7:
            return TFinderList::Sonstiges;
        default:
            return E ? TFinderList::Standard : TFinderList::Horden;
    }
}

void TFinderListIndex::TColumn::Add(std::string_view s) {
    Bytes.append(s);
    Bytes.push_back('\0');
    Starts.push_back(std::uint32_t(Bytes.size()));
}

std::string ResultLine(const TObjecte& O) {
    const std::string_view text = DisplayText(O);
    std::string r;
    r.reserve(O.Name.size() + text.size() + 3);
    r.append(O.Name).append(" (").append(text).push_back(')');
    return r;
}

TFinderSource FinderSource(const TDatabase& Db) {
    const std::vector<TObjecte*>* source[FinderListCount] = {&Db.ObjectList, &Db.Standard, &Db.Horden, &Db.Structure,
                                                             &Db.Einheiten,  &Db.Helden,   &Db.Eggs,   &Db.Sonstiges};
    // The category lists point into the object list: each object is kept
    // once, whichever lists hold it.
    TFinderSource r;
    r.Names.reserve(Db.ObjectList.size());
    r.Texts.reserve(Db.ObjectList.size());
    r.Objects.reserve(Db.ObjectList.size());
    std::unordered_map<const TObjecte*, std::uint32_t> at;
    at.reserve(Db.ObjectList.size());
    for (int l = 0; l < FinderListCount; ++l) {
        std::vector<std::uint32_t>& list = r.Lists[std::size_t(l)];
        list.reserve(source[l]->size());
        for (const TObjecte* o : *source[l]) {
            auto [it, added] = at.try_emplace(o, std::uint32_t(r.Objects.size()));
            if (added) {
                r.Objects.push_back(o);
                r.Names.push_back(o->Name);
                r.Texts.emplace_back(DisplayText(*o));
            }
            list.push_back(it->second);
        }
    }
    return r;
}

TFinderIndex::TFinderIndex(const TDatabase& Db) : TFinderIndex(FinderSource(Db)) {}

TFinderIndex::TFinderIndex(const TFinderSource& Source) {
    const std::size_t n = Source.Names.size();
    if (Source.Texts.size() != n || (!Source.Objects.empty() && Source.Objects.size() != n))
        throw std::out_of_range("The finder's names, texts and objects differ in number");
    // Each object is lowered once, whichever lists hold it.
    struct TPrepared {
        std::string Full, AZ, Text, Line;
    };
    std::vector<TPrepared> prepared(n);
    std::vector<bool> made(n, false);
    for (int l = 0; l < FinderListCount; ++l) {
        TFinderListIndex& x = Lists[std::size_t(l)];
        const std::vector<std::uint32_t>& from = Source.Lists[std::size_t(l)];
        x.Objects.reserve(from.size());
        x.Lines.reserve(from.size());
        for (auto* c : {&x.Names.Starts, &x.NamesAZ.Starts, &x.Texts.Starts}) c->reserve(from.size() + 1);
        for (const std::uint32_t i : from) {
            if (i >= n) throw std::out_of_range("The finder's list names an object it lacks");
            TPrepared& p = prepared[i];
            if (!made[i]) {
                const std::string& name = Source.Names[i];
                const std::string& text = Source.Texts[i];
                p = {LowerFull(name), LowerAZ(name), LowerAZ(text), name + " (" + text + ")"};
                made[i] = true;
            }
            x.Objects.push_back(Source.Objects.empty() ? nullptr : Source.Objects[i]);
            x.Lines.push_back(p.Line);
            x.Names.Add(p.Full);
            x.NamesAZ.Add(p.AZ);
            x.Texts.Add(p.Text);
        }
    }
}

TFinderLines ObjectEAnzeigen(const TFinderListIndex& OL, std::string_view T, int Mode, bool CategoryZero,
                             std::size_t Limit) {
    if (Mode < 0 || Mode > 2) Mode = 0;
    // The groups in the order they are listed: names that start with T,
    // names that hold it later, display texts that start with it, display
    // texts that hold it later. An object found by its name is not listed
    // again for its display text.
    std::array<std::vector<std::size_t>, 4> groups;
    std::vector<bool> byName(OL.Size(), false);
    if (Mode != 2)
        ForEachMatch(OL.Names, LowerFull(T), [&](std::size_t e, std::size_t pos) {
            if (CategoryZero && !OL.HasText(e)) return true;
            groups[pos == 0 ? 0 : 1].push_back(e);
            byName[e] = true;
            return true;
        });
    if (Mode != 1)
        ForEachMatch(OL.Texts, LowerAZ(T), [&](std::size_t e, std::size_t pos) {
            if (!byName[e]) groups[pos == 0 ? 2 : 3].push_back(e);
            return true;
        });
    TFinderLines r;
    for (std::vector<std::size_t>& g : groups) {
        std::sort(g.begin(), g.end(), [&](std::size_t a, std::size_t b) {
            const std::string_view x = OL.NameAZ(a), y = OL.NameAZ(b);
            return x != y ? x < y : OL.Line(a) < OL.Line(b);
        });
        // An object a list holds twice has the same line twice, next to each other.
        const std::string* last = nullptr;
        for (std::size_t e : g) {
            if (last != nullptr && *last == OL.Line(e)) continue;
            last = &OL.Line(e);
            if (r.Lines.size() < Limit)
                r.Lines.push_back(*last);
            else
                ++r.More;
        }
    }
    return r;
}

std::optional<TCompletion> EditAutoComplete(const TFinderListIndex& Items, std::string_view Text) {
    if (Text.empty()) return std::nullopt;
    const std::string t = LowerAZ(Text);
    // The first entry that starts with the text decides: either it is the
    // name itself (complete already) or it gives the rest.
    const TFinderListIndex::TColumn& names = Items.NamesAZ;
    for (std::size_t e = 0; e < Items.Size(); ++e) {
        if (names.Bytes[names.Starts[e]] != t[0]) continue;
        const std::string_view name = names.Entry(e);
        if (!name.starts_with(t)) continue;
        if (name.size() == t.size()) return std::nullopt;
        // The result line starts with the name as written.
        const std::string_view rest = std::string_view(Items.Line(e)).substr(t.size(), name.size() - t.size());
        TCompletion c;
        c.Text.reserve(Text.size() + rest.size());
        c.Text.append(Text).append(rest);
        c.SelStart = Characters(Text);
        c.SelLength = Characters(rest);
        return c;
    }
    return std::nullopt;
}

TStringList EinheitSuchen(const TFinderListIndex& ObjectList, std::string_view Horde) {
    const std::string h = LowerFull(Horde);
    for (std::size_t i = 0; i < ObjectList.Size(); ++i)
        if (ObjectList.NameFull(i) == h) return {ObjectList.Object(i)->Einheit};
    return {};
}

TStringList HordeSuchen(const TFinderListIndex& ObjectList, std::string_view Unit) {
    const std::string u = LowerFull(Unit);
    TStringList r;
    for (std::size_t i = 0; i < ObjectList.Size(); ++i) {
        const TObjecte* o = ObjectList.Object(i);
        if (o->Einheit.empty() ? u.empty() : LowerFull(o->Einheit) == u) r.push_back(o->Name);
    }
    return r;
}

std::string FactionLine(const TPlayerTemplate& P, int I) {
    std::string r = P.Name;
    r.append(" (").append(P.Lotr ? P.Lotr->Wert : std::string()).append(")\t");
    r.append(133, ' ');
    r.append(std::to_string(I));
    return r;
}

int FactionIndex(std::string_view Line) {
    const std::size_t tab = Line.find('\t');
    std::string_view rest = Trim(tab == std::string_view::npos ? Line : Line.substr(tab + 1));
    std::string_view digits = rest;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("\"" + std::string(rest) + "\" is not a valid integer value");
    return value;
}

TStringList Armeen(const TDatabase& Db) {
    TStringList r;
    for (std::size_t i = 0; i < Db.PlayerTemplate.size(); ++i)
        if (Db.PlayerTemplate[i]->PlayableSide) r.push_back(FactionLine(*Db.PlayerTemplate[i], int(i)));
    return r;
}

TStringList HeldenLines(const TPlayerTemplate& P) {
    TStringList r;
    r.reserve(P.BuildableHeroesMP.size());
    for (const TObjecte* hero : P.BuildableHeroesMP) r.push_back(ResultLine(*hero));
    return r;
}

TStringList Siedlungen(const TDatabase& Db, const std::string& Festung, const std::string& Vorposten,
                       const std::string& Siedlung) {
    const struct {
        const char* Key;
        const char* Shown;
        const std::string& Kind;
    } plots[] = {
        {"festungenbuildingfoundation", "FestungenBuildingFoundation", Festung},
        {"expansionplotflag", "ExpansionPlotFlag", Vorposten},
        {"wirtschaftplotflag", "WirtschaftPlotFlag", Siedlung},
    };
    TStringList r;
    for (const auto& p : plots) {
        const TObjecte* o = Suchen(p.Key, Db.ObjectList);
        if (o && o->Name == p.Key) r.push_back(std::string(p.Shown) + " " + p.Kind);
    }
    return r;
}

}  // namespace mr
