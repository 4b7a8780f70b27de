#pragma once
// The upgrade conditions of a behaviour, damage part, creation entry or button.

#include "model/Values.h"

namespace mr {

class TTriggers {
public:
    TStringList Required;       // upgrade names that trigger (lower case)
    TStringList ConflictsWith;  // upgrade names that block (lower case)
    bool RequiresAllTriggers = false;
    bool RequiresAllConflictingTriggers = false;

    // The conditions of a damage part: several required upgrades are needed
    // all unless its block says otherwise.
    static TTriggers RequiringAll() {
        TTriggers t;
        t.RequiresAllTriggers = true;
        return t;
    }

    void Change(bool a, bool b) {
        RequiresAllTriggers = a;
        RequiresAllConflictingTriggers = b;
    }
};

}  // namespace mr
