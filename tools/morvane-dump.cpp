// morvane-dump MAIN.big [ENGLISH.big] [--object NAME]... [--lang en|de]
//
// Runs the program's load without a window ("Einstellungen" of the working
// folder, else the one beside the program, provide NuggetList.txt) and
// prints one line per database list and per category list: the list's name
// and its number of records, the database lists counted with their index-0
// placeholder, as they stand after the load. Then every load problem (its
// reason in English, or in German with "--lang de") and the three times of
// the load.
// "--object NAME" prints that object as the load left it: its fields, the
// records its names resolved to, its sets, modules and experience levels.

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ini/Analysieren.h"
#include "ini/CrossLink.h"
#include "model/Numbers.h"
#include "model/Records.h"
#include "model/Text.h"
#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "search/Names.h"
#include "state/Arguments.h"
#include "state/Console.h"
#include "state/ConsoleUi.h"
#include "view/LoadReport.h"
#include "state/Errors.h"

namespace {

using namespace mr;

// Everything printed, written to standard output once at the end and
// checked there: a full disk is a failure, not a cut listing.
std::ostringstream Out;

// Sizes go to the shared buffer Out, one "name number" pair per line. A database list that holds
// nothing but its index-0 placeholder prints 1, while an empty category list prints 0, so the two
// kinds of number are not directly comparable.
void Counts(const TDatabase& Db) {
    auto line = [](const char* name, std::size_t n) { Out << name << ' ' << n << '\n'; };
    line("GameDataList", Db.GameDataList.size());
    line("GameDataList2", Db.GameDataList2.size());
    line("ObjectList", Db.ObjectList.size());
    line("LotrList", Db.LotrList.size());
    line("LotrListD", Db.LotrListD.size());
    line("LotrListE", Db.LotrListE.size());
    line("WeaponList", Db.WeaponList.size());
    line("ArmorList", Db.ArmorList.size());
    line("ExperienceList", Db.ExperienceList.size());
    line("ExperienceLevelList", Db.ExperienceLevelList.size());
    line("ExperienceObjectList", Db.ExperienceObjectList.size());
    line("ModifierList", Db.ModifierList.size());
    line("CommandSet", Db.CommandSet.size());
    line("CommandButton", Db.CommandButton.size());
    line("SpecialPower", Db.SpecialPower.size());
    line("ObjectCreationList", Db.ObjectCreationList.size());
    line("Stances", Db.Stances.size());
    line("PlayerTemplate", Db.PlayerTemplate.size());
    line("UpgradeList", Db.UpgradeList.size());
    line("Eggs", Db.Eggs.size());
    line("Structure", Db.Structure.size());
    line("Einheiten", Db.Einheiten.size());
    line("Horden", Db.Horden.size());
    line("Helden", Db.Helden.size());
    line("Sonstiges", Db.Sonstiges.size());
    line("OhneEggs", Db.OhneEggs.size());
    line("Standard", Db.Standard.size());
}

// The value as held (a percentage read with "%" is a fraction), then the
// constants it was computed from.
std::string Num(const TDouble* d) {
    // d is read without a test, so it must point to a value; a field that can be absent needs its
    // own check before coming here.
    std::string s = SRunden(d->Wert, '.');
    // Each constant is put behind the number with one space, so a value computed from constants A
    // and B reads as the number, then "A B". A value without constants prints the bare number.
    for (const std::string& g : d->GameData) s += " " + g;
    return s;
}

// Joins with single spaces and no trailing one: {"A", "B"} gives "A B", an empty list gives "".
// The separator depends on the text so far and not on the position, so empty strings at the front
// add no space.
std::string Joined(const TStringList& l) {
    std::string s;
    for (const std::string& x : l) s += (s.empty() ? "" : " ") + x;
    return s;
}

// Every part starts with a space, so callers append the result directly and an upgrade without
// conditions adds nothing to its line. With Required {A, B}, RequiresAllTriggers set and
// ConflictsWith {C} the result is " needs [A B] all blocked by [C]". The all/any word is left out
// when nothing is required, as it would then qualify an empty list.
std::string Triggers(const TTriggers& t) {
    std::string s;
    if (!t.Required.empty()) s += " needs [" + Joined(t.Required) + "]" + (t.RequiresAllTriggers ? " all" : " any");
    if (!t.ConflictsWith.empty()) s += " blocked by [" + Joined(t.ConflictsWith) + "]";
    return s;
}

// "name -> resolved name" of a reference, "-" for the placeholder or none.
template <class T>
std::string Ref(std::string_view name, const T* record) {
    // The null test must come first, since the second test reads the record. The view points into
    // the record's own Name and is copied into the result before the function returns.
    const std::string_view r = record == nullptr      ? "(none)"
                               : record->Name.empty() ? "-"
                                                      : std::string_view(record->Name);
    // An empty name is written as two quotation marks, which keeps "no name given" apart from
    // "name given but not resolved": the first reads "" -> -, the second Foo -> -, when both end
    // at the placeholder.
    return std::string(name.empty() ? "\"\"" : name).append(" -> ").append(r);
}

// The quotation marks make an empty string visible as "", distinct from (none) for a missing
// record.
std::string Text(const TLotr* l) { return l == nullptr ? "(none)" : "\"" + std::string(l->Wert) + "\""; }

// Prints one weapon's figures and then its nuggets, each line led by indent so that the block sits
// under the caller's line. w must not be null: unlike Ref, this reads the record at once.
void Weapon(const char* indent, const TWeapon* w) {
    Out << indent << "range " << Num(w->Range) << ", delay " << Num(w->DelayBetweenShots) << ", firing "
        << Num(w->FiringDuration) << ", pre-attack " << Num(w->PreAttackDelay) << ", clip " << Num(w->ClipReloadTime)
        << ", hit " << Num(w->HitPercentage) << ", duration " << Num(w->Duration) << '\n';
    // The flag is mentioned only when it is off, so a nugget line without "no-damage-add" has
    // DamageAdd set.
    for (const TDamageNugget* n : w->DamageNugget)
        Out << indent << "DamageNugget " << n->DamageType << " damage " << Num(n->Damage) << " radius "
            << Num(n->Radius) << (n->DamageAdd ? "" : " no-damage-add") << Triggers(n->Triggers) << '\n';
    for (const TDOTNugget* n : w->DOTNugget)
        Out << indent << "DOTNugget " << n->DamageType << " damage " << Num(n->Damage) << " every "
            << Num(n->DamageInterval) << " for " << Num(n->DamageDuration) << Triggers(n->Triggers) << '\n';
}

// Looks the object up and writes it to Out, following the pointers the load resolved rather than
// searching again by name. It therefore needs a finished load, and Db must still own its records.
// Output goes from the object's own fields through sets and modules to command slots and levels.
void PrintObject(const TDatabase& Db, const std::string& wanted) {
    // The wanted name is lowercased before the search, so the case typed after --object does not
    // matter for A to Z; the name printed below is the record's own.
    const TObjecte* o = Suchen(LowerAZ(wanted), Db.ObjectList);
    // A miss is either null or the index-0 placeholder. Both are reported as a line in the
    // listing, and the run goes on with the next object and still ends with exit code 0.
    if (o == nullptr || o == Db.ObjectList[0]) {
        Out << "\nno object " << wanted << '\n';
        return;
    }
    Out << "\nObject " << o->Name << '\n';
    Out << "  DisplayName " << o->DisplayName << " = " << Text(o->Lotr1) << '\n';
    Out << "  Description " << o->Description << " = " << Text(o->Lotr2) << '\n';
    // The key is worked out here from the object and GameDataList2, so it shows what the
    // categories are decided by next to the KindOf text as it is held.
    Out << "  KindOf " << o->KindOf << " (categories by: " << CategoryKey(*o, Db.GameDataList2) << ")\n";
    if (!o->ChildObject.empty()) Out << "  ChildObject of " << o->ChildObject << '\n';
    // Only values that differ from their Anfangswert are printed. A value the data sets to exactly
    // that number is therefore not listed, and a missing line does not prove that the data leaves
    // the field out.
    for (const TDouble* d : {o->BuildCost, o->BuildTime, o->CP, o->Health, o->Anzahl, o->MinLifetime, o->MaxLifetime,
                             o->BountyValue, o->FrontAngle, o->FlankedDelay, o->ShroudClearingRange, o->VisionRange,
                             o->MinCrushVelocityPercent, o->CrushDecelerationPercent})
        if (d->Wert != d->Anfangswert) Out << "  " << d->Wort << " " << Num(d) << '\n';
    if (!o->Einheit.empty()) Out << "  Einheit " << o->Einheit << '\n';
    // From here on the references are printed even when nothing is named, so an object without a
    // command set still shows a line such as "" -> -.
    Out << "  CommandSet " << Ref(o->CommandSetName, o->CommandSet) << '\n';
    Out << "  Stances " << Ref(o->StancesName, o->Stances) << '\n';
    Out << "  CrushWeapon " << Ref(o->CrushWeaponName, o->CrushWeapon) << '\n';
    Out << "  CrushRevengeWeapon " << Ref(o->CrushRevengeWeaponName, o->CrushRevengeWeapon) << '\n';
    Out << "  DeathOCL " << Ref(o->DeathOCLName, o->DeathOCL) << '\n';
    Out << "  AlternateFormation " << Ref(o->AlternateFormation, o->AlternateFormationObject) << '\n';
    Out << "  FormationModifier " << Ref(o->FormationModifierName, o->FormationModifierList) << '\n';
    if (!o->Upgrades.empty()) Out << "  Upgrades " << Joined(o->Upgrades) << '\n';

    // The conditions stand in brackets, so a set without conditions shows as [] and can be told
    // from the others.
    for (const TArmorSet* s : o->ArmorSet) {
        Out << "  ArmorSet [" << Joined(s->Conditions) << "] " << Ref(s->Name, s->Armor) << '\n';
        // Wert is held as a fraction and printed as a percentage: 0.25 appears as 25%. The lines
        // are read through the resolved armor, so s->Armor must point to a record, if only the
        // placeholder.
        for (const TArmorZeile* z : s->Armor->ArmorZeilenList)
            Out << "    " << z->Anfang << z->DamageType << ' ' << SRunden(z->Wert * 100, '.') << "%\n";
    }
    for (const TWeaponSet* s : o->WeaponSet) {
        Out << "  WeaponSet [" << Joined(s->Conditions) << "]\n";
        // Each position prints its reference first and the figures of the resolved weapon below
        // it. Two positions that share a weapon record print the same block twice.
        for (const TWeaponPositionList* p : s->WeaponList) {
            Out << "    " << p->Position << ' ' << Ref(p->WeaponName, p->Weapon) << '\n';
            Weapon("      ", p->Weapon);
        }
    }
    // The loops from here to the income lines print one line per module, in the order the lists
    // hold them. A kind of module the object lacks leaves no line at all.
    for (const TLocomotorSet* s : o->LocomotorSet)
        Out << "  LocomotorSet " << s->Locomotor << " [" << Joined(s->Conditions) << "] speed " << Num(s->Speed)
            << '\n';
    for (const TArmorUpgrade* m : o->ArmorUpgrade)
        Out << "  ArmorUpgrade " << m->Conditions << Triggers(m->Triggers) << '\n';
    for (const TWeaponUpgrade* m : o->WeaponUpgrade)
        Out << "  WeaponUpgrade " << m->Conditions << Triggers(m->Triggers) << '\n';
    for (const TLocomotorSetUpgrade* m : o->LocomotorSetUpgrade)
        Out << "  LocomotorSetUpgrade " << m->Conditions << Triggers(m->Triggers) << '\n';
    for (const TAttributeModifier* m : o->AttributeModifier)
        Out << "  AttributeModifierUpgrade " << Ref(m->BonusName, m->ModifierList) << Triggers(m->Triggers) << '\n';
    for (const TAttributeModifierAuraUpdate* m : o->AttributeModifierAuraUpdate)
        Out << "  AttributeModifierAuraUpdate " << Ref(m->BonusName, m->ModifierList) << " range " << Num(m->Range)
            << '\n';
    for (const TUnpauseSpecialPowerUpgrade* m : o->UnpauseSpecialPowerUpgrade)
        Out << "  UnpauseSpecialPowerUpgrade " << Ref(m->SpecialPowerTemplate, m->SpecialPower) << Triggers(m->Triggers)
            << '\n';
    // The reload time comes from the resolved special power, not from the module, so modules that
    // point to the same power show the same reload. The pointer is followed directly and must not
    // be null here.
    for (const TSpecialPowerModule* m : o->SpecialPowerModule)
        Out << "  SpecialPowerModule " << Ref(m->SpecialPowerTemplate, m->SpecialPower) << " reload "
            << Num(m->SpecialPower->ReloadTime) << ", modifier " << Ref(m->AttributeModifier, m->ModifierList) << '\n';
    for (const TWeaponFireSpecialAbilityUpdate* m : o->WeaponFireSpecialAbilityUpdate)
        Out << "  WeaponFireSpecialAbilityUpdate " << Ref(m->SpecialPowerTemplate, m->SpecialPower) << ", weapon "
            << Ref(m->SpecialWeapon, m->Weapon) << '\n';
    for (const TOCLSpecialPower* m : o->OCLSpecialPower)
        Out << "  OCLSpecialPower " << Ref(m->SpecialPowerTemplate, m->SpecialPower) << ", OCL "
            << Ref(m->OCL, m->ObjectCreationList) << '\n';
    for (const THeroModeSpecialAbilityUpdate* m : o->HeroModeSpecialAbilityUpdate)
        Out << "  HeroModeSpecialAbilityUpdate " << Ref(m->SpecialPowerTemplate, m->SpecialPower) << ", modifier "
            << Ref(m->HeroAttributeModifier, m->ModifierList) << '\n';
    for (const TToggleMountedSpecialAbilityUpdate* m : o->ToggleMountedSpecialAbilityUpdate)
        Out << "  ToggleMountedSpecialAbilityUpdate " << Ref(m->SpecialPowerTemplate, m->SpecialPower) << ", mounted "
            << Ref(m->MountedTemplateName, m->MountedTemplate) << '\n';
    for (const TWeaponModeSpecialPowerUpdate* m : o->WeaponModeSpecialPowerUpdate)
        Out << "  WeaponModeSpecialPowerUpdate " << Ref(m->SpecialPowerTemplate, m->SpecialPower) << ", modifier "
            << Ref(m->AttributeModifier, m->ModifierList) << ", slot " << m->LockWeaponSlot << '\n';
    for (const TCommandSetUpgrade* m : o->CommandSetUpgrade)
        Out << "  CommandSetUpgrade " << Ref(m->CommandSetName, m->CommandSet) << Triggers(m->Triggers) << '\n';
    // One module carries two command sets, and both are printed on its line, each name with the
    // record it was resolved to.
    for (const TMonitorConditionUpdate* m : o->MonitorConditionUpdate)
        Out << "  MonitorConditionUpdate " << Ref(m->ModelConditionCommandSet, m->CommandSet1) << ", "
            << Ref(m->WeaponToggleCommandSet, m->CommandSet2) << '\n';
    for (const TMoneyproduction* m : o->MoneyProduction)
        Out << "  Income " << Num(m->DepositAmount) << " every " << Num(m->DepositTiming) << ", max "
            << Num(m->MaxIncome) << " every " << Num(m->IncomeInterval) << '\n';

    // Slots are counted from 1 and the loop stops before SlotCount, so index 0 of the arrays is
    // not printed and the number shown is the array index itself.
    for (int k = 1; k < TCommandSet::SlotCount; ++k) {
        const TCommandButton* b = o->CommandSet->CommandButton[std::size_t(k)];
        // A slot is left out only if it holds the placeholder button and also has no name. A slot
        // that names a button the load could not find keeps its line, which is how a misspelled
        // button name becomes visible.
        if (b == Db.CommandButton[0] && o->CommandSet->CommandButtonName[std::size_t(k)].empty()) continue;
        Out << "  Slot " << k << ' ' << Ref(o->CommandSet->CommandButtonName[std::size_t(k)], b) << ' ' << b->Command;
        // A button can have several labels; they follow one another on the slot's line, and a null
        // label shows as (none).
        for (const TLotr* l : b->TextLabel) Out << ' ' << Text(l);
        // Power, upgrade and object are printed only when the button names one, so a plain
        // button's line ends after its labels.
        if (!b->SpecialPowerName.empty()) Out << ", power " << Ref(b->SpecialPowerName, b->SpecialPower);
        if (!b->UpgradeName.empty())
            Out << ", upgrade " << Ref(b->UpgradeName, b->Upgrade) << ' ' << Text(b->Upgrade->Lotr);
        if (!b->ObjectName.empty()) Out << ", object " << Ref(b->ObjectName, b->Objecte);
        Out << '\n';
    }
    for (const TExperienceLevel* l : o->ExperienceLevel) {
        // Every modifier list the level switches on.
        std::string lists;
        // Modifiers holds the names and MModifiers the records at the same index. Stopping at the
        // shorter of the two keeps both accesses in range. Names {A, B} that resolve to themselves
        // give "A -> A, B -> B".
        for (std::size_t k = 0; k < l->Modifiers.size() && k < l->MModifiers.size(); ++k)
            lists += (k == 0 ? "" : ", ") + Ref(l->Modifiers[k], l->MModifiers[k]);
        // A level without a list of names falls back to its single Modifier, so the line has a
        // modifier entry in that case too.
        if (l->Modifiers.empty()) lists = Ref(l->Modifier, l->MModifier);
        Out << "  ExperienceLevel " << l->Name << " rank " << Num(l->Rank) << ", modifier " << lists
            << (l->Upgrade.empty() ? "" : ", upgrades " + Joined(l->Upgrade)) << '\n';
    }
}

// The database of the run, left to the system at the end (volatile: the
// store must stay, for the leak check to find the database reachable).
const TDatabase* volatile KeptDatabase = nullptr;

// The duration is first cut to whole microseconds, then divided as a floating-point number, which
// keeps the fraction: 1,234 microseconds become 1.234 ms. Dividing whole milliseconds would lose
// what the one printed decimal shows.
double Ms(std::chrono::system_clock::duration d) {
    return double(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    // Kept for the whole run: the parser reads the options from it, and args[0] later leads to the
    // root folder.
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    CLI::App app{"", "morvane-dump"};
    cli::Describe(app,
                  "Loads the archives without a window and prints the size of every list, the load's "
                  "problems and times, and the objects asked for as the load left them.");
    std::string main, english;
    std::vector<std::string> objects;
    app.add_option("MAIN.big", main, "The modification's main archive")->required();
    app.add_option("ENGLISH.big", english, "The archive with the English string table");
    std::string over;
    app.add_option("--over", over,
                   "A working folder of INI files over the main archive: its files replace the archive's entries of "
                   "the same name and add new ones");
    // Each --object takes exactly one value. Otherwise an option that fills a vector would also
    // swallow the words after it, and in "--object A ENGLISH.big" the archive would be read as a
    // second object.
    app.add_option("--object", objects, "Print this object (by object name); may be given again")
        ->allow_extra_args(false);
    std::string lang = "en";
    app.add_option("--lang", lang, "Language of the load problems' reasons: en (the default) or de")
        ->check(CLI::IsMember({"de", "en"}));
    // A negative result means go on; zero or more is the exit code. Zero must end the run as well,
    // hence the test for >= 0.
    if (const int rc = cli::Parse(app, args); rc >= 0) return rc;
    // The optional paths go into the check even when they were not given, as empty strings.
    if (const int rc = cli::CheckArchives("morvane-dump", {main, english, over}); rc >= 0) return rc;
    try {
        TConsoleUi ui(&std::cerr);
        TSprache ss;
        // The load runs in German whatever --lang says; that option only selects the texts for the
        // problem reasons below.
        ss.Deutsch();
        TLoadRequest request{main, english, ToolRoot(args[0]), '.', over};
        // For English the texts stay default-constructed and ReasonText gets them like that; only
        // "de" reads them from the folder, which lies under the root already set in request.
        const TWindowTexts texts = lang == "de"
                                       ? LoadWindowTexts(request.Root / "Einstellungen" / "Beschreibung" / "Deutsch")
                                       : TWindowTexts{};
        TLoadResult r = Analysieren(request, ss, ui);
        Counts(*r.Db);
        // The line appears only with --over, so a reader of the listing must not count on a fixed
        // number of lines before "Problems".
        if (!over.empty()) Out << "FromFolder " << r.FolderEntries << '\n';
        Out << "Problems " << r.Problems.Items.size() << '\n';
        for (const TLoadProblem& p : r.Problems.Items)
            Out << "  " << p.Entry << ':' << p.Line << ": " << p.Text << " - " << ReasonText(texts, p.Reason) << '\n';
        // NOW3 lies between the other two despite its number: it ends the archives step and starts
        // the resolution. With NOW1 at 0, NOW3 at 30 and NOW2 at 100 ms the lines read 100.0, 30.0
        // and 70.0, so the last two add up to the first, apart from rounding.
        char times[160];
        std::snprintf(times, sizeof times, "Load %.1f ms\nArchives %.1f ms\nResolution %.1f ms\n",
                      Ms(r.Times.NOW2 - r.Times.NOW1), Ms(r.Times.NOW3 - r.Times.NOW1),
                      Ms(r.Times.NOW2 - r.Times.NOW3));
        Out << times;
        // Must come before the release below, which leaves r.Db empty. A name given twice is
        // printed twice.
        for (const std::string& n : objects) PrintObject(*r.Db, n);
        // The process ends here and the system takes the memory back at once:
        // destroying a large database record by record would only cost time.
        // Kept through a global pointer, it stays reachable, so the leak
        // check of the sanitizer build does not count it as lost.
        KeptDatabase = r.Db.release();
        // The only write to standard output. An exception before this point leaves standard output
        // without a partial listing, and one thrown by the write itself is still caught below and
        // gives exit code 1.
        cli::WriteStandardOutput(Out.str());
    } catch (const TCloseWindow&) {
        return cli::UsageError;  // the message is out already
    } catch (const std::exception& e) {
        std::cerr << "morvane-dump: " << e.what() << '\n';
        return 1;
    }
    // Load problems and objects that were not found do not change the exit code; scripts have to
    // read them from the listing.
    return 0;
}
