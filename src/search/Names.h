#pragma once
// Sorted name lists and the one name lookup of the database, plus the small
// text-list helpers the rest of the program shares.
//
// Object lists are std::vector<T*> of records with a public std::string
// Name; the lists do not own their records (the load's arena does), so
// removing an entry only drops the pointer.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Text.h"
#include "model/Values.h"
#include "model/Compat.h"

namespace mr {

// Ordinal comparison of two names (bytes, a prefix before the longer name):
// negative, zero or positive.
int CompareNames(std::string_view a, std::string_view b);

template <class T>
int CompareNames(const T* Item1, const T* Item2) {
    return CompareNames(std::string_view(Item1->Name), std::string_view(Item2->Name));
}

// Index of the record named A (ordinal, letter case counts) in a list in
// sorted form; 0, the placeholder, when there is none; -1 for an empty list.
template <class T>
int SuchenIndex(std::string_view A, const std::vector<T*>& OL) {
    if (OL.empty()) return -1;
    if (OL[0]->Name == A) return 0;
    // The names after the placeholder ascend in byte order, as CompareNames.
    const auto name = [](const T* t) { return std::string_view(t->Name); };
    const auto it = LowerBound(OL.begin() + 1, OL.end(), A, name);
    return it != OL.end() && name(*it) == A ? int(it - OL.begin()) : 0;
}

// The record named A, or the placeholder at index 0 when there is none.
// Every searched list holds its placeholder; an empty list gives nullptr.
template <class T>
T* Suchen(std::string_view A, const std::vector<T*>& OL) {
    int i = SuchenIndex(A, OL);
    return i < 0 ? nullptr : OL[std::size_t(i)];
}

// A record's name lowered for the sorted lists. Names that are texts of
// their own are lowered in place; string-table labels are views into the
// load's arena and were lowered when they were read.
inline void LowerName(std::string& Name) { LowerAZInPlace(Name); }
inline void LowerName(std::string_view) {}

// Brings OL into sorted form: names lowered (A to Z), ordinal order, one
// entry per name. Vorne keeps the first entry of equal names (by position
// before the sort), otherwise the last. Entries with an empty name stand
// for the placeholder: the first of them stays, at index 0.
template <class T>
void ObjectListSortieren(std::vector<T*>& OL, bool Vorne) {
    for (T* t : OL) LowerName(t->Name);
    std::stable_sort(OL.begin(), OL.end(), [](const T* a, const T* b) { return CompareNames(a, b) < 0; });
    std::size_t out = 0;
    for (std::size_t i = 0; i < OL.size();) {
        std::size_t e = i + 1;
        while (e < OL.size() && OL[e]->Name == OL[i]->Name) ++e;
        OL[out++] = (Vorne || OL[i]->Name.empty()) ? OL[i] : OL[e - 1];
        i = e;
    }
    OL.resize(out);
}

// Removes every pair of entries with equal names (exact): a name that
// occurs an odd number of times stays once, as its last occurrence, one
// that occurs an even number of times goes. The rest keep their order.
template <class T>
void ObjectListAussortieren(std::vector<T*>& OL) {
    std::unordered_map<std::string_view, std::size_t> total;
    for (const T* t : OL) ++total[t->Name];
    std::unordered_map<std::string_view, std::size_t> seen;
    std::size_t out = 0;
    for (std::size_t i = 0; i < OL.size(); ++i) {
        std::string_view n = OL[i]->Name;
        std::size_t k = ++seen[n];
        if (k == total[n] && k % 2 == 1) OL[out++] = OL[i];
    }
    OL.resize(out);
}

// Splits a text into lines at CR LF, LF or CR; a line break at the end
// makes no empty last line.
inline TStringList SplitTextLines(std::string_view A) { return SplitLines(A); }

// Sorted without regard to letter case, exact duplicates dropped.
TStringList Sortieren(std::string_view A);
TStringList Sortieren(const TStringList& SL);
// Sorted without regard to letter case, pairs of exactly equal entries
// removed (three equal leave one, four leave none).
TStringList Aussortieren(std::string_view A);
TStringList Aussortieren(const TStringList& SL);
// The same in place.
void ListAussortieren(TStringList& SL);

// History insert. Index >= 0: S goes first and its first older copy after
// position Index goes; Index -1: S is appended unless it is there already.
// Max >= 0: entries beyond Max are cut from the end.
void Einfuegen(TStringList& SL, std::string_view S, int Index, int Max);

// Lowers every entry (A to Z); returns SL.
TStringList& Klein(TStringList& SL);

// Cuts the text at the last C (C and what follows go); unchanged without C.
void Loeschen(std::string* P, char C);
std::string Loeschen(std::string_view A, char B);

}  // namespace mr
