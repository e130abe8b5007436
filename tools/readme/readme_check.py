#!/usr/bin/env python3
"""Fails on what a formatter run over the README or docs/*.md would break: a
line that starts with '#' but is no heading ('#' marks and then a space), and
a code span that runs over a line's end, so a reflow cannot split it unseen;
and a table row with more cells than its heading, as an unescaped '|' inside a
code span makes (it cuts the row there)."""
import argparse
import re
import sys


def cells(line):
    # A '|' escaped with a backslash stays inside its cell, in a code span too.
    return len(re.split(r"(?<!\\)\|", line.strip().strip("|")))


def problems(text):
    fence = False
    heading = None
    for number, line in enumerate(text.split("\n"), 1):
        if line.lstrip().startswith("```"):
            fence = not fence
            continue
        if fence:
            continue
        if line.startswith("|"):
            if heading is None:
                heading = cells(line)
            elif cells(line) > heading:
                yield number, "a table row with more cells than its heading: escape a '|' inside it as '\\|'"
        else:
            heading = None
        if line.startswith("#") and not re.match(r"#{1,6} \S", line):
            yield number, "a '#' line that is no heading: a space goes after the '#' marks"
        # Double backticks open a span that may hold single ones; these files have none.
        if line.count("`") % 2:
            yield number, "a code span runs over the line's end: keep it on one line"
    if fence:
        yield number, "a code block is never closed"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", nargs="+")
    found = 0
    for path in parser.parse_args().files:
        with open(path, encoding="utf-8") as f:
            for number, why in problems(f.read()):
                print(f"{path}:{number}: {why}")
                found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
