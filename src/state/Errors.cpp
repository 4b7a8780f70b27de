/*
 * Words file errors for the user in German or English. FileProblemText builds the whole message
 * from the path, the kind of problem and its details, and calls SystemReasonText for the cause
 * where the system gave one. Both depend on their arguments alone and change no state.
 */
#include "state/Errors.h"

namespace mr {

// The code is first mapped to its portable condition, so that Windows and POSIX numbers for the
// same cause meet the same comparison. A code without a matching condition falls through to the
// end.
std::string SystemReasonText(std::error_code reason, bool de) {
    const std::error_condition c = reason.default_error_condition();
    if (c == std::errc::no_such_file_or_directory)
        return de ? "Datei oder Ordner nicht vorhanden" : "no such file or folder";
    if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted)
        return de ? "Zugriff verweigert" : "access denied";
    if (c == std::errc::is_a_directory) return de ? "es ist ein Ordner" : "it is a folder";
    if (c == std::errc::not_a_directory)
        return de ? "ein Teil des Pfades ist kein Ordner" : "a part of the path is no folder";
    if (c == std::errc::no_space_on_device) return de ? "der Datenträger ist voll" : "the disk is full";
    if (c == std::errc::read_only_file_system)
        return de ? "das Laufwerk ist schreibgeschützt" : "the drive is write-protected";
    if (c == std::errc::device_or_resource_busy || c == std::errc::text_file_busy)
        return de ? "die Datei ist in Gebrauch" : "the file is in use";
    if (c == std::errc::filename_too_long) return de ? "der Name ist zu lang" : "the name is too long";
    // A code of 0 matches none of the causes above and must be caught here, or the text would
    // speak of system error 0.
    if (!reason) return de ? "unbekannter Fehler" : "unknown error";
    // The number is that of the original code, not of the mapped condition. The text in brackets
    // comes from the library, so its language does not follow de.
    return (de ? "Systemfehler " : "system error ") + std::to_string(reason.value()) + " (" + reason.message() + ")";
}

// Which fields of d count depends on p: Reason for reading, writing and creating a folder, Count
// and Need for too few lines, Line and Text for a bad boolean. The others are ignored.
std::string FileProblemText(const std::string& file, TFileProblem p, const TFileDetail& d, bool de) {
    std::string t = "\"" + file + "\": ";
    // Empty without a reason, so it can be appended unconditionally.
    const std::string why = d.Reason ? " (" + SystemReasonText(d.Reason, de) + ")" : std::string();
    switch (p) {
        // Leaves only the quoted path and the colon. The switch has no default, so a new kind of
        // problem without a case would read the same.
        case TFileProblem::Other:
            break;
        case TFileProblem::Missing:
            t += de ? "die Datei ist nicht vorhanden" : "the file does not exist";
            break;
        case TFileProblem::NotAFile:
            t += de ? "an dieser Stelle steht ein Ordner oder etwas anderes als eine Datei; die Datei kann nicht "
                      "gelesen "
                      "oder geschrieben werden"
                    : "a folder or something else than a file stands there; the file cannot be read or written";
            break;
        case TFileProblem::CannotRead:
            // The brackets around the choice matter: + binds tighter than ?:, so without them the
            // cause would be added to the English text only.
            t += (de ? "die Datei kann nicht gelesen werden" : "the file cannot be read") + why;
            break;
        case TFileProblem::CannotWrite:
            t += (de ? "die Datei kann nicht geschrieben werden" : "the file cannot be written") + why;
            break;
        case TFileProblem::WriteProtected:
            t += de ? "die Datei ist schreibgeschützt; die Änderung wird nicht gespeichert"
                    : "the file is write-protected; the change is not saved";
            break;
        case TFileProblem::FolderProtected:
            t += de ? "der Ordner ist schreibgeschützt; Einstellungen und Suchverlauf können dort nicht gespeichert "
                      "werden"
                    : "the folder is write-protected; settings and search history cannot be saved there";
            break;
        case TFileProblem::FolderNotCreated:
            t += (de ? "der Ordner kann nicht angelegt werden" : "the folder cannot be created") + why;
            break;
        case TFileProblem::TooFewLines:
            // With Count 3 and Need 8 this reads "the file has 3 lines, it needs at least 8".
            t += de ? "die Datei hat " + std::to_string(d.Count) + " Zeilen, sie braucht mindestens " +
                          std::to_string(d.Need)
                    : "the file has " + std::to_string(d.Count) + " lines, it needs at least " + std::to_string(d.Need);
            break;
        case TFileProblem::NotBoolean:
            // Line is printed as it stands, so the caller must fill it with the number the user is
            // to see.
            t += (de ? "Zeile " : "line ") + std::to_string(d.Line) + ": \"" + d.Text + "\" " +
                 (de ? "ist kein gültiger Wahrheitswert (\"-1\" oder \"0\")"
                     : "is not a valid boolean value (\"-1\" or \"0\")");
            break;
    }
    return t;
}

}  // namespace mr
