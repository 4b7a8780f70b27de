#pragma once
// Compares the lines of a pane with a golden file of tests/golden/eval (or
// another folder below tests/golden).
// On a difference the failure shows the first line that differs with three
// lines around it on both sides, with tabs drawn as "→" so that a missing or
// extra tab is visible, and says how to take the new lines as the golden
// ones.
//
// MR_UPDATE_GOLDEN=1 in the environment writes the pane into the file
// instead; check such a file by hand (git diff) before committing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eval/ViewState.h"
#include "search/Names.h"

namespace mr::test {

inline std::string ShowTabs(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\t')
            r += "→";
        else
            r += c;
    }
    return r;
}

// A line diff (longest common subsequence; the panes are short).
inline std::string LineDiff(const TMemo& expected, const TMemo& got) {
    const std::size_t n = expected.size(), m = got.size();
    std::vector<std::vector<std::size_t>> l(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            l[i][j] = expected[i] == got[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    std::ostringstream out;
    out << "--- expected (golden)\n+++ got\n";
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == got[j]) {
            out << "  " << ShowTabs(expected[i]) << "\n";
            ++i, ++j;
        } else if (i < n && (j == m || l[i + 1][j] >= l[i][j + 1])) {
            out << "- " << ShowTabs(expected[i++]) << "\n";
        } else {
            out << "+ " << ShowTabs(got[j++]) << "\n";
        }
    }
    return out.str();
}

// The first line where the two differ (a missing line differs too), with
// `context` lines before and after it on each side, numbered from 1; the
// differing line is marked with ">".
inline std::string FirstDifference(const TMemo& expected, const TMemo& got, std::size_t context = 3) {
    std::size_t k = 0;
    while (k < expected.size() && k < got.size() && expected[k] == got[k]) ++k;
    const std::size_t from = k > context ? k - context : 0;
    std::ostringstream out;
    out << "first difference at line " << k + 1 << " (expected " << expected.size() << " lines, got " << got.size()
        << "):\n";
    auto side = [&](const char* title, const TMemo& lines) {
        out << title << "\n";
        for (std::size_t i = from; i <= k + context && i < lines.size(); ++i)
            out << (i == k ? "> " : "  ") << i + 1 << ": " << ShowTabs(lines[i]) << "\n";
        if (k >= lines.size()) out << "> " << k + 1 << ": (no more lines)\n";
    };
    side("--- expected (golden)", expected);
    side("+++ got", got);
    return out.str();
}

// folder: below tests/golden.
inline ::testing::AssertionResult MatchesGolden(const TMemo& got, const std::string& name,
                                                const std::string& folder = "eval") {
    const std::string path = std::string(MR_TEST_DATA) + "/golden/" + folder + "/" + name;
    const char* update = std::getenv("MR_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream f(path, std::ios::binary);
        for (const auto& line : got) f << line << "\n";
        return ::testing::AssertionSuccess() << "written " << path;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) return ::testing::AssertionFailure() << "golden file missing: " << path;
    std::ostringstream text;
    text << f.rdbuf();
    const TMemo expected = SplitTextLines(text.str());
    if (expected == got) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << name << " differs from " << path << "\n"
           << FirstDifference(expected, got)
           << "If the new lines are right, run the test again with MR_UPDATE_GOLDEN=1 in the environment to write "
              "them into the golden file, and check it with git diff.";
}

}  // namespace mr::test
