#pragma once
// The interface texts that the code builds (messages, report labels, a few
// captions and hints), in German or English. One instance, SS, lives in the
// program state; it is empty until a language is applied. The reasons of a
// missing figure come from the language's "Vergleich.txt" (state/TextTable.h):
// as shipped, then, through Apply, as the user's folder has them.

#include <string>
#include <vector>

#include "state/TextTable.h"

namespace mr {

class TSprache {
public:
    void Deutsch();
    void Englisch();
    // Every text, in the order of the fields.
    std::vector<const std::string*> All() const;
    // The texts of "Vergleich.txt" that this holds, where `texts` has them.
    void Apply(const TTextTable& texts);

    // Report and display labels.
    std::string Fuer, Von, Bis;
    std::string Anzahl, Baukosten, Bauzeit, CP, Leben, Armor, MaxArmor, MaxArmor2;
    std::string Geschwindigkeit, Schadensart, Schaden, Radius, DOT, SchadenProIntervall, IntervallDauer, Dauer;
    std::string GesamtSchaden, AngriffsDauer, AngriffsReichweite, UeberreitSchaden, AntiUeberreitSchaden;
    std::string RohstoffProduktion, RohstoffIntervall, Ruestung, ArmorSetAenderung;
    // A weapon slot's heading and why a figure of the roster or matchup is
    // missing: no weapon in any slot; a weapon the data lacks ({0} its slot,
    // {1} its name); damage the program does not read ({0} the weapon, {1}
    // its nuggets).
    std::string Waffe, KeineWaffe, WaffeFehlt, NichtBerechnet;
    // Ability pane.
    std::string Aufladezeit, Benoetigte, UpgradeKosten, UpgradeZeit, KeinEffekt;
    std::string NameBeschreibung, Boni, AusgewaehlteUpgrades, AusgewaehlteFaehigkeiten, FaehigkeitBoniVerstaerkt;
    // Load, listings, settings, help.
    std::string DateiNichtLaden, Geladen;
    std::string FestungsBauplatz, VorpostenBauplatz, SiedlungsBauplatz, KeinBauplatz;
    std::string ObjectnameHorde, ObjectnameEinheit;
    std::string Datei, Datei2, Hilfe;
    // Hints and captions of the window.
    std::string HintHorde, HintEinheit, Label1, Label2;
    std::string Hinweis, Hinweis1, Hinweis2, Hinweis3;
    std::string StringsSpeichern;
    std::string Label8, Label9, Label10, Label11, Label12;
};

}  // namespace mr
