#!/usr/bin/env python3
"""How many .cpp files reach a header, directly or through other headers.

Walks the quoted includes of the files git tracks, so it needs no build:
    tools/includes/reach.py QelSobAvatar.h QelParty.h
    tools/includes/reach.py --list QelParty.h      # the files themselves
    tools/includes/reach.py --product QelSobAvatar.h   # leaves out tests/, tools/, bench/, fuzz/
A name matches a header by its file name, or by a path suffix when it holds a '/'.
"""
import argparse
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
NON_PRODUCT = ("tests/", "tools/", "bench/", "fuzz/")


def tracked_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "*.h", "*.hpp", "*.cpp", "*.inl"],
                         check=True, capture_output=True, text=True).stdout
    return [line for line in out.splitlines() if line]


def include_graph(root, files):
    known = set(files)
    by_name = {}
    for f in files:
        by_name.setdefault(os.path.basename(f), []).append(f)
    graph = {}
    for f in files:
        try:
            with open(os.path.join(root, f), encoding="utf-8", errors="replace") as src:
                text = src.read()
        except OSError:
            continue
        targets = []
        for inc in INCLUDE.findall(text):
            here = os.path.normpath(os.path.join(os.path.dirname(f), inc))
            if inc in known:
                targets.append(inc)
            elif here in known:
                targets.append(here)
            else:
                # An include path the build adds: take the one file that ends so.
                ends = [k for k in by_name.get(os.path.basename(inc), []) if k.endswith("/" + inc)]
                if len(ends) == 1:
                    targets.append(ends[0])
        graph[f] = targets
    return graph


def reaching(graph, wanted):
    """Every file that includes one of the wanted headers, directly or not."""
    back = {}
    for f, targets in graph.items():
        for t in targets:
            back.setdefault(t, []).append(f)
    seen = set()
    todo = list(wanted)
    while todo:
        for f in back.get(todo.pop(), []):
            if f not in seen:
                seen.add(f)
                todo.append(f)
    return seen


def matching(files, name):
    if "/" in name:
        return {f for f in files if f == name or f.endswith("/" + name)}
    return {f for f in files if os.path.basename(f) == name}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("headers", nargs="+")
    parser.add_argument("--list", action="store_true", help="print the .cpp files as well")
    parser.add_argument("--product", action="store_true", help="count only the product's own sources")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    files = tracked_files(root)
    graph = include_graph(root, files)
    sources = [f for f in files if f.endswith(".cpp")]
    if args.product:
        sources = [f for f in sources if not f.startswith(NON_PRODUCT)]
    status = 0
    for name in args.headers:
        wanted = matching(files, name)
        if not wanted:
            print(f"{name}: no such header", file=sys.stderr)
            status = 1
            continue
        reached = reaching(graph, wanted)
        hits = sorted(s for s in sources if s in reached)
        direct = sum(1 for s in hits if wanted & set(graph.get(s, [])))
        print(f"{name}: {len(hits)} .cpp files reach it ({direct} include it themselves)")
        if args.list:
            for s in hits:
                print("  " + s)
    return status


if __name__ == "__main__":
    sys.exit(main())
