#pragma once
// The parsers of the command and faction files: command sets, command
// buttons, special powers, upgrades, object creation lists and player
// templates.
//
// Each method reads the entry that C.L has open to its end and appends
// records that hold names only; the cross-linking resolves them later. One
// object serves a whole load: the block flags below keep their state from
// one file of a kind to the next and start cleared.

#include <string>

#include "ini/LoadContext.h"

namespace mr {

class TCommandParsers {
public:
    void CommandSet(TLoadContext& C);          // "data\ini\commandset.ini"
    void CommandButton(TLoadContext& C);       // "data\ini\commandbutton.ini"
    void SpecialPower(TLoadContext& C);        // "data\ini\specialpower.ini"
    void Upgrade(TLoadContext& C);             // "data\ini\upgrade.ini"
    void ObjectCreationList(TLoadContext& C);  // "data\ini\objectcreationlist.ini"
    void PlayerTemplate(TLoadContext& C);      // "data\ini\playertemplate.ini"

    bool CSet = false;
    bool CButton = false;
    bool BoolSpecialPower = false;
    bool BoolUpgrade = false;
    bool BoolObjectCreationList = false;
    bool BoolCreateObject = false;  // inside a CreateObject block of a creation list
    bool BoolPlayerTemplate = false;

private:
    std::string Line;  // a command set line without its blanks
};

}  // namespace mr
