#!/usr/bin/env python3
"""Every product source beside its header.

A class keeps its header and its source in one folder. This lists each source
of the product (outside tests/, tools/, bench/, fuzz/ and third_party/) whose
one header of the same name stands in another folder, and fails when there is
any; a name with several headers and none beside its source is left alone, as
it names no one header:
    tools/includes/beside.py
"""
import argparse
import os
import subprocess
import sys

OUTSIDE = ("tests/", "tools/", "bench/", "fuzz/", "third_party/")
HEADERS = (".h", ".hpp")
SOURCES = (".cpp",)


def product_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files"], check=True, capture_output=True, text=True).stdout
    return [f for f in out.splitlines() if not f.startswith(OUTSIDE)]


def apart(files):
    """(source, header) for each source whose one header of its name stands in another folder."""
    headers = {}
    for f in files:
        base, ext = os.path.splitext(f)
        if ext in HEADERS:
            headers.setdefault(os.path.basename(base), []).append(f)
    found = []
    for f in sorted(files):
        base, ext = os.path.splitext(f)
        if ext not in SOURCES:
            continue
        named = headers.get(os.path.basename(base), [])
        if len(named) != 1 or any(os.path.dirname(h) == os.path.dirname(f) for h in named):
            continue
        found.append((f, named[0]))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    found = apart(product_files(os.path.abspath(args.root)))
    for source, header in found:
        print(f"{source}: its header {header} stands in another folder")
    if found:
        print(f"{len(found)} sources apart from their headers: move the header or the source beside the other",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
