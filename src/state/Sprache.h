#pragma once
// The interface texts that the code builds (messages, report labels, a few
// captions and hints), in German or English. One instance, SS, lives in the
// program state; it is empty until a language is applied.

#include <string>
#include <vector>

namespace mr {

class TSprache {
public:
    void Deutsch();
    void Englisch();
    // Every text, in the order of the fields.
    std::vector<const std::string*> All() const;

    // Report and display labels.
    std::string Fuer, Von, Bis;
    std::string Anzahl, Baukosten, Bauzeit, CP, Leben, Armor, MaxArmor, MaxArmor2;
    std::string Geschwindigkeit, Schadensart, Schaden, Radius, DOT, SchadenProIntervall, IntervallDauer, Dauer;
    std::string GesamtSchaden, AngriffsDauer, AngriffsReichweite, UeberreitSchaden, AntiUeberreitSchaden;
    std::string RohstoffProduktion, RohstoffIntervall, Ruestung, ArmorSetAenderung;
    // A weapon slot's heading and why a figure of the roster or matchup is missing.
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
