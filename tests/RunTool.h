#pragma once
// Starts a tool of the build without a shell, so that its arguments reach it
// exactly as given (UTF-8 names, spaces and quotes included) on every system:
// Windows' cmd.exe would read a UTF-8 command in the ANSI code page, drop the
// outer quotes of a command that starts with one and keep the drive on "cd".

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/FsPath.h"

#ifdef _WIN32
#include "model/WinApi.h"
#else
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace mr::test {

// The tool's program in the build folder ("name.exe" where the build made
// one), or an empty path when the build has not made it.
inline std::filesystem::path BuiltTool(const std::string& name) {
    const std::filesystem::path p = std::filesystem::path(MR_BINARY_DIR) / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(p).concat(".exe"), ec))
        return std::filesystem::path(p).concat(".exe");
    if (std::filesystem::is_regular_file(p, ec)) return p;
    return {};
}

// The bytes of a file the tool wrote (empty when there is none).
inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

#ifndef _WIN32
// A full disk for this process and the tools it starts while the object
// lives: a file may grow to the given bytes only, a write beyond fails as
// one on a full disk does (the size limit of the process, its signal
// ignored).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Before);
        Signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = Before;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Before);
        std::signal(SIGXFSZ, Signal);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit Before{};
    void (*Signal)(int) = nullptr;
};
#endif

// Runs tool with the UTF-8 arguments in the folder dir, its standard output
// written to the file out and its error output to err. Returns the exit
// code, -1 when the tool could not be started or did not end normally.
inline int RunTool(const std::filesystem::path& tool, const std::vector<std::string>& args,
                   const std::filesystem::path& dir, const std::filesystem::path& out,
                   const std::filesystem::path& err) {
#ifdef _WIN32
    // One command line that the program's start splits back into args.
    auto quoted = [](const std::wstring& a) {
        if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) return a;
        std::wstring q = L"\"";
        std::size_t backslashes = 0;
        for (wchar_t c : a) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            q.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
            backslashes = 0;
            q.push_back(c);
        }
        q.append(2 * backslashes, L'\\');
        return q + L"\"";
    };
    std::wstring command = quoted(tool.wstring());
    for (const std::string& a : args) command += L" " + quoted(FsPath(a).wstring());
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    auto open = [&](const std::filesystem::path& p) {
        return CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE o = open(out), e = open(err);
    int code = -1;
    if (o != INVALID_HANDLE_VALUE && e != INVALID_HANDLE_VALUE) {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = nullptr;
        si.hStdOutput = o;
        si.hStdError = e;
        PROCESS_INFORMATION pi{};
        if (CreateProcessW(tool.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, dir.c_str(), &si, &pi)) {
            WaitForSingleObject(pi.hProcess, INFINITE);
            DWORD exit = 0;
            if (GetExitCodeProcess(pi.hProcess, &exit)) code = int(exit);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        }
    }
    if (o != INVALID_HANDLE_VALUE) CloseHandle(o);
    if (e != INVALID_HANDLE_VALUE) CloseHandle(e);
    return code;
#else
    // Everything the child needs is made before the fork.
    const std::string program = tool.string(), where = dir.string(), o = out.string(), e = err.string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int fo = open(o.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fe = open(e.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fo < 0 || fe < 0 || dup2(fo, 1) < 0 || dup2(fe, 2) < 0 || chdir(where.c_str()) != 0) _exit(127);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

}  // namespace mr::test
