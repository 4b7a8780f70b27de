#include "ini/CommandParsers.h"

#include <string>
#include <string_view>

#include "ini/LineReaders.h"
#include "model/Records.h"
#include "model/Text.h"

namespace mr {

namespace {

using sv = std::string_view;

// Tells a header from a field that begins with the same word: "Upgrade X" opens an upgrade, while
// "UpgradeType = X" inside it must not start another one.
bool HasEq(sv s) { return s.find('=') != sv::npos; }

// The slot number of a command set line, or -1 when the key names no slot
// of the record (empty, or above the last slot).
int SlotNumber(sv key) {
    if (key.empty()) return -1;
    // The caller has checked that the key is an integer, so the characters are taken as digits:
    // "12" gives 1, then 1 * 10 + 2 = 12.
    int n = 0;
    for (char c : key) {
        n = n * 10 + (c - '0');
        // Tested after each digit instead of once at the end, so a very long number returns before
        // n can overflow.
        if (n >= TCommandSet::SlotCount) return -1;
    }
    return n;
}

}  // namespace

void TCommandParsers::CommandSet(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        if (const auto name = AfterKeyword(a, "CommandSet"); name && !HasEq(a)) {
            // Every slot starts on the placeholder button.
            TCommandSet* s = C.Neu<TCommandSet>(Db.CommandButton[0]);
            s->Name = RemoveBlanks(*name);
            Db.CommandSet.push_back(s);
            CSet = true;
        }
        if (a == "End" && CSet) CSet = false;
        if (!CSet || Db.CommandSet.size() < 2 || !HasEq(a)) continue;

        // "3 = Button_Name": the button of slot 3; a later line for the same
        // slot replaces it. The line's blanks are dropped in a buffer that
        // keeps its room from line to line.
        RemoveBlanksInto(a, Line);
        const std::string& line = Line;
        const auto eq = line.find('=');
        const sv key = sv(line).substr(0, eq);
        if (!IsStrAInteger(key)) continue;
        const int slot = SlotNumber(key);
        if (slot < 0) {
            C.Problems.Add(
                {TReasonKind::SlotNotASlot, {std::string(key), std::to_string(TCommandSet::SlotCount - 1)}, {}});
            continue;
        }
        Line.erase(0, eq + 1);
        LowerAZInPlace(Line);
        Db.CommandSet.back()->CommandButtonName[std::size_t(slot)] = C.Arena.Keep(Line);
    }
}

void TCommandParsers::CommandButton(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        if (const auto name = AfterKeyword(a, "CommandButton"); name && !HasEq(a)) {
            TCommandButton* b = C.Neu<TCommandButton>(C.Arena, *Db.CommandButton[0]);
            b->Name = LowerAZ(RemoveBlanks(*name));
            Db.CommandButton.push_back(b);
            CButton = true;
        }
        if (a == "End" && CButton) CButton = false;
        if (!CButton || Db.CommandButton.size() < 2) continue;

        TCommandButton* b = Db.CommandButton.back();
        const sv a0 = L.A0;
        ReadWords(a0, "TextLabel", b->TextLabelName);
        ReadWords(a0, "DescriptLabel", b->DescriptLabelName);
        Zeile2(a0, "FlagsUsedForToggle", &b->FlagsUsedForToggle);
        Zeile2(a0, "SpecialPower", &b->SpecialPowerName);
        Zeile2N(a0, "Command", &b->Command);
        Zeile2(a0, "WeaponSlot", &b->WeaponSlot);
        Zeile2(a0, "Object", &b->ObjectName);
        Zeile2(a0, "Upgrade", &b->UpgradeName);
        Zeile4(a0, "InPalantir", &b->InPalantir);
        Zeile4(a0, "Radial", &b->Radial);
        // "Upgrade" names what the button buys, so it is no condition here.
        Trigger2(a0, b->Triggers);
    }
}

void TCommandParsers::SpecialPower(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        if (const auto name = AfterKeyword(a, "SpecialPower"); name && !HasEq(a)) {
            TSpecialPower* p = C.Neu<TSpecialPower>(C.Arena);
            p->Name = RemoveBlanks(*name);
            Db.SpecialPower.push_back(p);
            BoolSpecialPower = true;
        }
        if (a == "End" && BoolSpecialPower) BoolSpecialPower = false;
        if (!BoolSpecialPower || Db.SpecialPower.size() < 2) continue;
        Zeile1(L.A0, *Db.SpecialPower.back()->ReloadTime, C.K);
    }
}

void TCommandParsers::Upgrade(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        const sv a0 = L.A0;
        if (a.starts_with("Upgrade") && !HasEq(a)) {
            // Its string-table entry starts on the placeholder's until the cross-linking.
            TUpgrade* u = C.Neu<TUpgrade>(C.Arena, *Db.UpgradeList[0]);
            // Without a blank after "Upgrade" the name stays empty.
            Zeile2A(a0, "Upgrade", &u->Name);
            Db.UpgradeList.push_back(u);
            BoolUpgrade = true;
        }
        if (a == "End" && BoolUpgrade) BoolUpgrade = false;
        if (!BoolUpgrade || Db.UpgradeList.size() < 2) continue;

        TUpgrade* u = Db.UpgradeList.back();
        Zeile1(a0, *u->BuildCost, C.K);
        Zeile1(a0, *u->BuildTime, C.K);
        Zeile2N(a0, "UpgradeType", &u->UpgradeType);
        Zeile2(a0, "DisplayName", &u->DisplayName);
    }
}

void TCommandParsers::ObjectCreationList(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        const sv a0 = L.A0;
        if (a.starts_with("ObjectCreationList ") && !HasEq(a)) {
            TObjectCreationList* o = C.Neu<TObjectCreationList>();
            Zeile2A(a0, "ObjectCreationList", &o->Name);
            Db.ObjectCreationList.push_back(o);
            BoolObjectCreationList = true;
        }
        // Only CreateObject blocks are known: the "End" of any other block
        // closes the whole list.
        if (a0 == "End" && BoolObjectCreationList && !BoolCreateObject) BoolObjectCreationList = false;
        if (!BoolObjectCreationList || Db.ObjectCreationList.size() < 2) continue;

        TObjectCreationList* o = Db.ObjectCreationList.back();
        if (a0 == "CreateObject") {
            BoolCreateObject = true;
            o->CreateObject.push_back(C.Neu<TCreateObject>(C.Arena, C.Blank.Object));
        }
        if (a0 == "End" && BoolCreateObject) BoolCreateObject = false;
        // A CreateObject block left open in a list before has no entry in
        // this list to fill.
        if (!BoolCreateObject || o->CreateObject.empty()) continue;
        TCreateObject* e = o->CreateObject.back();
        Zeile1(a0, *e->Count, C.K);
        Zeile2(a0, "ObjectNames", &e->ObjectNames);
        Trigger(a0, e->Triggers);
    }
}

void TCommandParsers::PlayerTemplate(TLoadContext& C) {
    TLineStream& L = *C.L;
    TDatabase& Db = C.Db;
    while (L.Next()) {
        const sv a = L.A;
        const sv a0 = L.A0;
        if (a.starts_with("PlayerTemplate ") && !HasEq(a)) {
            TPlayerTemplate* p = C.Neu<TPlayerTemplate>(C.Arena, *Db.PlayerTemplate[0]);
            Zeile2A(a0, "PlayerTemplate", &p->Name);
            Db.PlayerTemplate.push_back(p);
            BoolPlayerTemplate = true;
        }
        if (a0 == "End" && BoolPlayerTemplate) BoolPlayerTemplate = false;
        if (!BoolPlayerTemplate || Db.PlayerTemplate.size() < 2) continue;

        TPlayerTemplate* p = Db.PlayerTemplate.back();
        Zeile1(a0, *p->StartMoney, C.K);
        Zeile2(a0, "Side", &p->Side);
        Zeile2K(a0, "DisplayName", &p->DisplayName);
        Zeile2(a0, "SpellBookMp", &p->SpellBookMPName);
        ReadWords(a0, "BuildableHeroesMP", p->BuildableHeroesMPList);
        ReadWords(a0, "BuildableRingHeroesMP", p->BuildableRingHeroesMPList);
        ReadWords(a0, "InitialUpgrades", p->InitialUpgrades);
        Zeile4(a0, "PlayableSide", &p->PlayableSide);
        // "StartingBuilding", "StartingUnit0", "StartingUnit1", ...: each key
        // names one object the faction's players begin with.
        if (a0.starts_with("StartingBuilding") || a0.starts_with("StartingUnit")) {
            std::string name;
            Zeile2C(a0, a0.substr(0, a0.find_first_of(" =")), &name);
            if (!name.empty()) p->StartingObjectNames.push_back(std::move(name));
        }
    }
}

}  // namespace mr
