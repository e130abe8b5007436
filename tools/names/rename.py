#!/usr/bin/env python3
"""Renames identifiers across the C++ of the tree, outside string and character literals.

    tools/names/rename.py MAP [--only PATH ...] [--except REGEX ...] [--dry-run]

MAP holds one "old new [other]" line ('#' starts a comment). Where `new` is already
an identifier in the code of a file that holds `old`, the rename could change which
declaration a use names: that file gets `other` when given, else the pair is refused. `--only` limits the files (prefixes of paths)
for names that are local to them; `--except` leaves out the files a pattern finds. Comments follow the rename, literals never do:
texts the player sees, log lines and file keys stay as they are.
After it, `tools/names/own_names.py --write-known` takes the renamed names off the list.
"""
import argparse
import os
import re
import subprocess
import sys

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
LITERAL = re.compile(r'[uUL8]*R"([^(\s]*)\(.*?\)\1"|[uUL8]*"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
SOURCES = ("*.h", "*.hpp", "*.cpp", "*.inl", "*.c", "*.mm")


def read_map(path):
    pairs, others = {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) not in (2, 3) or not all(IDENTIFIER.fullmatch(w) for w in line):
                sys.exit(f"{path}:{number}: expected 'old new [other]'")
            pairs[line[0]] = line[1]
            if len(line) == 3:
                others[line[0]] = line[2]
    return pairs, others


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
    parser.add_argument("--except", dest="skip", nargs="*", default=[])
    parser.add_argument("--dry-run", action="store_true")
    args = parser.parse_args()
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                          text=True).stdout.strip()
    pairs, others = read_map(args.map)
    # during a merge an unmerged path is listed once for each of its stages
    files = sorted(set(subprocess.run(["git", "-C", root, "ls-files", *SOURCES], check=True, capture_output=True,
                                      text=True).stdout.split()))
    if args.only:
        files = [f for f in files if f.startswith(tuple(args.only))]
    if args.skip:
        files = [f for f in files if not any(re.search(s, f) for s in args.skip)]

    texts, names, code_names = {}, {}, {}
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8", errors="surrogateescape") as f:
            texts[path] = f.read()
        code = "".join(split_literals(texts[path])[0::2])
        names[path] = set(IDENTIFIER.findall(code))
        # a word in a comment names no declaration, so it is no clash
        code_names[path] = set(IDENTIFIER.findall(COMMENT.sub(" ", code)))

    refused, in_file = set(), {}
    for old, new in pairs.items():
        for path in files:
            if old not in names[path] or new not in code_names[path] or new in pairs:
                continue
            other = others.get(old)
            if other and other not in code_names[path]:
                in_file.setdefault(path, {})[old] = other
                continue
            print(f"refused {old} -> {new}: {path} already names {new}")
            refused.add(old)
            break
    pairs = {o: n for o, n in pairs.items() if o not in refused}
    # two names that would become one in the same file
    for path in files:
        news = {}
        for old in names[path] & pairs.keys():
            new = in_file.get(path, {}).get(old, pairs[old])
            news.setdefault(new, []).append(old)
        for new, olds in news.items():
            if len(olds) > 1:
                print(f"refused {', '.join(sorted(olds))} -> {new}: both in {path}")
                refused.update(olds)
    pairs = {o: n for o, n in pairs.items() if o not in refused}

    changed = 0
    for path in files:
        if not names[path] & pairs.keys():
            continue
        here = {**pairs, **{o: n for o, n in in_file.get(path, {}).items() if o in pairs}}
        pieces = split_literals(texts[path])
        pieces[0::2] = [IDENTIFIER.sub(lambda m: here.get(m.group(0), m.group(0)), p) for p in pieces[0::2]]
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
