#!/usr/bin/env python3
"""The include rules of src/, tools/ and tests/, checked without a build.

1. Layers: a file under src/<layer>/ includes project headers only from its
   own layer or from a lower one. Layers of the same rank (archive, state and
   search) know nothing of each other, as their libraries in CMakeLists.txt
   do not link each other.
2. No circle: the units of src/ (a header and its .cpp are one unit) do not
   include each other in a circle, so that every unit can be read, tested
   and moved after the units it needs. A header that holds nothing but
   includes (model/Records.h gathers every record class) is no unit of its
   own: including it counts as including every header it gathers, followed
   through gathering headers inside it, so a circle cannot hide behind it.

3. tools/ and tests/ follow the layers too. A tool (tools/*.cpp, tools/cli,
   tools/gen) includes any layer of the core but never the window (app);
   the .big writer (tools/bigwriter), which the tests of every layer use,
   includes nothing of src/ above model. The tests of a layer
   (tests/<layer>/) include src/ as that layer may, the helpers of the tests
   of their own or a lower layer (tests/fixtures counts as ini, whose load
   it runs), the tests' own top-level helpers and the .big writer.

   python3 scripts/check-includes.py [ROOT]

ROOT is the project's folder (default: the folder above this script). Every
fault is printed as "file:line: ..." and the exit code is 1 when there is
one, else 0.
"""

import os
import re
import sys

# The layers bottom up; a layer may include its own and every lower rank.
RANKS = {
    "model": 0,
    "archive": 1,
    "state": 1,
    "search": 1,
    "ini": 2,
    "eval": 3,
    "abilities": 4,
    "view": 5,
    "app": 6,
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def sources(src):
    for dirpath, _, names in os.walk(src):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(dirpath, name), src).replace(os.sep, "/")


def includes(path):
    """The quoted includes of a file: (line number, included name)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def resolve(src, file, name):
    """The file under src/ an include names, or None for a header from elsewhere."""
    for candidate in (name, os.path.normpath(os.path.join(os.path.dirname(file), name)).replace(os.sep, "/")):
        if os.path.isfile(os.path.join(src, candidate)):
            return candidate
    return None


def unit(file):
    return os.path.splitext(file)[0]


def gathers_only(path):
    """True for a header whose only lines are includes, comments and "#pragma once"."""
    if not path.endswith(".h"):
        return False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            text = line.strip()
            if text and not text.startswith("//") and not re.match(r"#\s*(pragma\s+once|include)\b", text):
                return False
    return True


def gathered(src, target, seen=None):
    """The headers an include of target stands for: target itself, or for a
    header that only gathers others, every header it includes (and so on)."""
    if not gathers_only(os.path.join(src, target)):
        return [target]
    seen = set() if seen is None else seen
    if target in seen:
        return []
    seen.add(target)
    out = []
    for _, name in includes(os.path.join(src, target)):
        inner = resolve(src, target, name)
        if inner is not None:
            out.extend(gathered(src, inner, seen))
    return out


def circles(graph):
    """Every strongly connected set of more than one unit, each as one circle through it."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def connect(v):
        # Tarjan's algorithm, iteratively: the include graph may be deep.
        work = [(v, iter(sorted(graph.get(v, ()))))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        while work:
            node, edges = work[-1]
            advanced = False
            for w in edges:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on_stack.add(w)
                    work.append((w, iter(sorted(graph.get(w, ())))))
                    advanced = True
                    break
                if w in on_stack:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    members.append(w)
                    if w == node:
                        break
                if len(members) > 1:
                    found.append(sorted(members))

    for v in sorted(graph):
        if v not in index:
            connect(v)
    return found


def path_within(graph, members, start):
    """A shortest circle from start back to start through the given units."""
    inside = set(members)
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for w in sorted(graph.get(node, ())):
            if w == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if w in inside and w not in previous:
                previous[w] = node
                queue.append(w)
    return [start]


# The tools' folders: the highest layer of src/ each may include, and the
# folders of tools/ it may include ("" is tools/ itself).
TOOLS = {
    "": (5, {"cli", "bigwriter", "gen"}),
    "cli": (5, {"cli"}),
    "gen": (5, {"gen", "bigwriter"}),
    "bigwriter": (0, {"bigwriter"}),
}
# Folders of tests/ that are no layer of src/, with the layer they count as.
TEST_LAYERS = {"fixtures": "ini"}


def allowed_src(layer, rank, to_layer):
    """None when a file of the given layer and rank may include to_layer, else why not."""
    to_rank = RANKS.get(to_layer)
    if to_rank is None:
        return f"the layer {to_layer} is not known"
    if to_layer == layer or to_rank < rank:
        return None
    kind = "of the same rank as" if to_rank == rank else "above"
    return f"{to_layer} is a layer {kind} {layer or 'this folder'}"


def check_outside(root):
    """The layer rules of tools/ and tests/: the number of faults, each printed."""
    faults = 0
    for top in ("tools", "tests"):
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for file in sources(base):
            parts = file.split("/")
            folder = parts[0] if len(parts) > 1 else ""
            path = os.path.join(base, file)
            for number, name in includes(path):
                here = f"{top}/{file}:{number}: includes \"{name}\""
                in_src = resolve(os.path.join(root, "src"), "", name)
                in_tools = resolve(os.path.join(root, "tools"), "", name)
                near = os.path.normpath(os.path.join(os.path.dirname(path), name))
                why = None
                if top == "tools":
                    highest, folders = TOOLS.get(folder, TOOLS[""])
                    if in_src is not None:
                        to_layer = in_src.split("/")[0]
                        if RANKS.get(to_layer, 99) > highest:
                            why = f"{top}/{folder or '*.cpp'} may include src/ only up to " + \
                                  ", ".join(l for l, r in RANKS.items() if r <= highest)
                    elif in_tools is not None and in_tools.split("/")[0] not in folders:
                        why = f"tools/{folder or '*.cpp'} may include only " + ", ".join(sorted(folders))
                else:
                    layer = TEST_LAYERS.get(folder, folder)
                    rank = RANKS.get(layer)
                    if rank is None:
                        continue  # the tests' own top-level helpers and golden files
                    if os.path.isfile(near) and not in_src:
                        other = os.path.relpath(near, base).replace(os.sep, "/").split("/")
                        if len(other) > 1 and other[0] != folder:
                            other_rank = RANKS.get(TEST_LAYERS.get(other[0], other[0]))
                            if other_rank is None or other_rank > rank:
                                why = f"the helpers of tests/{other[0]} stand above tests/{folder}"
                    elif in_src is not None:
                        why = allowed_src(layer, rank, in_src.split("/")[0])
                    elif in_tools is not None and in_tools.split("/")[0] != "bigwriter":
                        why = "the tests of a layer use only the .big writer of tools/"
                if why:
                    print(f"{here}: {why}")
                    faults += 1
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    src = os.path.join(root, "src")
    faults = 0
    graph = {}  # unit -> units it includes
    where = {}  # (unit, unit) -> the first "file:line" of such an include
    for file in sources(src):
        layer = file.split("/")[0]
        rank = RANKS.get(layer)
        for number, name in includes(os.path.join(src, file)):
            target = resolve(src, file, name)
            if target is None:
                continue
            to_layer = target.split("/")[0]
            to_rank = RANKS.get(to_layer)
            if rank is None or to_rank is None:
                print(f"src/{file}:{number}: the layer of \"{name}\" is not known; name it in {__file__}'s RANKS")
                faults += 1
            elif to_layer != layer and to_rank >= rank:
                kind = "of the same rank as" if to_rank == rank else "above"
                allowed = [layer] + sorted((l for l, r in RANKS.items() if r < rank), key=lambda l: (RANKS[l], l))
                print(f"src/{file}:{number}: includes \"{name}\": {to_layer} is a layer {kind} {layer}; "
                      f"{layer} may include only {', '.join(allowed)}")
                faults += 1
            a = unit(file)
            for reached in gathered(src, target):
                b = unit(reached)
                if a != b:
                    graph.setdefault(a, set()).add(b)
                    where.setdefault((a, b), f"src/{file}:{number}" +
                                     ("" if reached == target else f" (through {target})"))
    faults += check_outside(root)
    for members in circles(graph):
        path = path_within(graph, members, members[0])
        print("circle of includes: " + " -> ".join(path))
        if len(members) > len(path) - 1:
            print("  (the units " + ", ".join(members) + " all reach each other)")
        for a, b in zip(path, path[1:]):
            print(f"  {where[(a, b)]}: {a} includes {b}")
        faults += 1
    if faults:
        print(f"check-includes: {faults} fault(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
