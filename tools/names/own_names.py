#!/usr/bin/env python3
"""The identifiers of product code that hold a Spanish word.

The project's own identifiers are English. The names already there
(known_names.txt) are allowed until they are renamed; a new one fails, and so
does a known one that is gone (take its line out).
    tools/names/own_names.py                  # the check (exit 1 on a new or a gone name)
    tools/names/own_names.py --list           # every such identifier, one a line
    tools/names/own_names.py --write-known    # writes known_names.txt from the tree
    --documents DIR                           # names in backticks in DIR/*.md are not
                                              # the project's own: left out of all three
    --list --wider                            # also with the rename tables' Spanish words
                                              # (words.txt, picture_words.txt) of four letters
                                              # or more; the check knows them all but the
                                              # ones English has too (dice, solo, meta...),
                                              # so this lists what those find, to read by hand
Words it knows: spanish_words.txt. File names are checked as identifiers.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PRODUCT = ("VyrClient/", "VyrShared/", "QelLib/", "port/", "core/", "engine/", "shared/", "gui/",
           "presentation/", "sound/", "network/", "tests/", "tools/", "bench/", "fuzz/", "scripts/", ".ci/")
# Renamed in a later step (the user script's verbs are being changed elsewhere): its
# identifiers are counted apart and allowed.
LATER = ()
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
WORD = re.compile(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+")
CODE_NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|[uUL]?R"([^(]*)\(.*?\)\1"|[uUL]?"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                        re.S)
# A script's comments and quoted texts (a log line it reads, a text it prints) are not its names;
# its names are the words it sets or calls: NAME=, $NAME, ${NAME}, name(), def name, local name.
SCRIPT_NOISE = re.compile(r"(?m)(^|\s)#[^\n]*|'[^'\n]*'|\"(?:\\.|[^\"\\\n])*\"")
SCRIPT_NAME = re.compile(r"(?<![\w-])([A-Za-z_][A-Za-z0-9_]*)(?==|\s*\(\))|\$\{?([A-Za-z_][A-Za-z0-9_]*)")
# a number such as 0xEF20CADA spells no word
NUMBER = re.compile(r"\b[0-9][0-9A-Za-z_']*")


def read_words(wider=False):
    with open(os.path.join(HERE, "spanish_words.txt"), encoding="utf-8") as f:
        words = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    if wider:
        for table in ("words.txt", "picture_words.txt"):
            with open(os.path.join(HERE, table), encoding="utf-8") as f:
                for line in f:
                    pair = line.split()
                    if len(pair) >= 2 and not pair[0].startswith("#") and pair[0] != pair[1] and len(pair[0]) >= 4:
                        words.add(pair[0])
    return words


def document_names(folder):
    names = set()
    if not folder:
        return names
    for name in os.listdir(folder):
        if name.endswith(".md"):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                for quoted in re.findall(r"`([^`\n]+)`", f.read()):
                    for name in IDENTIFIER.findall(quoted):
                        # a family of functions (`Family_Verb`) gives its name to the family's file
                        names.update((name, name.split("_", 1)[0]))
    return names


LOWERED = {}


def stem_allowed(stem, allowed, words):
    """A file named after a class it holds, with the project's prefix: `VyrXml` + `Contexto`."""
    if stem in allowed or "Vyr" + stem in allowed or "C" + stem in allowed:
        return True
    # a folder of a fuzz case named after what it reads: cabecera_http, CabeceraHttp
    if "_" in stem and "".join(w.capitalize() for w in stem.split("_")) in allowed:
        return True
    lowered = LOWERED.get(id(allowed))
    if lowered is None:
        lowered = LOWERED[id(allowed)] = {n.lower() for n in allowed if len(n) >= 5}
    if stem.lower() in lowered:
        return True
    # a test or a benchmark named after the class or function it measures: LectorTest, BM_LeerManifiesto
    for affix in ("Test", "Tests", "Bench", "Fixture"):
        if stem.endswith(affix) and len(stem) > len(affix) and stem_allowed(stem[:-len(affix)], allowed, words):
            return True
    if stem.startswith("BM_") and stem_allowed(stem[3:], allowed, words):
        return True
    return any(stem.endswith(n) and len(n) >= 5 and not spanish(stem[:-len(n)], words) for n in allowed)


def product_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "*.h", "*.cpp", "*.inl"],
                         check=True, capture_output=True, text=True).stdout
    return [f for f in out.splitlines() if f.startswith(PRODUCT)]


def all_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files"], check=True, capture_output=True, text=True).stdout
    return [f for f in out.splitlines() if f.startswith(PRODUCT)]


def script_files(root):
    """The shell and Python scripts: no C++ extension, a #! first line."""
    out = []
    for path in all_files(root):
        if path.endswith((".h", ".cpp", ".inl", ".c", ".mm")) or "/corpus/" in path or "/roads/" in path:
            continue
        try:
            with open(os.path.join(root, path), encoding="utf-8") as f:
                if f.readline().startswith("#!"):
                    out.append(path)
        except (UnicodeDecodeError, OSError):
            pass
    return out


def spanish(name, words):
    return any(w.lower() in words for w in WORD.findall(name))


def own_spanish(root, words, allowed, later=None):
    """Own identifiers and file names with a Spanish word; those only in LATER go to `later`."""
    found = {}
    later = {} if later is None else later
    paths = product_files(root)
    for path in paths:
        # a file is named after its class: its name is checked like an identifier
        stem = os.path.splitext(os.path.basename(path))[0]
        if stem not in found and spanish(stem, words) and not stem_allowed(stem, allowed, words) \
                and not path.startswith(LATER):
            found[stem] = path
    # every file and folder of the project's own is named in English
    for path in all_files(root):
        parts = path.split("/")
        for i, part in enumerate(parts):
            stem = part.split(".")[0] if i == len(parts) - 1 else part
            if stem and stem not in found and spanish(stem, words) and not stem_allowed(stem, allowed, words):
                found[stem] = "/".join(parts[:i + 1])
    # a script's own names: its variables and functions, outside its comments and quoted texts
    for path in script_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            code = SCRIPT_NOISE.sub(" ", f.read())
        for name in {m.group(1) or m.group(2) for m in SCRIPT_NAME.finditer(code)}:
            if name not in allowed and name not in found and spanish(name, words):
                found[name] = path
    for path in sorted(paths, key=lambda p: p.startswith(LATER)):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            code = NUMBER.sub(" ", CODE_NOISE.sub(" ", f.read()))
        for name in set(IDENTIFIER.findall(code)):
            if name in allowed or name in found or name in later:
                continue
            if spanish(name, words) and not stem_allowed(name, allowed, words):
                (later if path.startswith(LATER) else found)[name] = path
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(HERE)))
    parser.add_argument("--documents")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--write-known", action="store_true")
    parser.add_argument("--wider", action="store_true")
    args = parser.parse_args()
    if args.wider and not args.list:
        parser.error("--wider goes with --list: the check itself keeps its own word list")
    later = {}
    allowed = document_names(args.documents)
    found = own_spanish(args.root, read_words(args.wider), allowed, later)
    known_path = os.path.join(HERE, "known_names.txt")
    if args.write_known:
        with open(known_path, "w", encoding="utf-8") as f:
            f.write("# Identifiers with a Spanish word, allowed until renamed (tools/names/own_names.py).\n")
            f.writelines(name + "\n" for name in sorted(found))
        print(f"own names: {len(found)} written to {known_path}")
        return 0
    if args.list:
        for name in sorted(found):
            print(f"{name}\t{found[name]}")
        print(f"own names: {len(found)} with a Spanish word ({len(later)} more in files renamed later)")
        return 0
    with open(known_path, encoding="utf-8") as f:
        known = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    new = sorted(set(found) - known)
    # a known name its documents give is not gone: it is left out of the count
    words = read_words()
    gone = sorted(n for n in known - set(found) if not (args.documents and stem_allowed(n, allowed, words)))
    for name in new:
        print(f"{found[name]}: {name}: a new own identifier with a Spanish word; name it in English")
    for name in gone:
        print(f"{name}: no longer in the code; take its line out of tools/names/known_names.txt")
    print(f"own names: {len(found)} with a Spanish word, {len(new)} new, {len(gone)} gone"
          f" ({len(later)} more in files renamed later)")
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main())
