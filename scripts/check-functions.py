#!/usr/bin/env python3
"""The size of the functions in the sources a change touches, checked with
clang-tidy's readability-function-size and
readability-function-cognitive-complexity, without a build.

The budget: a function of at most MAX_LINES lines (with its blank lines and
comments: about two screens) and a cognitive complexity of at most
MAX_COMPLEXITY (clang-tidy's count of branches, loops and jumps, each the
more the deeper it is nested). Lambdas count as functions of their own.
Functions that were larger before the budget are listed in
scripts/function-budget.txt with their figures: such a function may not
grow past them, and once it is split its line goes.

    python3 scripts/check-functions.py [FILE ...]

Without files it checks the C++ sources under src/, tools/ and tests/ that
differ from the merge base with main (committed or not, untracked ones
included); a changed header brings the .cpp file of its unit. On main
itself, on a clean tree, or where no main is known, nothing is checked.
Every fault is printed as "file:line: ..." and the exit code is 1 when
there is one, else 0.
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

MAX_LINES = 100
MAX_COMPLEXITY = 40

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
BUDGET_FILE = os.path.join(ROOT, "scripts", "function-budget.txt")
FOLDERS = ("src/", "tools/", "tests/")

WARNING = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+: warning: (?P<what>function '(?P<name>[^']+)'|lambda) "
                     r"(?P<rest>.*)\[readability-function-(?P<check>size|cognitive-complexity)\]")
COMPLEXITY = re.compile(r"has cognitive complexity of (\d+)")
LINES = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+: note: (\d+) lines including whitespace and comments")
ERROR = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+: error: (?P<what>.*)")


def git(*args):
    r = subprocess.run(["git", "-C", ROOT, *args], capture_output=True, text=True)
    return r.stdout.split("\n") if r.returncode == 0 else None


def changed_files():
    """The sources that differ from the merge base with main, or [] with the reason."""
    base = None
    for ref in ("main", "origin/main"):
        out = git("merge-base", "HEAD", ref)
        if out and out[0]:
            base = out[0]
            break
    if base is None:
        return [], "no main branch to compare with"
    names = (git("diff", "--name-only", "--diff-filter=ACMR", base) or []) + \
        (git("ls-files", "--others", "--exclude-standard") or [])
    files = set()
    for n in names:
        if not n.startswith(FOLDERS) or not n.endswith((".cpp", ".h")):
            continue
        if n.endswith(".h"):
            n = n[:-2] + ".cpp"
        if os.path.isfile(os.path.join(ROOT, n)):
            files.add(n)
    return sorted(files), f"changed against {base[:10]}"


def qt_flags():
    if shutil.which("pkg-config") is None:
        return []
    r = subprocess.run(["pkg-config", "--cflags", "Qt6Widgets", "Qt6Charts"], capture_output=True, text=True)
    return r.stdout.split() + ["-fPIC"] if r.returncode == 0 else []


def tidy(file, qt):
    config = ("{CheckOptions: ["
              f"{{key: readability-function-size.LineThreshold, value: {MAX_LINES}}}, "
              f"{{key: readability-function-cognitive-complexity.Threshold, value: {MAX_COMPLEXITY}}}, "
              "{key: readability-function-cognitive-complexity.DescribeBasicIncrements, value: false}]}")
    header = re.escape(os.path.join(ROOT, file[:-4] + ".h"))
    flags = ["-std=c++20", "-I" + os.path.join(ROOT, "src"), "-I" + os.path.join(ROOT, "tools"),
             "-I" + os.path.join(ROOT, "tests"), '-DMR_TEST_DATA=""', '-DMR_SOURCE_DIR=""', '-DMR_BINARY_DIR=""',
             '-DMR_VERSION=""']
    if file.startswith(("src/app/", "tests/app/")):
        flags += qt
    cmd = ["clang-tidy", "--quiet", "-checks=-*,readability-function-size,readability-function-cognitive-complexity",
           "-config=" + config, "-header-filter=^" + header + "$", os.path.join(ROOT, file), "--", *flags]
    r = subprocess.run(cmd, capture_output=True, text=True)
    return file, r.stdout + r.stderr


def budget():
    """(file, function) -> (lines, complexity) of the functions larger before the budget."""
    listed = {}
    if not os.path.isfile(BUDGET_FILE):
        return listed
    with open(BUDGET_FILE, encoding="utf-8") as f:
        for text in f:
            text = text.split("#", 1)[0].split()
            if len(text) == 4:
                listed[(text[0], text[1])] = (int(text[2]), int(text[3]))
    return listed


def faults_of(output, listed):
    """The faults of one clang-tidy run: (place, message)."""
    found = {}  # (file, line, name) -> [lines, complexity]
    errors = []
    pending = None
    for text in output.split("\n"):
        text = text.replace(ROOT + os.sep, "")
        m = WARNING.match(text)
        if m:
            name = m.group("name") or "lambda"
            key = (m.group("file"), int(m.group("line")), name)
            figures = found.setdefault(key, [0, 0])
            c = COMPLEXITY.search(m.group("rest"))
            if c:
                figures[1] = int(c.group(1))
            pending = key if m.group("check") == "size" else None
            continue
        m = LINES.match(text)
        if m and pending is not None:
            found[pending][0] = int(m.group(3))
            continue
        m = ERROR.match(text)
        if m:
            errors.append((f"{m.group('file')}:{m.group('line')}", "clang-tidy cannot read it: " + m.group("what")))
    out = list(errors)
    for (file, line, name), (lines, complexity) in sorted(found.items()):
        allowed_lines, allowed_complexity = listed.get((file, name), (MAX_LINES, MAX_COMPLEXITY))
        over = []
        if lines > allowed_lines:
            over.append(f"{lines} lines (at most {allowed_lines})")
        if complexity > allowed_complexity:
            over.append(f"cognitive complexity {complexity} (at most {allowed_complexity})")
        if over:
            out.append((f"{file}:{line}", f"{name}: " + ", ".join(over) + "; split it into functions that "
                        "each do one step"))
    return out


def main():
    if shutil.which("clang-tidy") is None:
        print("check-functions: clang-tidy is not installed (bash scripts/install-deps.sh)")
        return 1
    if len(sys.argv) > 1:
        files, why = [os.path.relpath(os.path.abspath(f), ROOT) for f in sys.argv[1:]], "as given"
    else:
        files, why = changed_files()
    print(f"functions: {len(files)} file(s) {why}; at most {MAX_LINES} lines and a cognitive complexity of "
          f"{MAX_COMPLEXITY} each")
    if not files:
        return 0
    listed = budget()
    qt = qt_flags()
    faults = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for file, output in pool.map(lambda f: tidy(f, qt), files):
            for place, message in faults_of(output, listed):
                print(f"{place}: {message}")
                faults += 1
    if faults:
        print(f"check-functions: {faults} fault(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
