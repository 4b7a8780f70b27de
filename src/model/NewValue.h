#pragma once
// Shorthands for creating a record's tracked values in the arena of its
// load. Values read from a line "Keyword = value" carry "=" as separator.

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

}  // namespace mr
