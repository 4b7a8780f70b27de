/*
 * Collects the command line as UTF-8, on Windows by converting the system's UTF-16 arguments and
 * elsewhere from argv, which also serves when the Windows split fails.
 */
#include "state/Arguments.h"

#ifdef _WIN32
#include "model/WinApi.h"
#include <shellapi.h>
#endif

namespace mr {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
    int n = 0;
    if (LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n)) {
        std::vector<std::string> args;
        for (int i = 0; i < n; ++i) {
            // The length -1 makes the count include the terminating zero. A failed conversion
            // gives 0, and the one-character buffer then becomes an empty argument, so later
            // positions do not shift.
            const int len = WideCharToMultiByte(CP_UTF8, 0, w[i], -1, nullptr, 0, nullptr, nullptr);
            std::string a(std::size_t(len > 0 ? len : 1), '\0');
            if (len > 0) WideCharToMultiByte(CP_UTF8, 0, w[i], -1, a.data(), len, nullptr, nullptr);
            a.pop_back();  // the terminating zero
            args.push_back(std::move(a));
        }
        LocalFree(w);
        return args;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace mr
