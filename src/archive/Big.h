#pragma once
// The .big archive reader: the directory parsed into a TBig with one TIni
// per entry, and an entry's text split into lines on request.
//
// An archive in memory (BigFromMemory) is held whole, and an entry's bytes
// are a view into that image. Of an archive on disk (BigLesen) only the
// directory is read up front; an entry's bytes are read from the file when
// they are asked for, into a buffer that the reader of the load hands from
// entry to entry. Mapping the file whole cost a load more than reading it:
// every page of the mapping is made known to the process on its first use,
// while a read copies from the system's cache into memory that is in use
// already. The file stays open while the TBig or one of its entries lives.
//
// Lines are views into the entry's bytes: they stay valid as long as the
// TBig that holds the entry lives and the entry is not released (moving
// the TBig keeps them valid, so it cannot be copied).

#include "model/LoadProblems.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mr {

// An entry's text as lines, without their line ends; views into the entry's bytes.
using TLines = std::vector<std::string_view>;

// The open file of an archive read from disk (defined by the reader).
struct TBigFile;

// The bytes of an entry read from the file. Emptied, it keeps its room, so
// that one buffer serves entry after entry; a copy copies the bytes.
class TEntryBytes {
public:
    TEntryBytes() = default;
    TEntryBytes(const TEntryBytes& o) { *this = o; }
    TEntryBytes& operator=(const TEntryBytes& o);
    TEntryBytes(TEntryBytes&& o) noexcept { swap(o); }
    TEntryBytes& operator=(TEntryBytes&& o) noexcept {
        TEntryBytes(std::move(o)).swap(*this);
        return *this;
    }

    bool Loaded() const { return Loaded_; }
    std::string_view View() const { return {P_.get(), Size_}; }
    std::size_t Capacity() const { return Capacity_; }
    // Room for n bytes, counted as loaded; what it held before is gone.
    char* Room(std::size_t n);
    // Fewer bytes than the room asked for (a read that ended early).
    void Shorten(std::size_t n) { Size_ = std::min(Size_, n); }
    // Empty and not loaded; the room stays.
    void Clear() {
        Size_ = 0;
        Loaded_ = false;
    }
    void swap(TEntryBytes& o) noexcept {
        std::swap(P_, o.P_);
        std::swap(Size_, o.Size_);
        std::swap(Capacity_, o.Capacity_);
        std::swap(Loaded_, o.Loaded_);
    }

private:
    std::unique_ptr<char[]> P_;
    std::size_t Size_ = 0;
    std::size_t Capacity_ = 0;
    bool Loaded_ = false;
};

// One archive entry.
struct TIni {
    std::string Name;                // path, trimmed, A-Z lowered, backslashes
    std::int32_t Dateispeicher = 0;  // size of the data in bytes
    std::int32_t Offset = 0;         // offset of the data in the archive
    TLines SL;                       // the lines once BinToSL has split them
    std::string_view Data;           // the entry's bytes in an image in memory; empty for a file
    std::shared_ptr<TBigFile> File;  // the file of the bytes; null for an image in memory
    TEntryBytes Own;                 // the bytes read from the file, once asked for
};

// One level of the include stack: the entry being read and where reading
// goes on in it when an included entry has ended.
struct TSl {
    TSl() = default;
    TSl(const TLines* S, std::string A, std::int32_t Index_ = -1) : Name(std::move(A)), SL(S), Index(Index_) {}
    std::string Name;
    const TLines* SL = nullptr;  // not owned: the entry's TIni::SL
    std::int32_t I = 0;
    std::int32_t Index = -1;  // the entry's index in TBig::Inis
};

// The directory of the archive read last, and its bytes.
struct TBig {
    std::int32_t Dateispeicher = 0;  // archive length minus one
    std::int32_t Anzahl = 0;         // number of entries as the header states
    std::int32_t Anfang = 0;         // offset of the first entry's data
    std::int32_t Beyond = 0;         // entries left out: their data lies past the end (a cut archive)
    std::vector<TIni> Inis;          // entries in directory order, never sorted
    // Indices of Inis in ascending byte order of their names, when the
    // directory is not in that order itself (an archive written by hand or
    // by another tool); empty when it is, and the directory is bisected.
    std::vector<std::int32_t> Lookup;
    std::vector<TSl> OL;   // include stack of the line stream
    std::vector<char> BA;  // the archive image in memory; empty for a file on disk

    TBig() = default;
    TBig(const TBig&) = delete;
    TBig& operator=(const TBig&) = delete;
    TBig(TBig&&) = default;
    TBig& operator=(TBig&&) = default;
};

// Why an archive could not be used. Anything but Ok means: no directory,
// the window shows the DateiNichtLaden message.
enum class TBigStatus {
    Ok,
    CannotOpen,  // missing, empty path, unreadable, locked by another program
    TooShort,    // shorter than the 16 header bytes
    TooLarge,    // 2 GiB or more: lengths are signed 32-bit
    BadStart,    // the first entry's data offset lies below 25 or past the end
};

// The reason a load problem gives for a status other than Ok.
TReasonKind BigStatusReason(TBigStatus Status);

// Reads the directory of the archive at Dateiname (UTF-8) into Big,
// replacing what it held; the file stays open for the entries' bytes
// while Big (or one of its entries) lives. Only a regular file is opened: a
// folder, a named pipe or a device is refused as one that cannot be opened
// (a pipe would block the load until something writes to it). On failure
// Big is left empty and, when Problems is given, the reason is recorded
// there. Entries whose data lies outside the file are left out of the
// directory and recorded as load problems. A last name without its zero
// byte is cut where the directory ends and recorded.
TBigStatus BigLesen(const std::string& Dateiname, TBig& Big, TLoadProblems* Problems = nullptr);

// A folder as an archive: BigLesen on a folder reads it with ReadFolder.
// Every regular file below the folder is an entry named by its path
// relative to the folder (backslashes, A-Z lowered), in the order an
// archive packed of the folder lists them (ascending byte order of the
// names), so that a folder and its packed archive load alike. An entry's
// bytes are read from its file when they are asked for. Links to folders
// are not followed; what cannot be read (a file that is no regular file, an
// unreadable one, one over 256 MiB) is left out and recorded in Problems.
// Nothing is ever written into the folder.
bool IsFolder(const std::string& Path);
TBigStatus ReadFolder(const std::string& Ordner, TBig& Big, TLoadProblems* Problems = nullptr);

// A working folder over a released archive, as the game takes loose files
// over archived ones: Loose's entries replace Big's entries of the same
// name (in their place) and add the others (in name order when Big's
// directory is). Returns how many entries came from Loose.
std::size_t OverlayFolder(TBig& Big, TBig&& Loose);

// A second directory of the same archive, for a reader of the load on
// another thread: the same entries (an image's bytes shared, a file's read
// anew from the same open file), with lines, bytes read and include stack
// of its own. Valid while Big lives.
TBig ReaderCopy(const TBig& Big);

// The same for an archive image already in memory (tests, tools, fuzzing).
TBigStatus BigFromMemory(std::vector<char> Image, TBig& Big, TLoadProblems* Problems = nullptr,
                         const std::string& Dateiname = {});

// Splits the entry's data into Ini.SL (CR LF, LF or CR end a line; a line
// end at the very end adds no empty line) and returns Ini.SL. Bytes stay
// as they are. Valid only while the TBig that holds the entry lives.
const TLines& BinToSL(TIni& Ini);

// The entry's bytes without splitting them: read from the file on first
// use. An entry whose bytes could no longer be read (the file shortened
// since its directory was read) has the bytes that could.
std::string_view EntryBytes(TIni& Ini);

// Lends Room's buffer to the entry for the read of its bytes, when they are
// not read yet: ReleaseEntry with the same Room takes it back.
void LendRoom(TIni& Ini, TEntryBytes& Room);

// Drops the entry's lines and the bytes read for it, so that the next
// BinToSL starts afresh; the bytes of an image stay. Room, when given,
// keeps the larger of its buffer and the entry's for the next entry.
void ReleaseEntry(TIni& Ini, TEntryBytes* Room = nullptr);

// Splits a text into lines as BinToSL does, appending the views to Lines.
void SplitLines(std::string_view Text, TLines& Lines);

// The lookup of an entry by name: the bisection over the directory when it
// is in ascending byte order of the lowered names (as .big archives are
// written), else over TBig::Lookup, where of equal names the first in the
// directory wins. Returns the entry's index, or -1 when there is none.
int FindEntry(const TBig& Big, std::string_view Name);

}  // namespace mr
