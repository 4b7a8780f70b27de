#include "archive/Big.h"

#include "model/Compat.h"
#include "model/FsPath.h"
#include "model/Text.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#ifdef _WIN32
#include "model/WinApi.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mr {

// An archive on disk, open for reading while its directory or one of its
// entries lives. An entry's bytes are read at their offset when asked for.
struct TBigFile {
#ifdef _WIN32
    HANDLE F = INVALID_HANDLE_VALUE;
#else
    int F = -1;
#endif
    std::size_t Size = 0;
    // A loose file of a folder: opened for each read and closed after it, so
    // that a folder of thousands of files holds no file open.
    std::filesystem::path Path;

    TBigFile() = default;
    TBigFile(const TBigFile&) = delete;
    TBigFile& operator=(const TBigFile&) = delete;
    ~TBigFile() {
#ifdef _WIN32
        if (F != INVALID_HANDLE_VALUE) CloseHandle(F);
#else
        if (F >= 0) close(F);
#endif
    }

    // Reads n bytes at Offset into To; returns the bytes read, fewer than n
    // only when the file ends early or cannot be read.
    std::size_t Read(std::int64_t Offset, char* To, std::size_t n) const {
        if (!Path.empty()) return ReadLoose(Offset, To, n);
        return ReadOpen(Offset, To, n);
    }

private:
    std::size_t ReadLoose(std::int64_t Offset, char* To, std::size_t n) const;

    std::size_t ReadOpen(std::int64_t Offset, char* To, std::size_t n) const {
        std::size_t got = 0;
        while (got < n) {
#ifdef _WIN32
            OVERLAPPED at{};
            const std::uint64_t pos = std::uint64_t(Offset) + got;
            at.Offset = DWORD(pos & 0xFFFFFFFFu);
            at.OffsetHigh = DWORD(pos >> 32);
            DWORD step = 0;
            const DWORD want = DWORD(std::min<std::size_t>(n - got, 1u << 30));
            if (!ReadFile(F, To + got, want, &step, &at) || step == 0) break;
#else
            const ssize_t step = pread(F, To + got, n - got, off_t(Offset + std::int64_t(got)));
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) break;
#endif
            got += std::size_t(step);
        }
        return got;
    }
};

TEntryBytes& TEntryBytes::operator=(const TEntryBytes& o) {
    if (this == &o) return *this;
    const std::string_view v = o.View();
    std::copy(v.begin(), v.end(), Room(v.size()));
    Loaded_ = o.Loaded_;
    return *this;
}

char* TEntryBytes::Room(std::size_t n) {
    if (n > Capacity_) {
        // Uninitialised: the read fills every byte that counts.
        P_.reset(new char[n]);
        Capacity_ = n;
    }
    Size_ = n;
    Loaded_ = true;
    return P_.get();
}

namespace {

// First bytes of every archive: signature, length, count, data offset.
constexpr std::int64_t kHeaderSize = 16;
// The smallest data offset that leaves room for one directory entry's
// first byte after the header and the eight bytes before the data.
constexpr std::int64_t kSmallestAnfang = 25;

std::int32_t BigEndian32(const char* p) {
    auto u = [&](int k) { return std::uint32_t(static_cast<unsigned char>(p[k])); };
    return static_cast<std::int32_t>((u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3));
}

TBigStatus Fail(TBigStatus Status, TBig& Big, TLoadProblems* Problems, const std::string& Dateiname) {
    Big = TBig{};
    if (Problems) Problems->Add(Dateiname, 0, {}, {BigStatusReason(Status), {}, {}});
    return Status;
}

// Closes the directory entry collected so far: names are trimmed and
// lowered (A-Z only, other bytes stay); entries whose data would lie
// outside the archive of Length bytes are left out and reported. An entry
// of an image in memory is a view into it; one of a file is read later.
void FinishEntry(TBig& Big, TIni& Ini, std::string& Name, int HeaderBytes, const char* Image, std::int64_t Length,
                 const std::shared_ptr<TBigFile>& File, TLoadProblems* Problems, const std::string& Dateiname) {
    std::string trimmed(Trim(Name));
    LowerAZInPlace(trimmed);
    Name.clear();
    if (HeaderBytes < 8) {
        if (Problems) Problems->Add(Dateiname, 0, trimmed, {TReasonKind::DirectoryCut, {}, {}});
        return;
    }
    if (Ini.Offset < 0 || Ini.Dateispeicher < 0 || std::int64_t(Ini.Offset) + Ini.Dateispeicher > Length) {
        ++Big.Beyond;
        if (Problems)
            Problems->Add(trimmed, 0, {},
                          {TReasonKind::EntryOutside,
                           {std::to_string(Ini.Offset), std::to_string(Ini.Dateispeicher), std::to_string(Length)},
                           {}});
        return;
    }
    Ini.Name = std::move(trimmed);
    Ini.File = File;
    if (File == nullptr) Ini.Data = std::string_view(Image + Ini.Offset, std::size_t(Ini.Dateispeicher));
    Big.Inis.push_back(std::move(Ini));
}

// The lookup index, when the directory is not sorted by name.
void SortLookup(TBig& Big) {
    const auto& inis = Big.Inis;
    const auto byName = [&](std::int32_t a, std::int32_t b) {
        return inis[std::size_t(a)].Name < inis[std::size_t(b)].Name;
    };
    Big.Lookup.clear();
    bool sorted = true;
    for (std::size_t i = 1; i < inis.size() && sorted; ++i) sorted = !(inis[i].Name < inis[i - 1].Name);
    if (sorted) return;
    Big.Lookup.resize(inis.size());
    for (std::size_t i = 0; i < inis.size(); ++i) Big.Lookup[i] = std::int32_t(i);
    std::stable_sort(Big.Lookup.begin(), Big.Lookup.end(), byName);
}

// The header fields and the directory of the archive image of Length bytes.
void ReadDirectory(TBig& Big, const char* Image, std::int64_t Length, const std::shared_ptr<TBigFile>& File,
                   TLoadProblems* Problems, const std::string& Dateiname) {
    const char* ba = Image;
    const std::int32_t anzahl = BigEndian32(ba + 8);
    const std::int32_t anfang = BigEndian32(ba + 12);
    Big.Dateispeicher = std::int32_t(Length - 1);
    Big.Anzahl = anzahl;
    Big.Anfang = anfang;
    if (anzahl > 0) Big.Inis.reserve(std::size_t(std::min<std::int64_t>(anzahl, (anfang - kHeaderSize) / 9 + 1)));

    // The directory runs from byte 16 to Anfang - 9. Each entry: offset and
    // size (4 bytes each), then the name up to a zero byte. The name's first
    // byte is always taken, so a name has at least one byte; a name still
    // open at the end of the directory ends there.
    const std::int64_t last = std::int64_t(anfang) - 9;
    TIni ini;
    std::string name;
    std::uint32_t offset = 0, size = 0;
    int j = 0;
    for (std::int64_t p = kHeaderSize; p <= last; ++p) {
        const auto b = static_cast<unsigned char>(ba[p]);
        if (j < 4) {
            offset = (offset << 8) | b;
        } else if (j < 8) {
            size = (size << 8) | b;
        } else if (j == 8 || b != 0) {
            name.push_back(char(b));
        } else {
            ini.Offset = std::int32_t(offset);
            ini.Dateispeicher = std::int32_t(size);
            FinishEntry(Big, ini, name, 8, Image, Length, File, Problems, Dateiname);
            ini = TIni{};
            offset = size = 0;
            j = 0;
            continue;
        }
        ++j;
    }
    if (j > 0) {
        ini.Offset = std::int32_t(offset);
        ini.Dateispeicher = std::int32_t(size);
        // The zero byte of the name was lost (or the header's data offset
        // is too small): the name is cut, and the entry would not be found
        // under its real name without a word.
        if (j >= 8 && Problems)
            Problems->Add(Dateiname, 0, std::string(Trim(name)), {TReasonKind::LastNameCut, {}, {}});
        FinishEntry(Big, ini, name, j, Image, Length, File, Problems, Dateiname);
    }
    SortLookup(Big);
}

// Opens the file at Path for reading into File and gives its size; only a
// regular file is taken (a named pipe would block the load until something
// writes to it, a device never ends). Nothing is open on failure but what
// File closes.
bool OpenRegular(const std::filesystem::path& Path, TBigFile& File, std::int64_t& Size) {
#ifdef _WIN32
    const HANDLE f = CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    File.F = f;
    LARGE_INTEGER size{};
    if (GetFileType(f) != FILE_TYPE_DISK || !GetFileSizeEx(f, &size)) return false;
    Size = size.QuadPart;
#else
    const int f = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a pipe must not block the open
    if (f < 0) return false;
    File.F = f;
    struct stat st {};
    if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Size = std::int64_t(st.st_size);
#endif
    return true;
}

// Opens the archive file at Path and keeps it open in File.
TBigStatus OpenFile(const std::filesystem::path& Path, TBigFile& File) {
    std::int64_t n = 0;
    if (!OpenRegular(Path, File, n)) return TBigStatus::CannotOpen;
    if (n > std::numeric_limits<std::int32_t>::max()) return TBigStatus::TooLarge;
    if (n < kHeaderSize) return TBigStatus::TooShort;
    File.Size = std::size_t(n);
    return TBigStatus::Ok;
}

// The folder's entries, as an archive packed of it would list them: the
// A-Z-lowered names in ascending byte order, equal ones by the names as
// written (two files whose names differ only in letter case).
void SortAsPacked(std::vector<std::pair<std::string, TIni>>& Entries) {
    std::stable_sort(Entries.begin(), Entries.end(), [](const auto& a, const auto& b) {
        if (a.second.Name != b.second.Name) return a.second.Name < b.second.Name;
        return a.first < b.first;
    });
}

std::string Utf8Relative(const std::filesystem::path& p, const std::filesystem::path& Folder) {
    const std::u8string u = p.lexically_relative(Folder).generic_u8string();
    std::string name(u.begin(), u.end());
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

}  // namespace

std::size_t TBigFile::ReadLoose(std::int64_t Offset, char* To, std::size_t n) const {
    TBigFile open;
    std::int64_t size = 0;
    if (!OpenRegular(Path, open, size)) return 0;
    return open.ReadOpen(Offset, To, n);
}

namespace {

// How much of a folder is taken at most: a folder chosen by mistake (a
// whole drive) must not keep the load walking for ever, and one stray huge
// file must not fill the memory; no definition file comes near these.
constexpr std::size_t kFolderMaxEntries = 200000;
constexpr std::int64_t kLooseMaxBytes = std::int64_t(256) << 20;

}  // namespace

TReasonKind BigStatusReason(TBigStatus Status) {
    switch (Status) {
        case TBigStatus::TooShort:
            return TReasonKind::ArchiveTooShort;
        case TBigStatus::TooLarge:
            return TReasonKind::ArchiveTooLarge;
        case TBigStatus::BadStart:
            return TReasonKind::ArchiveBadStart;
        case TBigStatus::Ok:
        case TBigStatus::CannotOpen:
            break;
    }
    return TReasonKind::ArchiveNotOpened;
}

TBigStatus BigLesen(const std::string& Dateiname, TBig& Big, TLoadProblems* Problems) {
    Big = TBig{};
    if (Dateiname.empty()) return Fail(TBigStatus::CannotOpen, Big, Problems, Dateiname);
    if (IsFolder(Dateiname)) return ReadFolder(Dateiname, Big, Problems);
    auto file = std::make_shared<TBigFile>();
    const TBigStatus status = OpenFile(FsPath(Dateiname), *file);
    if (status != TBigStatus::Ok) return Fail(status, Big, Problems, Dateiname);
    const std::int64_t n = std::int64_t(file->Size);
    // The header, then the directory up to the first entry's data.
    char header[kHeaderSize];
    if (file->Read(0, header, sizeof header) != sizeof header)
        return Fail(TBigStatus::CannotOpen, Big, Problems, Dateiname);
    const std::int32_t anfang = BigEndian32(header + 12);
    if (anfang < kSmallestAnfang || anfang > n) return Fail(TBigStatus::BadStart, Big, Problems, Dateiname);
    std::vector<char> directory(std::size_t(anfang), '\0');
    if (file->Read(0, directory.data(), directory.size()) != directory.size())
        return Fail(TBigStatus::CannotOpen, Big, Problems, Dateiname);
    ReadDirectory(Big, directory.data(), n, file, Problems, Dateiname);
    return TBigStatus::Ok;
}

TBigStatus BigFromMemory(std::vector<char> Image, TBig& Big, TLoadProblems* Problems, const std::string& Dateiname) {
    Big = TBig{};
    if (Image.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
        return Fail(TBigStatus::TooLarge, Big, Problems, Dateiname);
    if (std::int64_t(Image.size()) < kHeaderSize) return Fail(TBigStatus::TooShort, Big, Problems, Dateiname);
    const std::int64_t length = std::int64_t(Image.size());
    const std::int32_t anfang = BigEndian32(Image.data() + 12);
    if (anfang < kSmallestAnfang || anfang > length) return Fail(TBigStatus::BadStart, Big, Problems, Dateiname);
    Big.BA = std::move(Image);
    ReadDirectory(Big, Big.BA.data(), length, nullptr, Problems, Dateiname);
    return TBigStatus::Ok;
}

bool IsFolder(const std::string& Path) {
    std::error_code ec;
    return !Path.empty() && std::filesystem::is_directory(FsPath(Path), ec);
}

TBigStatus ReadFolder(const std::string& Ordner, TBig& Big, TLoadProblems* Problems) {
    namespace fs = std::filesystem;
    Big = TBig{};
    const fs::path folder = FsPath(Ordner);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return Fail(TBigStatus::CannotOpen, Big, Problems, Ordner);
    const auto problem = [&](const fs::path& p, TReasonKind kind, std::vector<std::string> values = {}) {
        if (Problems) Problems->Add(PathText(p), 0, {}, {kind, std::move(values), {}});
    };
    std::vector<std::pair<std::string, TIni>> entries;
    std::int64_t total = 0;
    // Links to folders are not followed (a link loop cannot keep the walk
    // going); a link to a file is read as the file.
    fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec), end;
    if (ec) return Fail(TBigStatus::CannotOpen, Big, Problems, Ordner);
    for (; it != end; it.increment(ec)) {
        if (ec) {
            problem(folder, TReasonKind::FolderUnreadable, {ec.message()});
            ec.clear();
            break;
        }
        const fs::path& p = it->path();
        std::error_code sec;
        const fs::file_status st = fs::status(p, sec);
        if (sec) {
            problem(p, TReasonKind::FileUnreadable, {sec.message()});
            continue;
        }
        if (fs::is_directory(st)) continue;
        if (!fs::is_regular_file(st)) {
            problem(p, TReasonKind::NotARegularFile);
            continue;
        }
        if (entries.size() >= kFolderMaxEntries) {
            problem(folder, TReasonKind::TooManyFiles, {std::to_string(kFolderMaxEntries)});
            break;
        }
        const std::uintmax_t size = fs::file_size(p, sec);
        if (sec) {
            problem(p, TReasonKind::FileUnreadable, {sec.message()});
            continue;
        }
        if (std::int64_t(size) > kLooseMaxBytes) {
            problem(p, TReasonKind::FileTooLarge);
            continue;
        }
        // An editor that saves in two steps leaves the file empty for a moment:
        // read as it is, but said, so that the next save is awaited.
        const std::string ext = LowerAZ(p.extension().string());
        if (size == 0 && (ext == ".ini" || ext == ".inc" || ext == ".str")) problem(p, TReasonKind::FileEmpty);
        auto file = std::make_shared<TBigFile>();
        file->Path = p;
        file->Size = std::size_t(size);
        TIni ini;
        std::string written = Utf8Relative(p, folder);
        ini.Name = std::string(Trim(written));
        LowerAZInPlace(ini.Name);
        ini.Dateispeicher = std::int32_t(size);
        ini.Offset = 0;
        ini.File = std::move(file);
        total += std::int64_t(size);
        entries.emplace_back(std::move(written), std::move(ini));
    }
    SortAsPacked(entries);
    Big.Inis.reserve(entries.size());
    for (auto& e : entries) Big.Inis.push_back(std::move(e.second));
    Big.Anzahl = std::int32_t(Big.Inis.size());
    Big.Dateispeicher = std::int32_t(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    SortLookup(Big);
    return TBigStatus::Ok;
}

std::size_t OverlayFolder(TBig& Big, TBig&& Loose) {
    const std::size_t n = Loose.Inis.size();
    // Replaced entries keep their place; new ones join in name order when
    // the archive is in name order, else at its end (the lookup follows).
    const bool sorted = Big.Lookup.empty();
    std::vector<TIni> added;
    for (TIni& ini : Loose.Inis) {
        const int at = FindEntry(Big, ini.Name);
        if (at >= 0)
            Big.Inis[std::size_t(at)] = std::move(ini);
        else
            added.push_back(std::move(ini));
    }
    if (!added.empty()) {
        for (TIni& ini : added) Big.Inis.push_back(std::move(ini));
        if (sorted)
            std::stable_sort(Big.Inis.begin(), Big.Inis.end(),
                             [](const TIni& a, const TIni& b) { return a.Name < b.Name; });
    }
    // The load sizes its heap by the archive: the folder's bytes come on top.
    const std::int64_t total = std::int64_t(Big.Dateispeicher) + Loose.Dateispeicher;
    Big.Dateispeicher = std::int32_t(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    Big.Anzahl = std::int32_t(Big.Inis.size());
    SortLookup(Big);
    return n;
}

void SplitLines(std::string_view Text, TLines& Lines) {
    // Room for one line per LF up front: no regrowth for LF and CR LF text.
    // A list that has room for a line every 16 bytes already (the line
    // stream hands its room from entry to entry) is spared the count, a
    // pass over the text that costs as much as the split itself.
    if (Lines.capacity() - Lines.size() < Text.size() / 16 + 1)
        Lines.reserve(Lines.size() + std::size_t(std::count(Text.begin(), Text.end(), '\n')) + 1);
    const char* p = Text.data();
    const char* const e = p + Text.size();
#ifdef MR_BYTES16
    // Sixteen bytes at a time, every line end of them in turn: lines are
    // short (some twenty bytes), so a search per line would mostly set up.
    // The LF of a CR LF in the same sixteen bytes is left out of the mask;
    // one in the next sixteen is seen after the line it ends has been taken.
    for (const char* b = p; e - b >= 16; b += 16) {
        const TBytes16 v(b);
        const unsigned cr = v.Match('\r');
        for (unsigned m = cr | (v.Match('\n') & ~(cr << 1)); m != 0; m &= m - 1) {
            const char* end = b + std::countr_zero(m);
            if (end < p) continue;
            Lines.emplace_back(p, std::size_t(end - p));
            if (*end == '\r' && end + 1 < e && end[1] == '\n') ++end;
            p = end + 1;
        }
    }
#endif
    while (p < e) {
        const char* end = FindEither(p, e, '\n', '\r');
        Lines.emplace_back(p, std::size_t(end - p));
        if (end == e) return;  // the last line has no line end
        if (*end == '\r' && end + 1 < e && end[1] == '\n') ++end;
        p = end + 1;
    }
}

std::string_view EntryBytes(TIni& Ini) {
    if (Ini.File == nullptr) return Ini.Data;
    if (!Ini.Own.Loaded()) {
        const std::size_t n = std::size_t(Ini.Dateispeicher);
        Ini.Own.Shorten(Ini.File->Read(Ini.Offset, Ini.Own.Room(n), n));
    }
    return Ini.Own.View();
}

void LendRoom(TIni& Ini, TEntryBytes& Room) {
    if (Ini.File != nullptr && !Ini.Own.Loaded() && Room.Capacity() > Ini.Own.Capacity()) Ini.Own.swap(Room);
}

const TLines& BinToSL(TIni& Ini) {
    Ini.SL.clear();
    SplitLines(EntryBytes(Ini), Ini.SL);
    return Ini.SL;
}

void ReleaseEntry(TIni& Ini, TEntryBytes* Room) {
    TLines().swap(Ini.SL);
    if (Room != nullptr) {
        if (Ini.Own.Capacity() > Room->Capacity()) Ini.Own.swap(*Room);
        Room->Clear();
    }
    Ini.Own = TEntryBytes();
}

TBig ReaderCopy(const TBig& Big) {
    TBig r;
    r.Dateispeicher = Big.Dateispeicher;
    r.Anzahl = Big.Anzahl;
    r.Anfang = Big.Anfang;
    r.Beyond = Big.Beyond;
    r.Lookup = Big.Lookup;
    r.Inis.resize(Big.Inis.size());
    for (std::size_t i = 0; i < Big.Inis.size(); ++i) {
        const TIni& from = Big.Inis[i];
        TIni& to = r.Inis[i];
        to.Name = from.Name;
        to.Dateispeicher = from.Dateispeicher;
        to.Offset = from.Offset;
        to.Data = from.Data;
        to.File = from.File;
    }
    return r;
}

int FindEntry(const TBig& Big, std::string_view Name) {
    const auto& inis = Big.Inis;
    if (!Big.Lookup.empty()) {
        const auto name = [&](std::int32_t k) { return std::string_view(inis[std::size_t(k)].Name); };
        const auto it = LowerBound(Big.Lookup, Name, name);
        return it != Big.Lookup.end() && name(*it) == Name ? *it : -1;
    }
    const auto name = [](const TIni& Ini) { return std::string_view(Ini.Name); };
    const auto it = LowerBound(inis, Name, name);
    return it != inis.end() && name(*it) == Name ? int(it - inis.begin()) : -1;
}

}  // namespace mr
