/*
 * Compares names by bytes, thins sorted text lists, keeps a history list and cuts texts at a
 * character. Sorting runs in two steps, SortNoCase and then DropEqualNeighbours, whose flag
 * decides between one entry per run and removal in pairs. The string_view overloads split the text
 * into lines and pass them on.
 */
#include "search/Names.h"

namespace mr {

int CompareNames(std::string_view a, std::string_view b) {
    // char_traits<char> compares as unsigned bytes, like memcmp.
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

// Keeps one entry of every run of exactly equal neighbours (Pairs false),
// or drops them pairwise so that an odd run leaves one (Pairs true).
void DropEqualNeighbours(TStringList& SL, bool Pairs) {
    // Only neighbours are compared, so callers sort first. With Pairs, the list a, a, b drops both
    // a, moves b to slot 0 and shrinks to size 1.
    std::size_t out = 0;
    for (std::size_t i = 0; i < SL.size();) {
        std::size_t e = i + 1;
        while (e < SL.size() && SL[e] == SL[i]) ++e;
        if (!Pairs || (e - i) % 2 == 1) {
            if (out != i) SL[out] = std::move(SL[i]);
            ++out;
        }
        i = e;
    }
    SL.resize(out);
}

}  // namespace

TStringList Sortieren(const TStringList& SL) {
    TStringList r = SL;
    SortNoCase(r);
    DropEqualNeighbours(r, false);
    return r;
}

TStringList Sortieren(std::string_view A) { return Sortieren(SplitTextLines(A)); }

TStringList Aussortieren(const TStringList& SL) {
    TStringList r = SL;
    ListAussortieren(r);
    return r;
}

TStringList Aussortieren(std::string_view A) { return Aussortieren(SplitTextLines(A)); }

void ListAussortieren(TStringList& SL) {
    SortNoCase(SL);
    DropEqualNeighbours(SL, true);
}

void Einfuegen(TStringList& SL, std::string_view S, int Index, int Max) {
    if (Index >= 0) {
        SL.insert(SL.begin(), std::string(S));
        // The insertion shifted the older entries by one, so the search starts at the entry that
        // stood at Index: b put into a, b, c with Index 0 gives b, a, b, c and then b, a, c.
        for (std::size_t i = std::size_t(Index) + 1; i < SL.size(); ++i) {
            if (SL[i] == S) {
                SL.erase(SL.begin() + std::ptrdiff_t(i));
                break;
            }
        }
    } else if (Index == -1) {
        if (std::find(SL.begin(), SL.end(), S) == SL.end()) SL.emplace_back(S);
    }
    if (Max >= 0 && SL.size() > std::size_t(Max)) SL.resize(std::size_t(Max));
}

TStringList& Klein(TStringList& SL) {
    for (auto& s : SL) LowerAZInPlace(s);
    return SL;
}

void Loeschen(std::string* P, char C) {
    // Searching from the end, a.b.c cut at the dot gives a.b.
    std::size_t p = P->rfind(C);
    if (p != std::string::npos) P->erase(p);
}

std::string Loeschen(std::string_view A, char B) {
    std::string r(A);
    Loeschen(&r, B);
    return r;
}

}  // namespace mr
