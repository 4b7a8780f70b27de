#pragma once
// Shorthands for creating a record's tracked values in the arena of its
// load. Values read from a line "Keyword = value" carry "=" as separator.

#include <type_traits>
#include <utility>

#include "model/Arena.h"
#include "model/Values.h"

namespace mr {

// Any number (may be negative, decimals allowed).
inline TDouble* NewPlain(TArena& arena, TKeyword wort, double start, char vorzeichen = '=') {
    return arena.Neu<TDouble>(TDouble::Create(vorzeichen, wort, start));
}
// A whole, non-negative number (cost, time, counts).
inline TDouble* NewInt(TArena& arena, TKeyword wort, double start, char vorzeichen = '=') {
    return arena.Neu<TDouble>(TDouble::CreateInt(vorzeichen, wort, start));
}
// A percentage, held as a fraction (25% is 0.25).
inline TDouble* NewProzent(TArena& arena, TKeyword wort, double start, char vorzeichen = '=') {
    return arena.Neu<TDouble>(TDouble::CreateProzent(vorzeichen, wort, start));
}

// The same for the default member initialiser of a record's field: the
// value is made in the arena of the record being made (TMaking), so that
// the field, its keyword and its start value are written once, together:
//     TDouble* Range = NewPlain("AttackRange", 0);
inline TDouble* NewPlain(TKeyword wort, double start, char vorzeichen = '=') {
    return NewPlain(TMaking::Now().Arena, wort, start, vorzeichen);
}
inline TDouble* NewInt(TKeyword wort, double start, char vorzeichen = '=') {
    return NewInt(TMaking::Now().Arena, wort, start, vorzeichen);
}
inline TDouble* NewProzent(TKeyword wort, double start, char vorzeichen = '=') {
    return NewProzent(TMaking::Now().Arena, wort, start, vorzeichen);
}

// A record of its own for the default member initialiser of a field: made
// in the arena of the record being made; a kind that makes values or
// records of its own is handed that arena first.
template <class T, class... Args>
T* NewRecord(Args&&... args) {
    TArena& arena = TMaking::Now().Arena;
    if constexpr (std::is_constructible_v<T, TArena&, Args...>)
        return arena.Neu<T>(arena, std::forward<Args>(args)...);
    else
        return arena.Neu<T>(std::forward<Args>(args)...);
}

// A start value that the records of a load share until a line of their own
// sets it: marked (TDouble::Geteilt), so that such a line first gives the
// record a copy of its own through OwnValue.
inline TDouble* SharedStart(TDouble* start) {
    start->Geteilt = true;
    return start;
}

// The value of a record, to be written: a shared start value is copied first.
inline TDouble& OwnValue(TArena& arena, TDouble*& value) {
    if (value->Geteilt) {
        value = arena.Neu<TDouble>(*value);
        value->Geteilt = false;
    }
    return *value;
}

// For a field of a record kind R whose records of the database start on
// the load's placeholder of their kind (TMaking::Blank): the placeholder's
// record, or else one of its own, made by `fresh` (by default a new record
// of the field's kind).
template <class R, class T, class F>
T* StartRecord(T* R::*self, F fresh) {
    if (const R* blank = TMaking::Now().Blank<R>()) return blank->*self;
    return fresh();
}
template <class R, class T>
T* StartRecord(T* R::*self) {
    return StartRecord(self, [] { return NewRecord<T>(); });
}

}  // namespace mr
