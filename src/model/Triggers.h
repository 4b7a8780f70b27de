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

    void Change(bool a, bool b) {
        RequiresAllTriggers = a;
        RequiresAllConflictingTriggers = b;
    }
};

}  // namespace mr
