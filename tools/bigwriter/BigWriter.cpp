/*
 * Builds an archive image completely in memory and only then puts it on disk. PackBig runs over
 * the entries twice: the first pass checks names and adds up sizes, the second fills a buffer of
 * exactly that size through a cursor that moves forward only. Folder contents take the same path,
 * with sorted, backslash-separated names. In PackFolder a failure while collecting or packing
 * therefore leaves an existing output file untouched.
 */
#include "bigwriter/BigWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace mr {

namespace {

// Changes the bytes A to Z only, whatever the locale, so bytes above 0x7F in a name keep their
// value in the sort key.
std::string LowerAsciiLetters(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Writes at a position of an image that is already at its full size.
class TImageWriter {
public:
    explicit TImageWriter(std::vector<char>& Image) : p(Image.data()) {}
    void BigEndian(std::uint32_t v) {
        p[0] = char(v >> 24);
        p[1] = char(v >> 16);
        p[2] = char(v >> 8);
        p[3] = char(v);
        p += 4;
    }
    void LittleEndian(std::uint32_t v) {
        p[0] = char(v);
        p[1] = char(v >> 8);
        p[2] = char(v >> 16);
        p[3] = char(v >> 24);
        p += 4;
    }
    void Bytes(std::string_view s) {
        // An empty view may carry a null pointer, which memcpy does not accept even for zero
        // bytes.
        if (!s.empty()) std::memcpy(p, s.data(), s.size());
        p += s.size();
    }
    void Zeros(std::size_t n) {
        std::memset(p, 0, n);
        p += n;
    }

private:
    // Advances with each write and is not checked against the end, so the bytes written must add
    // up to the size PackBig computed.
    char* p;
};

std::string Utf8(const std::filesystem::path& p) {
    const std::u8string u = p.generic_u8string();
    return std::string(u.begin(), u.end());
}

}  // namespace

void SortBigEntries(std::vector<TBigEntry>& Entries) {
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(Entries.size());
    for (std::size_t i = 0; i < Entries.size(); ++i) keys.emplace_back(LowerAsciiLetters(Entries[i].Name), i);
    // The comparison reads the original names through the indices, so the entries may be moved
    // only once the sort is done.
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return Entries[a.second].Name < Entries[b.second].Name;
    });
    std::vector<TBigEntry> sorted;
    sorted.reserve(Entries.size());
    for (const auto& k : keys) sorted.push_back(std::move(Entries[k.second]));
    Entries = std::move(sorted);
}

std::vector<char> PackBig(std::vector<TBigEntry> Entries, TBigOrder Order) {
    if (Order == TBigOrder::Sorted) SortBigEntries(Entries);

    // Header, directory and the eight bytes after it come before the data.
    std::uint64_t anfang = 16 + 8;
    // The sums are 64-bit so that they do not wrap before the limit check. One entry "a.ini" with
    // 10 bytes gives 24 + 8 + 5 + 1 = 38 as the first data offset and 48 in total.
    std::uint64_t total = 0;
    for (const auto& e : Entries) {
        if (e.Name.empty()) throw std::invalid_argument("an archive entry needs a name");
        // The directory ends a name with a zero byte, so one inside the name would cut it short
        // for a reader.
        if (e.Name.find('\0') != std::string::npos)
            throw std::invalid_argument("archive entry name with a zero byte: " + e.Name);
        anfang += 8 + e.Name.size() + 1;
        total += e.Data.size();
    }
    total += anfang;
    // Past this check the sizes and offsets below fit the 32-bit fields without loss.
    if (total > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("the archive would reach 2 GiB");

    std::vector<char> out(static_cast<std::size_t>(total));
    TImageWriter w(out);
    w.Bytes("BIGF");
    // The length field is little-endian in archives of this kind; the
    // reader does not use it.
    w.LittleEndian(std::uint32_t(total));
    w.BigEndian(std::uint32_t(Entries.size()));
    w.BigEndian(std::uint32_t(anfang));
    std::uint64_t offset = anfang;
    for (const auto& e : Entries) {
        w.BigEndian(std::uint32_t(offset));
        w.BigEndian(std::uint32_t(e.Data.size()));
        w.Bytes(e.Name);
        w.Zeros(1);
        offset += e.Data.size();
    }
    w.Zeros(8);
    for (const auto& e : Entries) w.Bytes(e.Data);
    return out;
}

std::vector<TBigEntry> CollectFolder(const std::filesystem::path& Folder) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(Folder)) throw std::runtime_error("not a folder: " + Utf8(Folder));
    std::vector<TBigEntry> entries;
    for (const auto& item : fs::recursive_directory_iterator(Folder)) {
        if (!item.is_regular_file()) continue;
        std::string name = Utf8(item.path().lexically_relative(Folder));
        std::replace(name.begin(), name.end(), '/', '\\');
        std::ifstream in(item.path(), std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + Utf8(item.path()));
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw std::runtime_error("cannot read " + Utf8(item.path()));
        entries.push_back({std::move(name), std::move(data)});
    }
    SortBigEntries(entries);
    return entries;
}

void WriteFile(const std::filesystem::path& Out, const std::vector<char>& Image) {
    std::ofstream out(Out, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + Utf8(Out));
    out.write(Image.data(), std::streamsize(Image.size()));
    // Closing flushes the buffer, so a full disk shows up in the check after it.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + Utf8(Out));
}

void PackFolder(const std::filesystem::path& Folder, const std::filesystem::path& Out) {
    WriteFile(Out, PackBig(CollectFolder(Folder)));
}

}  // namespace mr
