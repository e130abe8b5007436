#!/usr/bin/env python3
"""The include cycles among the files of one folder, by file.

Walks the quoted includes of the files git tracks under the folder (headers
and sources alike; an include of a header counts from the file that writes it)
and prints the size of each strongly connected group of more than one file,
largest first, and the arrows that run between its sub-folders:
    tools/includes/cycles.py VyrClient/Lib/QelSimulation/objects
    tools/includes/cycles.py --list VyrClient/Lib/QelSimulation/objects   # the files of each group
A header and its .cpp count as one unit (the .cpp includes its header, the
header does not need its .cpp), so "units" below are header/source pairs.
With --top-apart the files at the folder's top stay files of their own: its
headers are the interface below every sub-folder and its sources sit above them
all, as the layer check's order for the folder has it. Each --mutual a:b sets aside
the includes between two sub-folders declared to know each other, to show the
cycles that stand without them:
    tools/includes/cycles.py --top-apart --mutual actors:proxies --mutual triggers:proxies \
        VyrClient/Lib/QelSimulation/objects
Each --pair a:b does the same for two units of one sub-folder that know each
other (paths below the folder, without the extension); a declared pair that no
longer includes each other both ways is reported, so that it comes off the line:
    tools/includes/cycles.py --top-apart --pair object/QelPLDojo:object/QelPLDojoContainer \
        presentation/world
With --check it is a test: it names each cycle left beside the declared pairs
and sub-folders, and each declared pair that no longer includes each other both
ways, and fails when there is any; it passes otherwise.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reach import include_graph, tracked_files  # noqa: E402


def unit_of(folder, top_apart):
    def unit(path):
        if top_apart and os.path.dirname(path) == folder:
            return path
        return os.path.splitext(path)[0]
    return unit


def strongly_connected(nodes, edges):
    """Tarjan's groups, without recursion (the graph may be deep)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            v, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on_stack.add(w)
                    work.append((w, iter(sorted(edges.get(w, ())))))
                    advanced = True
                    break
                if w in on_stack:
                    low[v] = min(low[v], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                group = set()
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    group.add(w)
                    if w == v:
                        break
                groups.append(group)
    return groups


def sub_folder(folder, path):
    rest = os.path.relpath(path, folder)
    return rest.split("/")[0] if "/" in rest else "."


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--list", action="store_true", help="print the units of each cycle")
    parser.add_argument("--check", action="store_true",
                        help="fail naming each cycle that is not declared and each stale declaration")
    parser.add_argument("--top-apart", action="store_true", help="the top folder's files as units of their own")
    parser.add_argument("--mutual", action="append", default=[], metavar="A:B",
                        help="leave out the includes between sub-folders A and B, both ways")
    parser.add_argument("--pair", action="append", default=[], metavar="A:B",
                        help="leave out the includes between units A and B of one sub-folder, both ways")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    folder = args.folder.rstrip("/")
    unit = unit_of(folder, args.top_apart)
    files = tracked_files(root)
    graph = include_graph(root, files)
    inside = [f for f in files if f.startswith(folder + "/")]
    if not inside:
        print(f"{folder}: no tracked files", file=sys.stderr)
        return 1
    units = {unit(f) for f in inside}
    apart = set()
    for pair in args.mutual:
        a, _, b = pair.partition(":")
        apart |= {(a, b), (b, a)}
    pairs, stale = set(), []
    for pair in args.pair:
        a, _, b = (os.path.join(folder, u) for u in pair.partition(":"))
        for u in (a, b):
            if u not in units:
                print(f"{folder}: --pair {pair}: {os.path.relpath(u, folder)} is no unit of the folder", file=sys.stderr)
                return 1
        if sub_folder(folder, a) != sub_folder(folder, b):
            print(f"{folder}: --pair {pair}: the units stand in different sub-folders (use --mutual)", file=sys.stderr)
            return 1
        pairs |= {(a, b), (b, a)}
    edges, arrows, paired = {}, {}, set()
    for f in inside:
        for t in graph.get(f, []):
            if not t.startswith(folder + "/") or unit(t) == unit(f):
                continue
            if (unit(f), unit(t)) in pairs:
                paired.add((unit(f), unit(t)))
            elif (sub_folder(folder, f), sub_folder(folder, t)) not in apart:
                edges.setdefault(unit(f), set()).add(unit(t))
                arrows.setdefault((unit(f), unit(t)), f"{f} -> {t}")
    for pair in args.pair:
        a, _, b = (os.path.join(folder, u) for u in pair.partition(":"))
        if (a, b) not in paired or (b, a) not in paired:
            stale.append(pair)
    groups = sorted((g for g in strongly_connected(units, edges) if len(g) > 1), key=len, reverse=True)
    largest = len(groups[0]) if groups else 1
    print(f"{folder}: {len(units)} units, largest include cycle {largest} units, {len(groups)} cycles")
    for pair in args.pair:
        a, _, b = pair.partition(":")
        print(f"  declared pair {a} <-> {b}" + (": no longer includes each other both ways" if pair in stale else ""))
    for g in groups:
        print(f"  cycle of {len(g)} units")
        if args.check:
            print("    undeclared: " + " ".join(os.path.relpath(u, folder) for u in sorted(g)))
        if args.list:
            for u in sorted(g):
                print("    " + os.path.relpath(u, folder))
        if args.list:
            for (a, b), text in sorted(arrows.items()):
                if a in g and b in g and sub_folder(folder, a) != sub_folder(folder, b):
                    print("    arrow " + text)
    if args.check and (groups or stale):
        print(f"{folder}: {len(groups)} undeclared include cycles, {len(stale)} stale declarations", file=sys.stderr)
        return 1
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
