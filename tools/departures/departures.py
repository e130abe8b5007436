#!/usr/bin/env python3
"""Every departure from the design is commented where it is made and has its row in docs/DEPARTURES.md.

A departure's comment starts "Departure [slug]:" and says what the code does instead and why;
the table of docs/DEPARTURES.md, "Where it departs from the design", has one row per slug, its first cell
the slug in backticks and its last the kind of its reason: a fault it mends, a limit of this
machine, a ruling it follows, or a layout that keeps texts and controls off each other and on the
screen. The check fails on a comment whose slug has no row, on a row that no comment names and on
a row without one of the four kinds, so the table and the code cannot drift apart.
    tools/departures/departures.py --root .          # the check (exit 1 on any fault)
    tools/departures/departures.py --root . --list   # each slug with the places that make it
    tools/departures/departures.py --root . --kinds  # how many rows of each kind
"""
import argparse
import os
import re
import subprocess
import sys

COMMENT = re.compile(r"(?://|#|\*|--)\s*Departure \[([a-z0-9]+(?:-[a-z0-9]+)*)\]:")
# Anything that looks like the marker but is not well formed is a fault too, so a typo never hides a departure.
LOOSE = re.compile(r"Departure\s*\[")
TABLE = os.path.join("docs", "DEPARTURES.md")
HEADING = "# Where it departs from the design"
ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|")
KIND = re.compile(r"\|\s*([a-z]+)\s*\|\s*$")
KINDS = ("fault", "machine", "ruling", "layout")
SOURCES = (".cpp", ".h", ".hpp", ".inl", ".c", ".py", ".sh", ".cmake", ".txt", ".lua")


def tracked_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True, check=True).stdout
    return [name for name in out.decode("utf-8", "replace").split("\0") if name]


def code_slugs(root):
    slugs, faults = {}, []
    for name in tracked_files(root):
        if not name.endswith(SOURCES) or name.startswith("tools/departures/"):
            continue
        path = os.path.join(root, name)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                if not LOOSE.search(line):
                    continue
                match = COMMENT.search(line)
                if match:
                    slugs.setdefault(match.group(1), []).append(f"{name}:{number}")
                else:
                    faults.append(f"{name}:{number}: a departure comment must read 'Departure [slug]:' "
                                  "with a lower-case kebab slug")
    return slugs, faults


def table_rows(root):
    rows, kinds, faults, inside = {}, {}, [], False
    with open(os.path.join(root, TABLE), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#"):
                inside = line.strip() == HEADING
                continue
            if not inside:
                continue
            match = ROW.match(line)
            if match:
                slug = match.group(1)
                if slug in rows:
                    faults.append(f"{TABLE}:{number}: the row `{slug}` is there twice")
                rows[slug] = number
                kind = KIND.search(line)
                kinds[slug] = kind.group(1) if kind else ""
                if kinds[slug] not in KINDS:
                    faults.append(f"{TABLE}:{number}: the row `{slug}` ends in no kind of reason "
                                  f"({', '.join(KINDS)})")
    if not rows:
        faults.append(f"{TABLE}: no table under '{HEADING}'")
    return rows, kinds, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=".")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--kinds", action="store_true")
    args = parser.parse_args()
    slugs, faults = code_slugs(args.root)
    if args.list:
        for slug in sorted(slugs):
            print(f"{slug}: {', '.join(slugs[slug])}")
        return 0
    rows, kinds, row_faults = table_rows(args.root)
    if args.kinds:
        for kind in KINDS:
            print(f"{kind}: {sum(1 for k in kinds.values() if k == kind)}")
        print(f"in all: {len(kinds)}")
        return 0
    faults += row_faults
    for slug in sorted(set(slugs) - set(rows)):
        faults.append(f"{slugs[slug][0]}: the departure `{slug}` has no row in {TABLE}'s table "
                      f"'{HEADING[2:]}'")
    for slug in sorted(set(rows) - set(slugs)):
        faults.append(f"{TABLE}:{rows[slug]}: the row `{slug}` names no departure comment in the code")
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"departures: {len(slugs)} departures, each commented where it is made and in {TABLE}'s table")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
