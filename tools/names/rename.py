#!/usr/bin/env python3
"""Renames identifiers across the C++ of the tree, outside string and character literals.

    tools/names/rename.py MAP [--only PATH ...] [--dry-run]

MAP holds one "old new" pair a line ('#' starts a comment). A pair is refused when
`new` is already an identifier in a file that holds `old`: the rename could then
change which declaration a use names. `--only` limits the files (prefixes of paths)
for names that are local to them. Comments follow the rename, literals never do:
texts the player sees, log lines and file keys stay as they are.
After it, `tools/names/own_names.py --write-known` takes the renamed names off the list.
"""
import argparse
import os
import re
import subprocess
import sys

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
LITERAL = re.compile(r'[uUL8]*R"([^(\s]*)\(.*?\)\1"|[uUL8]*"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
SOURCES = ("*.h", "*.hpp", "*.cpp", "*.inl", "*.c", "*.mm")


def read_map(path):
    pairs = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) != 2 or not all(IDENTIFIER.fullmatch(w) for w in line):
                sys.exit(f"{path}:{number}: expected 'old new'")
            pairs[line[0]] = line[1]
    return pairs


def split_literals(text):
    """Alternating pieces: code, literal, code, literal, ..., code."""
    pieces, last = [], 0
    for m in LITERAL.finditer(text):
        # an apostrophe between digits is a digit separator, not a literal
        if m.group(0).startswith("'") and m.start() > 0 and text[m.start() - 1].isalnum():
            continue
        pieces += [text[last:m.start()], m.group(0)]
        last = m.end()
    pieces.append(text[last:])
    return pieces


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("map")
    parser.add_argument("--only", nargs="*", default=[])
    parser.add_argument("--dry-run", action="store_true")
    args = parser.parse_args()
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                          text=True).stdout.strip()
    pairs = read_map(args.map)
    # during a merge an unmerged path is listed once for each of its stages
    files = sorted(set(subprocess.run(["git", "-C", root, "ls-files", *SOURCES], check=True, capture_output=True,
                                      text=True).stdout.split()))
    if args.only:
        files = [f for f in files if f.startswith(tuple(args.only))]

    texts, names = {}, {}
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8", errors="surrogateescape") as f:
            texts[path] = f.read()
        code = "".join(split_literals(texts[path])[0::2])
        names[path] = set(IDENTIFIER.findall(code))

    refused = set()
    for old, new in pairs.items():
        for path in files:
            if old in names[path] and new in names[path] and new not in pairs:
                print(f"refused {old} -> {new}: {path} already names {new}")
                refused.add(old)
                break
    pairs = {o: n for o, n in pairs.items() if o not in refused}

    def swap(m):
        return pairs.get(m.group(0), m.group(0))

    changed = 0
    for path in files:
        if not names[path] & pairs.keys():
            continue
        pieces = split_literals(texts[path])
        pieces[0::2] = [IDENTIFIER.sub(swap, p) for p in pieces[0::2]]
        out = "".join(pieces)
        if out != texts[path]:
            changed += 1
            if not args.dry_run:
                with open(os.path.join(root, path), "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(out)
    print(f"{len(pairs)} renamed, {len(refused)} refused, {changed} files changed")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
