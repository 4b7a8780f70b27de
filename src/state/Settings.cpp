/*
 * Reads, checks and rewrites the settings file as a list of lines addressed by index, and looks
 * for the English archive beside the main one. TryStrToBool is the one judge of boolean text:
 * Valid uses it to accept a file, SetLine to decide which lines survive a repair, and Bool and
 * CheckFehler to raise an error naming the line. Both ways of writing hold the lock of the file's
 * folder.
 */
#include "state/Settings.h"

#include <charconv>

#include "model/Text.h"
#include "state/Errors.h"
#include "state/TextFile.h"
#include "model/Compat.h"

namespace mr {

namespace {

// The start of the settings line that carries the error switch.
constexpr std::string_view kFehlerKey = "Fehler=";

}  // namespace

std::optional<bool> TryStrToBool(std::string_view s) {
    std::string low = LowerAZ(s);
    if (low == "true") return true;
    if (low == "false") return false;
    std::string_view n = s;
    // The sign may go because only zero or not zero counts: "-1" is read as 1 and gives true. A
    // second sign, as in "--1", fails the next test.
    if (!n.empty() && (n[0] == '+' || n[0] == '-')) n.remove_prefix(1);
    // Only plain decimal numbers: no blanks, no "inf", no "nan".
    if (n.empty() || !((n[0] >= '0' && n[0] <= '9') || n[0] == '.')) return std::nullopt;
    double d = 0;
    auto [end, ec] = FromChars(n.data(), n.data() + n.size(), d, std::chars_format::general);
    // The number must use up the whole text, so "1x" is no boolean.
    if (ec != std::errc() || end != n.data() + n.size()) return std::nullopt;
    return d != 0.0;
}

TStringList TSettingsFile::Read() const {
    TStringList lines = LoadLines(File);
    if (lines.size() < std::size_t(Zeilen)) {
        TFileDetail d;
        d.Count = lines.size();
        d.Need = std::size_t(Zeilen);
        throw TFileError(PathText(File), TFileProblem::TooFewLines, d);
    }
    return lines;
}

static std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent; the lock then needs "." for the working directory.
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

void TSettingsFile::Write(const TStringList& lines) const {
    TFolderLock lock(FolderOf(File));
    SaveLines(File, lines);
}

bool TSettingsFile::Valid(const TStringList& lines) {
    if (lines.size() < std::size_t(Zeilen)) return false;
    if (!TryStrToBool(lines[QyxZeile]) || !TryStrToBool(lines[SpracheZeile])) return false;
    const auto value = AfterKeyword(lines[Fehler], kFehlerKey);
    // A line that does not begin with the keyword passes; only a value after it must be boolean.
    return !value || TryStrToBool(*value).has_value();
}

std::optional<std::filesystem::path> TSettingsFile::SetLine(int index, const std::string& text) const {
    // Taken before reading and held past the last save. The saves below call SaveLines directly,
    // as Write would take the same lock again.
    TFolderLock lock(FolderOf(File));
    TStringList lines = LoadLines(File);
    std::optional<std::filesystem::path> backup;
    if (!Valid(lines)) {
        // What the user had stays readable before anything is overwritten.
        std::filesystem::path bak = File;
        bak += ".bak";
        SaveLines(bak, lines);
        backup = bak;
        // One default per line index. A file of three lines "a.big", "Fehler=abc", "-1" becomes
        // "a.big", "Fehler=0", "-1", "-1", "".
        static const char* const defaults[Zeilen] = {"", "Fehler=0", "0", "-1", ""};
        for (int i = int(lines.size()); i < Zeilen; ++i) lines.emplace_back(defaults[i]);
        for (int i = 0; i < Zeilen; ++i) {
            std::string& l = lines[std::size_t(i)];
            bool ok = true;
            if (i == QyxZeile || i == SpracheZeile) ok = TryStrToBool(l).has_value();
            if (i == Fehler) {
                const auto value = AfterKeyword(l, kFehlerKey);
                ok = !value || TryStrToBool(*value);
            }
            if (!ok) l = defaults[i];
        }
    }
    if (lines.size() <= std::size_t(index)) lines.resize(std::size_t(index) + 1);
    lines[std::size_t(index)] = text;
    SaveLines(File, lines);
    return backup;
}

static bool BoolOrThrow(const std::filesystem::path& file, std::string_view text, int index) {
    auto b = TryStrToBool(text);
    if (!b) {
        TFileDetail d;
        d.Line = index + 1;
        d.Text = QuotedLine(text);
        throw TFileError(PathText(file), TFileProblem::NotBoolean, d);
    }
    return *b;
}

bool TSettingsFile::Bool(const TStringList& lines, int index) const {
    // at() throws std::out_of_range when the line is absent, so an optional line needs a size
    // check first.
    return BoolOrThrow(File, lines.at(std::size_t(index)), index);
}

void TSettingsFile::CheckFehler(const TStringList& lines) const {
    if (const auto value = AfterKeyword(lines.at(Fehler), kFehlerKey)) BoolOrThrow(File, *value, Fehler);
}

std::string ArchiveFolder(std::string_view path) {
    auto cut = path.find_last_of("\\/");
    // The separator stays on, so a file name can be appended directly: "C:/g/main.big" gives
    // "C:/g/".
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

std::vector<std::string> EnglishArchiveCandidates(std::string_view mainArchive, std::string_view stored) {
    std::string d = ArchiveFolder(mainArchive);
    // Inside the folder, keep to the separator the stored path uses.
    char sep = !d.empty() ? d.back() :
#ifdef _WIN32
                          '\\';
#else
                          '/';
#endif
    std::string lang = std::string("lang") + sep + "English.big";
    return {d + "_____english_ini.big", d + "_____english_ini.big.bak", d + lang, d + lang + ".bak",
            std::string(stored)};
}

std::string FindEnglishArchive(std::string_view mainArchive, std::string_view stored) {
    for (const auto& c : EnglishArchiveCandidates(mainArchive, stored))
        if (SourceExists(c)) return c;
    return {};
}

}  // namespace mr
