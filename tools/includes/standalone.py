#!/usr/bin/env python3
"""Which sources compile only inside their unity batch.

A unity batch lets a source lean on the includes, `using` lines and helpers of
the files before it, so it breaks once the batches split differently. This
compiles every C++ source of the tree alone, with its own command from the
compile_commands.json of a tree configured without batches, plus -fsyntax-only
(no objects), and lists each one that fails with its first error. Files the
build writes (the header check's one-include sources among them) are left out.
It takes a while, so it runs by hand and not in ctest:
    cmake -S . -B build-nounity -G Ninja -DVYR_UNITY=OFF -DCMAKE_PREFIX_PATH=$HOME/.cache/vyr-deps/prefix
    taskset -c 0-11 tools/includes/standalone.py --build build-nounity --jobs 8
    tools/includes/standalone.py --build build-nounity VyrClient/Client/Main/ui   # only a folder's sources
The exit status is 1 when a source fails alone.
"""
import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_command(entry):
    """The entry's compile command with its output and dependency files dropped."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        out.append(arg)
    return out + ["-fsyntax-only"]


def first_error(text):
    for line in text.splitlines():
        if "error:" in line:
            return line.strip()
    lines = [line for line in text.splitlines() if line.strip()]
    return lines[0].strip() if lines else "(no message)"


def check(entry):
    done = subprocess.run(syntax_command(entry), cwd=entry["directory"],
                          capture_output=True, text=True)
    return entry["file"], done.returncode, first_error(done.stderr) if done.returncode else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build-nounity",
                        help="tree configured with -DVYR_UNITY=OFF (default build-nounity)")
    parser.add_argument("--jobs", type=int, default=8, help="compilers run at once (default 8)")
    parser.add_argument("folders", nargs="*", help="only these sources, or those under these folders (from the tree's top)")
    args = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build = os.path.abspath(args.build)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)

    prefixes = [os.path.join(root, folder.rstrip("/")) for folder in args.folders]
    seen = set()
    chosen = []
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        entry["file"] = path
        if not path.endswith((".cpp", ".cc", ".cxx")) or path in seen:
            continue
        if path.startswith(build + "/") or not path.startswith(root + "/"):
            continue
        if prefixes and not any(path == p or path.startswith(p + "/") for p in prefixes):
            continue
        seen.add(path)
        chosen.append(entry)

    failed = []
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for count, (path, code, error) in enumerate(pool.map(check, chosen), 1):
            if code:
                failed.append((os.path.relpath(path, root), error))
            if sys.stderr.isatty():
                print(f"\r{count}/{len(chosen)} compiled, {len(failed)} failed", end="", file=sys.stderr)
    if sys.stderr.isatty():
        print(file=sys.stderr)
    for path, error in sorted(failed):
        print(f"{path}\n    {error}")
    print(f"{len(failed)} of {len(chosen)} sources fail alone")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
