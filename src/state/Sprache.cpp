/*
 * Holds the interface texts in German and English and switches a TSprache object between them.
 * Deutsch and Englisch assign the same set of fields, so a switch leaves none of those in the
 * former language, and then hand a shipped text table to Apply, which fills the three notes about
 * weapons and values. All gives read access to the whole set. A new text therefore needs a value
 * in both language methods, or a key in Apply and both tables, and an entry in All.
 */
#include "state/Sprache.h"

#include "state/Errors.h"

#include <filesystem>
#include <string>

namespace mr {

namespace {
// Paths in messages are written as the system writes them.
const std::string Separator(1, char(std::filesystem::path::preferred_separator));
}  // namespace

void TSprache::Deutsch() {
    Fuer = "für";
    Von = "von";
    Bis = "bis";
    Anzahl = "Anzahl";
    Baukosten = "Baukosten";
    // The tab at the end is part of the label and moves what follows to the next tab stop. Which
    // labels carry one differs by language: Bauzeit and Leben here, Geschwindigkeit in English.
    Bauzeit = "Bauzeit\t";
    CP = "CP";
    Leben = "Leben\t";
    Armor = "Armor";
    // The two parts enclose a value, and the blanks around it belong to them: this one ends with a
    // blank and MaxArmor2 begins with one. A translation must keep both.
    MaxArmor = "Der maximale AttributeModifierArmorMaxBonus von ";
    MaxArmor2 = " wurde erreicht";
    Geschwindigkeit = "Geschwindigkeit";
    Schadensart = "Schadensart";
    Schaden = "Schaden";
    Radius = "Radius";
    DOT = "DOT - Damage over Time:";
    SchadenProIntervall = "Schaden pro Intervall";
    IntervallDauer = "Intervalldauer";
    Dauer = "Dauer";
    GesamtSchaden = "Gesamtschaden";
    AngriffsDauer = "Angriffsdauer";
    AngriffsReichweite = "Angriffsreichweite";
    UeberreitSchaden = "Überreitschaden";
    AntiUeberreitSchaden = "Antiüberreitschaden";
    RohstoffProduktion = "Rohstoffproduktion ";
    RohstoffIntervall = "RohstoffIntervall";
    Ruestung = "Rüstung";
    ArmorSetAenderung = "ArmorSetÄnderung";
    Waffe = "Waffe";
    // This label brings its own colon and blank, as do UpgradeKosten and UpgradeZeit; labels such
    // as Baukosten have neither.
    Aufladezeit = "Aufladezeit: ";
    Benoetigte = "Benötigte";
    UpgradeKosten = "Upgradekosten: ";
    UpgradeZeit = "Upgradezeit: ";
    KeinEffekt = "Es konnte kein Effekt gefunden werden.";
    NameBeschreibung = "Name, Beschreibungen:";
    Boni = "Boni ";
    // The leading blank lets this follow another word directly.
    AusgewaehlteUpgrades = " ausgewählte Upgrades:";
    AusgewaehlteFaehigkeiten = " ausgewählte Fähigkeiten:";
    FaehigkeitBoniVerstaerkt = "Die Fähigkeit wurde durch folgende Boni verstärkt.";
    DateiNichtLaden =
        "Die Datei konnte nicht geladen werden.\r\n"
        "Bitte Schließen Sie die Datei (FinalBig oder Wordbuilder), falls diese im Moment geöffnet ist.";
    Geladen = "Fertig geladen in ";
    FestungsBauplatz = "(Festungsbauplatz)";
    VorpostenBauplatz = "(Vorpostenbauplatz)";
    SiedlungsBauplatz = "(Siedlungsbauplatz)";
    KeinBauplatz = "Leider wurde kein Bauplatz gefunden";
    ObjectnameHorde = "Sie müssen zu erst den Objectnamen der Horde eingeben";
    ObjectnameEinheit = "Sie müssen zu erst den Objectnamen der Einheit eingeben";
    Datei = "Bitte wählen Sie die gewünschte Datei aus";
    // Asked in both languages, the current one first; Englisch turns the order round and also
    // makes the Datei prompt bilingual.
    Datei2 = "Möchten Sie auch eine Englische Datei auswählen?\r\nDo you want to select an english file, too?";
    Hilfe = "Ich war bisher zu faul die Hilfe-Funktion anzupassen. Du findest aber bestimmt auch so zurecht :)";
    // The two hints part their lines with a single \r, while the message texts use \r\n.
    HintHorde =
        "Gibt die Objecte an, welche alles in der Horde sein können.\r"
        "Es muss ein korrekter Objectname der Horde eingetragen sein.";
    HintEinheit =
        "Gibt die Objecte an, welche alles die Horde sein kann.\r"
        "Es muss ein korrekter Objectname der Einheit eingetragen sein.";
    Label1 = "Objectname der Einheit";
    Label2 = "Objectname der Horde";
    Hinweis = "Hinweis";
    // The object's name goes between Hinweis1 and Hinweis2, whose inner blanks set it off;
    // Hinweis3 is a question of its own.
    Hinweis1 = "Soll nach dem Object ";
    Hinweis2 = " jetzt gesucht werden?";
    Hinweis3 = "Soll der Hinweis weiterhin angezeigt werden?";
    // Separator is a std::string, which lets the literals be joined with +. The folder reads
    // Einstellungen\Strings on Windows and Einstellungen/Strings elsewhere. As Separator is built
    // during static initialization, neither language method may run from the initializer of a
    // static object in another source file.
    StringsSpeichern =
        "Die Änderungen wurden erfolgreich im Ordner \"Einstellungen" + Separator + "Strings\" gespeichert.";
    Label8 = "Klicken Sie auf eine Fähigkeit, um diese zu korrigieren.";
    // The panes of the correction panel say what they hold.
    Label9 = "Beschriftung";
    Label10 = "Beschreibung";
    Label11 = "Deutsche Beschriftung";
    Label12 = "Begründungen";
    // Sets the three notes that have no literal above. A later Apply with another table replaces
    // them key by key, and calling Deutsch again brings the shipped wording back, so such a table
    // has to be applied after each switch.
    Apply(ShippedTexts("Deutsch", "Vergleich.txt"));
}

void TSprache::Englisch() {
    Fuer = "for";
    Von = "from";
    Bis = "to";
    Anzahl = "Number";
    Baukosten = "Build Cost";
    // No tab here, unlike the German label; the tabs are chosen per language and are not to be
    // copied across.
    Bauzeit = "Build Time";
    CP = "CP";
    Leben = "Health Points";
    Armor = "Armor";
    // Same split as in German: the value stands between the two parts, so the word order of a
    // translation must leave it in the middle.
    MaxArmor = "The maximal AttributeModifierArmorMaxBonus of ";
    MaxArmor2 = " was reached";
    Geschwindigkeit = "Speed\t";
    Schadensart = "Damagetype";
    Schaden = "Damage";
    Radius = "Radius";
    DOT = "DOT - Damage over Time:";
    SchadenProIntervall = "Damage per Interval";
    IntervallDauer = "Damage Interval";
    Dauer = "Duration";
    GesamtSchaden = "Total Damage";
    AngriffsDauer = "Attack Duration";
    AngriffsReichweite = "Attack Range";
    UeberreitSchaden = "Crush Damage";
    AntiUeberreitSchaden = "CrushRevengeDamage";
    RohstoffProduktion = "Money Production ";
    RohstoffIntervall = "Money Interval";
    Ruestung = "Armor Bonus";
    ArmorSetAenderung = "ArmorSet Change";
    Waffe = "Weapon";
    Aufladezeit = "Reload Time: ";
    Benoetigte = "Required";
    UpgradeKosten = "Upgrade Costs: ";
    UpgradeZeit = "Upgrade Time: ";
    KeinEffekt = "No effect could be found.";
    NameBeschreibung = "Name, Description:";
    Boni = "Bonuses ";
    AusgewaehlteUpgrades = " selected Upgrades:";
    AusgewaehlteFaehigkeiten = " selected Abilities:";
    FaehigkeitBoniVerstaerkt = "The ability has been enhanced by the following Bonuses";
    DateiNichtLaden =
        "The file could not be loaded. \r\n"
        "Please close the file (FinalBig or Worldbuilder), in case it is currently open.";
    // The blank at the end is needed because the time taken follows directly.
    Geladen = "Finished loading in ";
    FestungsBauplatz = "(Fortress Build Plot)";
    VorpostenBauplatz = "(Outpost Build Plot)";
    SiedlungsBauplatz = "(Settlement Build Plot)";
    KeinBauplatz = "Unfortunately, no Build Plot was found";
    ObjectnameHorde = "You must first enter the Objectname of the Horde";
    ObjectnameEinheit = "You must first enter the Objectname of the Unit";
    Datei = "Please select the desired file\r\nBitte wählen Sie die gewünschte Datei aus";
    Datei2 = "Do you want to select an english file, too?\r\nMöchten Sie auch eine Englische Datei auswählen?";
    Hilfe = "I was too lazy to adapt the Help Function.";
    HintHorde =
        "Specifies the objects which can be part of the Horde.\r"
        "There have to excist a correct registered Object Name of the Horde.";
    HintEinheit =
        "Specifies the objects which can be the Horde.\r"
        "There have to excist a correct registered Object Name of the Unit.";
    Label1 = "Objectname of Unit";
    Label2 = "Objectname of Horde";
    Hinweis = "Hint";
    // Together with Hinweis2 this encloses the object's name: "Search for object X now?".
    Hinweis1 = "Search for object ";
    Hinweis2 = " now?";
    Hinweis3 = "Keep displaying this hint";
    StringsSpeichern =
        "The changes have been successfully saved in directory \"Einstellungen" + Separator + "Strings\".";
    Label8 = "Select an Ability, to correct the Description.";
    Label9 = "Label";
    Label10 = "Description";
    Label11 = "German original Description";
    Label12 = "Reasons";
    // The table must be the one of the same language, or the notes would differ from the labels
    // around them.
    Apply(ShippedTexts("Englisch", "Vergleich.txt"));
}

void TSprache::Apply(const TTextTable& texts) {
    // Pairs each key of the table with the field it fills; a further text from the table needs
    // just one more pair here.
    const std::pair<const char*, std::string*> own[] = {
        {"NotizKeineWaffe", &KeineWaffe}, {"NotizWaffeFehlt", &WaffeFehlt}, {"NotizNichtBerechnet", &NichtBerechnet}};
    // The loop copies the pairs, but the copied pointer still leads to the member, so the
    // assignment reaches this object. A key the table lacks leaves its field as it was, which
    // after a switch is the former language's text. A key with an empty text does overwrite the
    // field.
    for (auto [key, text] : own)
        if (const auto it = texts.Items.find(key); it != texts.Items.end()) *text = it->second;
}

std::vector<const std::string*> TSprache::All() const {
    // These are pointers to the fields, not copies: they show the new texts after a language
    // switch, and they are valid only while this object lives at the same address. The order is
    // the same for every object, so entry n of a German and of an English one are the same text in
    // two languages. The compiler does not notice a field left out of the list.
    return {&Fuer,
            &Von,
            &Bis,
            &Anzahl,
            &Baukosten,
            &Bauzeit,
            &CP,
            &Leben,
            &Armor,
            &MaxArmor,
            &MaxArmor2,
            &Geschwindigkeit,
            &Schadensart,
            &Schaden,
            &Radius,
            &DOT,
            &SchadenProIntervall,
            &IntervallDauer,
            &Dauer,
            &GesamtSchaden,
            &AngriffsDauer,
            &AngriffsReichweite,
            &UeberreitSchaden,
            &AntiUeberreitSchaden,
            &RohstoffProduktion,
            &RohstoffIntervall,
            &Ruestung,
            &ArmorSetAenderung,
            &Waffe,
            &KeineWaffe,
            &WaffeFehlt,
            &NichtBerechnet,
            &Aufladezeit,
            &Benoetigte,
            &UpgradeKosten,
            &UpgradeZeit,
            &KeinEffekt,
            &NameBeschreibung,
            &Boni,
            &AusgewaehlteUpgrades,
            &AusgewaehlteFaehigkeiten,
            &FaehigkeitBoniVerstaerkt,
            &DateiNichtLaden,
            &Geladen,
            &FestungsBauplatz,
            &VorpostenBauplatz,
            &SiedlungsBauplatz,
            &KeinBauplatz,
            &ObjectnameHorde,
            &ObjectnameEinheit,
            &Datei,
            &Datei2,
            &Hilfe,
            &HintHorde,
            &HintEinheit,
            &Label1,
            &Label2,
            &Hinweis,
            &Hinweis1,
            &Hinweis2,
            &Hinweis3,
            &StringsSpeichern,
            &Label8,
            &Label9,
            &Label10,
            &Label11,
            &Label12};
}

}  // namespace mr
