#include "model/FsPath.h"

#include "model/Text.h"

namespace mr {

std::filesystem::path FsPath(std::string_view utf8) {
#ifdef _WIN32
    std::u8string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // The shortest piece at i that is valid UTF-8 is the code point there.
        std::size_t n = 1;
        while (n <= 4 && i + n <= utf8.size() && !IsValidUtf8(utf8.substr(i, n))) ++n;
        if (n > 4 || i + n > utf8.size()) {
            s.push_back(u8'|');
            ++i;
            continue;
        }
        for (std::size_t k = 0; k < n; ++k) s.push_back(static_cast<char8_t>(utf8[i + k]));
        i += n;
    }
    try {
        return std::filesystem::path(s);
    } catch (...) {
        return std::filesystem::path(u8"|");  // the library's conversion refused it after all
    }
#else
    std::string s(utf8);
    for (char& c : s)
        if (c == '\\') c = '/';
    return std::filesystem::path(std::move(s));
#endif
}

std::string PathText(const std::filesystem::path& p) {
#ifdef _WIN32
    // By hand rather than through the library, which throws on a lone surrogate.
    const std::wstring w = p.generic_wstring();
    std::string s;
    s.reserve(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        char32_t c = char32_t(w[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(w[++i]) - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = U'?';
        AppendUtf8(s, c);
    }
    return s;
#else
    return p.generic_string();
#endif
}

}  // namespace mr
