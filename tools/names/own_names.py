#!/usr/bin/env python3
"""The identifiers of product code that hold a Spanish word.

The project's own identifiers are English. The names already there
(known_names.txt) are allowed until they are renamed; a new one fails, and so
does a known one that is gone (take its line out).
    tools/names/own_names.py                  # the check (exit 1 on a new or a gone name)
    tools/names/own_names.py --list           # every such identifier, one a line
    tools/names/own_names.py --write-known    # writes known_names.txt from the tree
    --documents DIR                           # names in backticks in DIR/*.md are not
                                              # the project's own: left out of all three;
                                              # a name one subsystem's pages alone write
                                              # only in that subsystem's code (below)
    --list --wider                            # also with the rename tables' Spanish words
                                              # (words.txt, picture_words.txt) of four letters
                                              # or more; the check knows them all but the
                                              # ones English has too (dice, solo, meta...),
                                              # so this lists what those find, to read by hand
Words it knows: spanish_words.txt. File names are checked as identifiers.

The documents number their top headings N.M, N the subsystem (0.N heads the services of
subsystem N); what a document writes before its first numbered heading belongs to the subsystems
its headings name, and a document without one to all. Only a plain lower-case word is narrowed
so. A file's subsystems are those that write its name (a test, benchmark or fuzz case: the name
of the product file it stands for, under the same folders), else those of its folder's files.
A member reached through `.`, `->` or `::` that the documents name is its type's, not the file's.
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


LOWER_WORD = re.compile(r"[a-z]+")
HEADING = re.compile(r"^# \w+ (\d+)\.(\d+)\b", re.M)
# a member or a scoped name: what follows is declared elsewhere
MEMBER = re.compile(r"(?:\.|->|::)\s*([A-Za-z_][A-Za-z0-9_]*)")


def quoted_names(text):
    names = set()
    for quoted in re.findall(r"`([^`\n]+)`", text):
        for name in IDENTIFIER.findall(quoted):
            names.update((name, name.split("_", 1)[0]))
    return names


def document_subsystems(folder):
    """Each name in backticks and the subsystems whose pages write it (None: every subsystem)."""
    where = {}
    if not folder:
        return where

    def note(names, subsystems):
        for name in names:
            if subsystems is None or where.get(name, set()) is None:
                where[name] = None
            else:
                where.setdefault(name, set()).update(subsystems)

    for file in sorted(os.listdir(folder)):
        if not file.endswith(".md"):
            continue
        with open(os.path.join(folder, file), encoding="utf-8", errors="replace") as f:
            text = f.read()
        heads = list(HEADING.finditer(text))
        if not heads:
            note(quoted_names(text), None)
            continue
        number = lambda head: int(head.group(2)) if head.group(1) == "0" else int(head.group(1))
        own = {number(h) for h in heads if h.group(1) != "0"} or {number(h) for h in heads}
        note(quoted_names(text[:heads[0].start()]), own)
        for i, head in enumerate(heads):
            end = heads[i + 1].start() if i + 1 < len(heads) else len(text)
            note(quoted_names(text[head.start():end]), {number(head)})
    return where


class Places:
    """The names a file may hold: those written everywhere or in more than one subsystem, and the
    ones a single subsystem writes where the file is that subsystem's."""

    def __init__(self, where, paths):
        # only a plain lower-case word is narrowed (`ruta`, `carpeta`): a variable's or a field's
        # name; a type, a function or a global is reached from the other subsystems' code
        narrowed = {n for n, s in where.items() if s is not None and len(s) == 1 and LOWER_WORD.fullmatch(n)}
        self.everywhere = set(where) - narrowed
        self.alone = {}
        for name in narrowed:
            for subsystems in (where[name],):
                self.alone.setdefault(next(iter(subsystems)), set()).add(name)
        self.where = where
        self.folders = {}
        for path in paths:
            if not path.startswith(MIRRORS + ("tools/",)):
                self.folders.setdefault(os.path.dirname(path), set()).update(self._named(path))
        self.allowed = {}

    def _named(self, path):
        stem = os.path.splitext(os.path.basename(path))[0]
        out = set()
        for name in (stem, "C" + stem, "Vyr" + stem, "Qel" + stem):
            out |= self.where.get(name) or set()
        return out

    def subsystems(self, path):
        for mirror in MIRRORS:
            if path.startswith(mirror):
                folder, base = os.path.split(path[len(mirror):])
                stem, ext = os.path.splitext(base)
                for affix in ("Tests", "Test", "Fixture", "Support"):
                    stem = stem[:-len(affix)] if stem.endswith(affix) and len(stem) > len(affix) else stem
                for prefix in ("BM_", "Bench", "Fuzz"):
                    stem = stem[len(prefix):] if stem.startswith(prefix) and len(stem) > len(prefix) else stem
                return frozenset(self._named(os.path.join(folder, stem + ext)) or self.folders.get(folder, set()))
        if path.startswith("tools/"):
            return frozenset()
        return frozenset(self._named(path) or self.folders.get(os.path.dirname(path), set()))

    def names(self, path):
        key = self.subsystems(path)
        if key not in self.allowed:
            allowed = set(self.everywhere)
            for subsystem in key:
                allowed |= self.alone.get(subsystem, set())
            self.allowed[key] = allowed
        return self.allowed[key]


MIRRORS = ("tests/", "bench/", "fuzz/")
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


def own_spanish(root, words, allowed, later=None, where=None):
    """Own identifiers and file names with a Spanish word; those only in LATER go to `later`.
    With `where` (document_subsystems), a name one subsystem alone writes is allowed only in
    that subsystem's files; without it every name in `allowed` is allowed everywhere."""
    found = {}
    later = {} if later is None else later
    paths = product_files(root)
    files = all_files(root)
    places = Places(where, files) if where else None
    allowed_in = places.names if places else (lambda path: allowed)
    for path in paths:
        # a file is named after its class: its name is checked like an identifier
        stem = os.path.splitext(os.path.basename(path))[0]
        if stem not in found and spanish(stem, words) and not stem_allowed(stem, allowed_in(path), words) \
                and not path.startswith(LATER):
            found[stem] = path
    # every file and folder of the project's own is named in English
    for path in files:
        parts = path.split("/")
        for i, part in enumerate(parts):
            stem = part.split(".")[0] if i == len(parts) - 1 else part
            if stem and stem not in found and spanish(stem, words) and \
                    not stem_allowed(stem, allowed_in(path), words):
                found[stem] = "/".join(parts[:i + 1])
    # a script's own names: its variables and functions, outside its comments and quoted texts
    for path in script_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            code = SCRIPT_NOISE.sub(" ", f.read())
        for name in {m.group(1) or m.group(2) for m in SCRIPT_NAME.finditer(code)}:
            if name not in allowed_in(path) and name not in found and spanish(name, words):
                found[name] = path
    for path in sorted(paths, key=lambda p: p.startswith(LATER)):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            code = NUMBER.sub(" ", CODE_NOISE.sub(" ", f.read()))
        here = allowed_in(path)
        names = set(IDENTIFIER.findall(code))
        if places:
            # a member or scoped name of a documented type is that type's, wherever it is used
            members = {m.group(1) for m in MEMBER.finditer(code)}
            own = set(IDENTIFIER.findall(MEMBER.sub(" ", code)))
            names = own | {n for n in members - own if n not in allowed}
        for name in names:
            if name in here or name in found or name in later:
                continue
            if spanish(name, words) and not stem_allowed(name, here, words):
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
    found = own_spanish(args.root, read_words(args.wider), allowed, later, document_subsystems(args.documents))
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
