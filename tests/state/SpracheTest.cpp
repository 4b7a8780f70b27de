#include "state/Sprache.h"

#include "FakeUi.h"
#include "state/Errors.h"
#include "state/ProgramState.h"
#include "state/Reports.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mr {
namespace {

TEST(Sprache, StartsEmptyAndBothLanguagesFillEveryText) {
    TSprache ss;
    EXPECT_EQ(ss.Fuer, "");
    EXPECT_EQ(ss.Label12, "");
    auto allSet = [](const TSprache& s) {
        int n = 0;
        for (const std::string* p : s.All()) {
            if (p->empty()) return -1;
            ++n;
        }
        return n;
    };
    ss.Deutsch();
    EXPECT_EQ(allSet(ss), 67);
    ss.Englisch();
    EXPECT_EQ(allSet(ss), 67);
}

TEST(Sprache, TextsWithTabsLineBreaksAndQuotes) {
    TSprache de, en;
    de.Deutsch();
    en.Englisch();
    struct Case {
        const std::string& got;
        std::string want;
    };
    const std::string sep(1, char(std::filesystem::path::preferred_separator));
    const Case cases[] = {
        {de.Fuer, "f\xC3\xBCr"},
        {en.Fuer, "for"},
        {de.Bauzeit, "Bauzeit\t"},
        {en.Bauzeit, "Build Time"},
        {de.Leben, "Leben\t"},
        {en.Geschwindigkeit, "Speed\t"},
        {de.Geschwindigkeit, "Geschwindigkeit"},
        {en.Dauer, "Duration"},
        {de.RohstoffProduktion, "Rohstoffproduktion "},
        {de.AusgewaehlteUpgrades, " ausgew\xC3\xA4hlte Upgrades:"},
        {de.UeberreitSchaden,
         "\xC3\x9C"
         "berreitschaden"},
        {en.DateiNichtLaden,
         "The file could not be loaded. \r\nPlease close the file (FinalBig or Worldbuilder), "
         "in case it is currently open."},
        {de.DateiNichtLaden,
         "Die Datei konnte nicht geladen werden.\r\nBitte Schlie\xC3\x9F"
         "en Sie die Datei "
         "(FinalBig oder Wordbuilder), falls diese im Moment ge\xC3\xB6"
         "ffnet ist."},
        {en.Datei, "Please select the desired file\r\nBitte w\xC3\xA4hlen Sie die gew\xC3\xBCnschte Datei aus"},
        {de.Datei2,
         "M\xC3\xB6"
         "chten Sie auch eine Englische Datei ausw\xC3\xA4hlen?\r\n"
         "Do you want to select an english file, too?"},
        {de.HintHorde,
         "Gibt die Objecte an, welche alles in der Horde sein k\xC3\xB6nnen.\r"
         "Es muss ein korrekter Objectname der Horde eingetragen sein."},
        {en.HintEinheit,
         "Specifies the objects which can be the Horde.\r"
         "There have to excist a correct registered Object Name of the Unit."},
        // The path with the system's separator.
        {de.StringsSpeichern,
         "Die \xC3\x84nderungen wurden erfolgreich im Ordner \"Einstellungen" + sep + "Strings\" gespeichert."},
        {en.StringsSpeichern,
         "The changes have been successfully saved in directory \"Einstellungen" + sep + "Strings\"."},
        {en.Label9, "Label"},
        {en.Label10, "Description"},
        {de.Label10, "Beschreibung"},
        {en.Hilfe, "I was too lazy to adapt the Help Function."},
        {de.Geladen, "Fertig geladen in "},
        {en.Label11, "German original Description"},
        {de.Label12, "Begr\xC3\xBCndungen"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
// Every part of the program asks the state one question for the language;
// before the settings are read (an empty setting) the answer is German, as
// the window starts, where two tests once answered it differently.
TEST(Sprache, TheProgramStateIsGermanUnlessEnglishIsSet) {
    for (const auto& [setting, deutsch] :
         {std::pair{"", true}, std::pair{"Deutsch", true}, std::pair{"Englisch", false}}) {
        TProgramState st;
        st.Sprache = setting;
        EXPECT_EQ(st.Deutsch(), deutsch) << '"' << setting << '"';
    }
}

// A file's message follows the language of the state that shows it, not of
// the last language applied anywhere in the process: two sessions of
// different languages side by side (the window and a tool's scratch
// session, or two tests) each tell it in their own.
TEST(Sprache, AFileMessageIsToldInTheLanguageOfTheStateThatShowsIt) {
    const TFileError e("Einstellungen/Hinweis.txt", TFileProblem::Missing);
    TProgramState german, english;
    german.Sprache = "Deutsch";
    english.Sprache = "Englisch";
    TSprache texts;
    texts.Deutsch();  // applying a language changes no other state's messages
    test::TFakeUi ui;
    ReportOnce(english, ui, e);
    ReportOnce(german, ui, e);
    ASSERT_EQ(ui.Messages.size(), 2u);
    EXPECT_EQ(ui.Messages[0], FileProblemText(e.File, e.Problem, e.Detail, false));
    EXPECT_EQ(ui.Messages[1], FileProblemText(e.File, e.Problem, e.Detail, true));
    EXPECT_NE(ui.Messages[0], ui.Messages[1]);
    EXPECT_EQ(ErrorText(e, false), e.what());
}

}  // namespace mr
