#!/usr/bin/env python3
"""Checks the boundaries of the library's source folders.

Each folder under src/ is one subsystem; its CMakeLists.txt declares the subsystems
it may use (commonui_subsystem(NAME <folder> USES <folder>...)). This fails when

  - a source includes a header of a subsystem its folder does not declare,
  - the declared uses form a cycle, or
  - two files of src/ include each other in a circle (a header and its .cpp count
    as one file), or
  - a source outside a texts header (src/<folder>/*Texts.h) or the shared text table
    (src/host/CTextTable.cpp) writes a Chinese text literal: every text the user
    reads has one owner, or
  - the table of subsystems in docs/architecture.md (columns "Subsystem" and "Uses")
    differs from the declarations.

Usage: check-boundaries.py [<source root>]     (default: the checkout holding this script)
Exit status 0 when every boundary holds, 1 otherwise (each breach on one line).
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
SUBSYSTEM = re.compile(r'commonui_subsystem\s*\((.*?)\)', re.S)
KEYWORDS = {"NAME", "USES", "RESOURCES", "PUBLIC_HEADERS", "INSTALL_FOLDER"}


def parse_subsystems(src):
    """name -> {"uses": set, "installed": {installed path: source path}}"""
    subsystems = {}
    for folder in sorted(os.listdir(src)):
        cmake = os.path.join(src, folder, "CMakeLists.txt")
        if not os.path.isfile(cmake):
            continue
        text = re.sub(r"#.*", "", open(cmake, encoding="utf-8").read())
        match = SUBSYSTEM.search(text)
        if not match:
            continue
        args, key = {}, None
        for word in match.group(1).split():
            if word in KEYWORDS:
                key = word
                args.setdefault(key, [])
            elif key:
                args[key].append(word)
        name = args.get("NAME", [folder])[0]
        if name != folder:
            sys.exit(f"{cmake}: NAME {name} differs from its folder")
        install = args.get("INSTALL_FOLDER", [folder])[0]
        subsystems[name] = {
            "uses": set(args.get("USES", [])),
            "installed": {f"{install}/{h}": f"{folder}/{h}" for h in args.get("PUBLIC_HEADERS", [])},
        }
    return subsystems


def resolve(src, subsystems, including, path):
    """The src-relative file an include names, or None when it is not ours."""
    if path.startswith("CommonUI/"):
        path = path[len("CommonUI/"):]
        for sub in subsystems.values():
            if path in sub["installed"]:
                return sub["installed"][path]
    if "/" not in path:
        local = os.path.join(os.path.dirname(including), path)
        return local if os.path.isfile(os.path.join(src, local)) else None
    if path.split("/")[0] in subsystems and os.path.isfile(os.path.join(src, path)):
        return path
    return None


CJK = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")


def string_literals(text):
    """(line number, literal) of every string literal outside comments."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
        elif text.startswith("//", i):
            i = text.find("\n", i)
            if i < 0:
                return
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        elif c == "'":
            end = i + 1
            while end < n and text[end] != "'":
                end += 2 if text[end] == "\\" else 1
            i = end + 1
            continue
        elif c == '"':
            end = i + 1
            while end < n and text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            yield line, text[i:end + 1]
            i = end + 1
            continue
        i += 1


def owns_texts(rel):
    return rel.endswith("Texts.h") or rel == "host/CTextTable.cpp"


def unit(rel):
    return re.sub(r"(_p)?\.(h|cpp)$", "", rel)


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state, stack = {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def documented_uses(root):
    """Subsystem -> set of uses from the table in docs/architecture.md."""
    table = {}
    path = os.path.join(root, "docs", "architecture.md")
    header = None
    for line in open(path, encoding="utf-8"):
        cells = [c.strip().replace("`", "") for c in line.strip().strip("|").split("|")]
        if not line.lstrip().startswith("|"):
            header = None
            continue
        if header is None:
            header = cells
            continue
        if header[:2] != ["Subsystem", "Uses"] or set(line.strip()) <= set("|-: "):
            continue
        table[cells[0]] = {u.strip() for u in cells[1].split(",") if u.strip()}
    return table


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    src = os.path.join(root, "src")
    subsystems = parse_subsystems(src)
    breaches = []

    for name, sub in subsystems.items():
        for used in sorted(sub["uses"] - set(subsystems)):
            breaches.append(f"src/{name}/CMakeLists.txt: uses unknown subsystem {used}")
    cycle = find_cycle({n: s["uses"] & set(subsystems) for n, s in subsystems.items()})
    if cycle:
        breaches.append("declared uses form a cycle: " + " -> ".join(cycle))

    documented = documented_uses(root)
    for name in sorted(set(subsystems) | set(documented)):
        declared = subsystems.get(name, {}).get("uses")
        if declared != documented.get(name):
            breaches.append(f"docs/architecture.md: subsystem {name} uses {sorted(documented.get(name, []))} "
                            f"in the table, {sorted(declared or [])} in src/{name}/CMakeLists.txt")

    files = {}
    for name in subsystems:
        for entry in sorted(os.listdir(os.path.join(src, name))):
            if entry.endswith((".h", ".cpp")):
                rel = f"{name}/{entry}"
                files[rel] = open(os.path.join(src, rel), encoding="utf-8").read()

    for rel, text in files.items():
        if owns_texts(rel):
            continue
        for number, literal in string_literals(text):
            if CJK.search(literal):
                breaches.append(f"src/{rel}:{number}: text {literal} belongs in its subsystem's texts header")

    units = {}
    for rel, text in files.items():
        owner = rel.split("/")[0]
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(src, subsystems, rel, match.group(1))
            if target is None:
                continue
            used = target.split("/")[0]
            if used != owner and used not in subsystems[owner]["uses"]:
                breaches.append(f"src/{rel}:{number}: includes {match.group(1)} of subsystem {used}, "
                                f"which src/{owner}/CMakeLists.txt does not declare in USES")
            if unit(target) != unit(rel):
                units.setdefault(unit(rel), set()).add(unit(target))

    cycle = find_cycle(units)
    if cycle:
        breaches.append("files include each other in a circle: " + " -> ".join(cycle))

    for breach in breaches:
        print(breach)
    if breaches:
        return 1
    print(f"boundaries hold: {len(subsystems)} subsystems, {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
