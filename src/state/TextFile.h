#pragma once
// The program's own text files: read whole into lines (CR LF, LF or CR end
// a line), written whole with CR LF after every line. Paths are UTF-8 texts;
// a stored path may use "\" or "/".
//
// Two windows (or the window and the report tool) may work on the same
// "Einstellungen" folder at once: every change of a file that is read,
// changed and written back runs under the folder's lock (TFolderLock), and
// every write goes to a temporary file of its own before it replaces the
// file, so that neither sees the other's half-written data.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/FsPath.h"
#include "model/Text.h"
#include "model/Values.h"

namespace mr {

// True when a regular file exists at the path; false for an empty path and
// for a text that cannot name a file (see FsPath).
bool FileExists(std::string_view utf8);
// An archive or a folder that can stand for one (a modification's sources):
// WhyNotASource has nothing against it.
bool SourceExists(std::string_view utf8);

// Reads a whole text file (a UTF-8 byte-order mark is dropped).
// Throws TFileError naming the file: Missing, NotAFile (a folder in its
// place) or CannotRead.
TStringList LoadLines(const std::filesystem::path& file);

// The same, but a file that is not there has no lines.
TStringList LoadLinesOrNone(const std::filesystem::path& file);

// Writes every line followed by CR LF. The lines go to a new temporary file
// beside the file (a name of its own, created exclusively), are flushed to
// the disk and then replace the file, so that a failed or interrupted write
// leaves the previous file whole. A file the user protected is never
// replaced. Throws TFileError naming the file: WriteProtected,
// FolderProtected, NotAFile or CannotWrite; the previous file then stays
// as it was. Leftovers of writes that were killed are removed (the caller
// holds the folder's lock, so no other write is under way).
void SaveLines(const std::filesystem::path& file, const TStringList& lines);

// An output of a tool or an export (a table, an archive), written as
// SaveLines writes: to a temporary file beside it, flushed, then renamed
// over the file, so that the file is replaced only once the new one is
// whole. A symbolic link is followed. A device or a pipe (/dev/stdout, a
// FIFO) is written into, every byte checked. Throws TFileError naming the
// file and the reason; the previous file then stays as it was.
void SaveOutput(const std::filesystem::path& output, std::string_view bytes);

// Before the work: throws the TFileError that SaveOutput would throw for a
// folder or a protected file in place of the output, a folder that is
// missing or that takes no new file. Nothing stays behind.
void CheckOutput(const std::filesystem::path& output);

// The two paths name the same file (its identity, not the path's text:
// another spelling, a link); false when either does not exist.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Why the path cannot be read as a modification's source, in English for
// the tools: empty for a file or a folder, else "does not exist", "is a
// device, not an archive or folder", a pipe, a socket. The one place that
// decides what a source may be.
std::string WhyNotASource(std::string_view utf8);

// True when the user protected the file or folder against writing: its
// permission bits allow the owner no writing (the read-only attribute on
// Windows), or the system refuses this process writing. Root is refused
// nothing by the system, so the bits count on their own.
bool IsWriteProtected(const std::filesystem::path& path);

// The lock of a folder of own files, held from construction to
// destruction: a second holder (another process, or another thread with a
// lock of its own) waits. It is the system's advisory lock of the file
// "Sperre.lock" in the folder, which stays there. Where the lock file
// cannot be made (a write-protected folder), nothing is locked: nothing can
// be saved there either.
class TFolderLock {
public:
    explicit TFolderLock(const std::filesystem::path& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    bool Held() const { return Handle != nullptr; }

private:
    void* Handle = nullptr;
};

}  // namespace mr
