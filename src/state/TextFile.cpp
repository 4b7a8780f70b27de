#include "state/TextFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "state/Errors.h"

#ifdef _WIN32
#include "model/WinApi.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace mr {

namespace fs = std::filesystem;

bool FileExists(std::string_view utf8) {
    if (utf8.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(FsPath(utf8), ec);
}

bool SourceExists(std::string_view utf8) { return !utf8.empty() && WhyNotASource(utf8).empty(); }

namespace {

std::error_code LastError() {
#ifdef _WIN32
    return std::error_code(int(GetLastError()), std::system_category());
#else
    return std::error_code(errno, std::generic_category());
#endif
}

// Throws when nothing readable is at the path: missing, or no regular file.
void CheckReadable(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) throw TFileError(PathText(file), TFileProblem::Missing);
    if (ec) throw TFileError(PathText(file), TFileProblem::CannotRead, Because(ec));
    if (st.type() != fs::file_type::regular) throw TFileError(PathText(file), TFileProblem::NotAFile);
}

}  // namespace

TStringList LoadLines(const fs::path& file) {
    CheckReadable(file);
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw TFileError(PathText(file), TFileProblem::CannotRead, Because(errno ? LastError() : std::error_code()));
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        throw TFileError(PathText(file), TFileProblem::CannotRead);
    }
    if (in.bad()) throw TFileError(PathText(file), TFileProblem::CannotRead);
    std::string_view v(text);
    if (v.starts_with("\xEF\xBB\xBF")) v.remove_prefix(3);
    return SplitLines(v);
}

TStringList LoadLinesOrNone(const fs::path& file) {
    std::error_code ec;
    if (fs::status(file, ec).type() == fs::file_type::not_found) return {};
    return LoadLines(file);
}

bool IsWriteProtected(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec) return false;
#ifdef _WIN32
    // A folder's read-only attribute does not keep files out of it (the
    // system sets it on many folders); a refusal shows when the file is made.
    if (st.type() == fs::file_type::directory) return false;
    const DWORD a = GetFileAttributesW(path.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) return true;
    return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
#else
    if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) return true;
    return access(path.c_str(), W_OK) != 0 && errno != ENOENT;
#endif
}

namespace {

// The temporary files of a file: "<name>.<unique>.neu"; "<name>.neu" is
// what older versions of the program left.
bool IsTemporaryOf(const std::string& candidate, const std::string& name) {
    if (candidate.size() < name.size() + 4 || !candidate.starts_with(name + ".")) return false;
    return candidate.ends_with(".neu");
}

void RemoveStaleTemporaries(const fs::path& file) {
    const std::string name = PathText(file.filename());
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        const std::string n = PathText(it->path().filename());
        if (IsTemporaryOf(n, name) && it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
    }
}

fs::path UniqueTemporary(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long seed = [] {
        std::random_device rd;
        return (static_cast<unsigned long long>(rd()) << 32) ^ rd() ^
               static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    }();
#ifdef _WIN32
    const unsigned long long pid = GetCurrentProcessId();
#else
    const unsigned long long pid = static_cast<unsigned long long>(getpid());
#endif
    fs::path temp = file;
    temp += "." + std::to_string(pid) + "-" + std::to_string(seed % 1000000007ULL) + "-" + std::to_string(counter++) +
            ".neu";
    return temp;
}

// One open temporary file, created exclusively: an existing file of that
// name is never written into.
class TNewFile {
public:
    // false with the system's reason when it cannot be created.
    bool Create(const fs::path& p, std::error_code& ec) {
#ifdef _WIN32
        H = CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (H == INVALID_HANDLE_VALUE) {
            ec = LastError();
            return false;
        }
#else
        Fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd < 0) {
            ec = LastError();
            return false;
        }
#endif
        return true;
    }
    bool Write(std::string_view bytes, std::error_code& ec) {
        std::size_t done = 0;
        while (done < bytes.size()) {
#ifdef _WIN32
            DWORD n = 0;
            const DWORD part = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
            if (!WriteFile(H, bytes.data() + done, part, &n, nullptr)) {
                ec = LastError();
                return false;
            }
#else
            const ssize_t n = ::write(Fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                ec = LastError();
                return false;
            }
#endif
            done += std::size_t(n);
        }
        return true;
    }
    // To the disk, so that the renamed file is whole after a power cut.
    bool Flush(std::error_code& ec) {
#ifdef _WIN32
        if (!FlushFileBuffers(H)) {
#else
        if (::fsync(Fd) != 0) {
#endif
            ec = LastError();
            return false;
        }
        return true;
    }
    bool Close(std::error_code& ec) {
        bool ok = true;
#ifdef _WIN32
        if (H != INVALID_HANDLE_VALUE && !CloseHandle(H)) ok = false;
        H = INVALID_HANDLE_VALUE;
#else
        if (Fd >= 0 && ::close(Fd) != 0) ok = false;
        Fd = -1;
#endif
        if (!ok) ec = LastError();
        return ok;
    }
    ~TNewFile() {
        std::error_code ignored;
        Close(ignored);
    }

private:
#ifdef _WIN32
    HANDLE H = INVALID_HANDLE_VALUE;
#else
    int Fd = -1;
#endif
};

bool PutInPlace(const fs::path& temp, const fs::path& file, std::error_code& ec) {
#ifdef _WIN32
    if (!MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ec = LastError();
        return false;
    }
    return true;
#else
    fs::rename(temp, file, ec);
    if (ec) return false;
    // The new name itself reaches the disk with the folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
#endif
}

bool IsRefusal(std::error_code ec) {
    const std::error_condition c = ec.default_error_condition();
    return c == std::errc::permission_denied || c == std::errc::operation_not_permitted ||
           c == std::errc::read_only_file_system;
}

}  // namespace

namespace {

// Refuses what the user protected and what is no file: the checks before
// a file is replaced.
void CheckReplaceable(const fs::path& file) {
    const std::string name = PathText(file);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(file, ec);
    if (st.type() != fs::file_type::not_found && !ec) {
        if (st.type() != fs::file_type::regular) throw TFileError(name, TFileProblem::NotAFile);
        if (IsWriteProtected(file)) throw TFileError(name, TFileProblem::WriteProtected);
    }
    // A protected folder is named itself: every file in it meets the same refusal.
    if (fs::is_directory(folder, ec) && IsWriteProtected(folder))
        throw TFileError(PathText(folder), TFileProblem::FolderProtected);
}

// The bytes into a new temporary file beside the file, flushed to the
// disk, then renamed over it.
void ReplaceWhole(const fs::path& file, std::string_view bytes) {
    const std::string name = PathText(file);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const fs::path temp = UniqueTemporary(file);
    TNewFile out;
    std::error_code why;
    if (!out.Create(temp, why)) {
        if (IsRefusal(why)) throw TFileError(PathText(folder), TFileProblem::FolderProtected);
        throw TFileError(name, TFileProblem::CannotWrite, Because(why));
    }
    if (!out.Write(bytes, why) || !out.Flush(why) || !out.Close(why) || !PutInPlace(temp, file, why)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw TFileError(name, TFileProblem::CannotWrite, Because(why));
    }
}

// A device or a pipe named as an output (/dev/stdout, a FIFO a script
// reads) cannot be replaced, only written into; every byte is checked.
bool WriteIntoStream(const fs::path& file, std::string_view bytes) {
#ifdef _WIN32
    (void)file;
    (void)bytes;
    return false;
#else
    std::error_code ec;
    const fs::file_type t = fs::status(file, ec).type();
    if (ec || (t != fs::file_type::character && t != fs::file_type::fifo)) return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) throw TFileError(PathText(file), TFileProblem::CannotWrite, Because(LastError()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::error_code why = n < 0 ? LastError() : std::make_error_code(std::errc::io_error);
            ::close(fd);
            throw TFileError(PathText(file), TFileProblem::CannotWrite, Because(why));
        }
        done += std::size_t(n);
    }
    if (::close(fd) != 0) throw TFileError(PathText(file), TFileProblem::CannotWrite, Because(LastError()));
    return true;
#endif
}

// The file an output names: a symbolic link is followed, so that the link
// stays and its target gets the new content.
fs::path OutputTarget(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) return file;
    const fs::path target = fs::weakly_canonical(file, ec);
    return ec ? file : target;
}

}  // namespace

void SaveLines(const fs::path& file, const TStringList& lines) {
    CheckReplaceable(file);
    RemoveStaleTemporaries(file);
    std::string bytes;
    for (const auto& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    ReplaceWhole(file, bytes);
}

void CheckOutput(const fs::path& output) {
    if (output.empty()) return;
    const fs::path file = OutputTarget(output);
    std::error_code ec;
    const fs::file_type t = fs::status(file, ec).type();
    if (t == fs::file_type::character || t == fs::file_type::fifo) return;  // written into, see SaveOutput
    CheckReplaceable(file);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, ec)) {
        std::error_code missing;
        const bool there = fs::exists(folder, missing);
        throw TFileError(PathText(file), TFileProblem::CannotWrite,
                         Because(ec      ? ec
                                 : there ? std::make_error_code(std::errc::not_a_directory)
                                         : std::make_error_code(std::errc::no_such_file_or_directory)));
    }
    // A trial temporary file shows that the folder takes a new file.
    const fs::path temp = UniqueTemporary(file);
    TNewFile trial;
    std::error_code why;
    if (!trial.Create(temp, why)) {
        if (IsRefusal(why)) throw TFileError(PathText(folder), TFileProblem::FolderProtected);
        throw TFileError(PathText(file), TFileProblem::CannotWrite, Because(why));
    }
    trial.Close(why);
    fs::remove(temp, ec);
}

void SaveOutput(const fs::path& output, std::string_view bytes) {
    const fs::path file = OutputTarget(output);
    if (WriteIntoStream(file, bytes)) return;
    CheckReplaceable(file);
    ReplaceWhole(file, bytes);
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec) && !ec;
}

std::string WhyNotASource(std::string_view utf8) {
    std::error_code ec;
    const fs::file_status st = fs::status(FsPath(utf8), ec);
    switch (st.type()) {
        case fs::file_type::regular:
        case fs::file_type::directory:  // read as the archive packed of it
            return {};
        case fs::file_type::not_found:
            return "does not exist";
        case fs::file_type::character:
        case fs::file_type::block:
            return "is a device, not an archive or folder";
        case fs::file_type::fifo:
            return "is a pipe (FIFO), not an archive or folder";
        case fs::file_type::socket:
            return "is a socket, not an archive or folder";
        default:
            break;
    }
    if (ec) return "cannot be read (" + SystemReasonText(ec, false) + ")";
    return "is not a file";
}

TFolderLock::TFolderLock(const fs::path& folder) {
    // A protected folder gets no lock file: nothing is saved there anyway.
    if (IsWriteProtected(folder)) return;
    const fs::path file = folder / "Sperre.lock";
#ifdef _WIN32
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    OVERLAPPED o{};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &o)) {
        CloseHandle(h);
        return;
    }
    Handle = h;
#else
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    // flock belongs to the open file, so a second lock of the same process
    // (another session) waits as well as one of another process.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return;
        }
    }
    Handle = reinterpret_cast<void*>(static_cast<std::intptr_t>(fd) + 1);
#endif
}

TFolderLock::~TFolderLock() {
    if (!Handle) return;
#ifdef _WIN32
    HANDLE h = static_cast<HANDLE>(Handle);
    OVERLAPPED o{};
    UnlockFileEx(h, 0, 1, 0, &o);
    CloseHandle(h);
#else
    const int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(Handle) - 1);
    ::flock(fd, LOCK_UN);
    ::close(fd);
#endif
}

}  // namespace mr
