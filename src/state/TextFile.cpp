#include "state/TextFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "state/Errors.h"

namespace mr {

bool FileExists(std::string_view utf8) {
    if (utf8.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(FsPath(utf8), ec);
}

TStringList SplitLines(std::string_view text) {
    TStringList lines;
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

TStringList LoadLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw TFileError(PathText(file), "the file cannot be opened");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw TFileError(PathText(file), "the file cannot be read");
    std::string_view v(text);
    if (v.starts_with("\xEF\xBB\xBF")) v.remove_prefix(3);
    return SplitLines(v);
}

void SaveLines(const std::filesystem::path& file, const TStringList& lines) {
    // Written beside the file and then put in its place, so that a failed
    // or interrupted write leaves the previous file whole.
    std::filesystem::path temp = file;
    temp += ".neu";
    auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw TFileError(PathText(file), "the file cannot be written (" + reason + ")");
    };
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) fail(errno != 0 ? std::generic_category().message(errno) : "it cannot be created");
        for (const auto& l : lines) out << l << "\r\n";
        out.flush();
        if (!out) fail(errno != 0 ? std::generic_category().message(errno) : "writing failed");
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) fail(ec.message());
}

}  // namespace mr
