#!/usr/bin/env python3
"""Puts the project's own names in English across the tree, again and again alike.

    tools/names/english.py [--dry-run]

Three maps beside this file, applied in this order (each may be applied twice: an
applied line finds nothing the second time):
- files.map: "old/path new/path" a line. The file is moved (git mv) when the old one
  is there, and every text that names its old file name (an include, a CMake list, a
  road) names the new one.
- texts.map: "old<TAB>new" a line. Every tracked text file outside tools/names/ has
  the old text replaced where it stands as a whole (no letter, digit or '_' against
  it): launch keys, environment variables, log lines the tools read, pictures' names.
- logs.map: the project's own log lines, in the form of texts.map, applied with it.
- picture_words.txt: the words of the pictures' names, "spanish english" a line (a
  "spanish_words english_words" line takes a run of words together). Every
  captura_<words> (a picture the demo writes, its layout file, a prefix of a family of
  them) is named shot_<the words in English>, and captura.png shot.png.
- identifiers.map: identifiers, renamed by rename.py (outside string literals).
Lines starting with '#' are comments.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WORD_CHAR = r"[A-Za-z0-9_]"


def git(root, *args):
    return subprocess.run(["git", "-C", root, *args], check=True, capture_output=True, text=True).stdout


def read_pairs(path, separator=None):
    pairs = []
    if not os.path.exists(path):
        return pairs
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split(separator) if separator else line.split()
            if parts[0].startswith("@") and len(parts) == 3:
                parts = [parts[0] + "\t" + parts[1], parts[2]]
            if len(parts) != 2 or not parts[0] or not parts[1]:
                sys.exit(f"{path}:{number}: expected two fields")
            pairs.append((parts[0], parts[1]))
    return pairs


def pattern(old):
    before = f"(?<!{WORD_CHAR})" if re.match(WORD_CHAR, old[0]) else ""
    after = f"(?!{WORD_CHAR})" if re.match(WORD_CHAR, old[-1]) else ""
    return re.compile(before + re.escape(old) + after)


def text_files(root):
    out = []
    for path in sorted(set(git(root, "ls-files").split("\n"))):
        if not path or path.startswith("tools/names/") or not os.path.isfile(os.path.join(root, path)):
            continue
        with open(os.path.join(root, path), "rb") as f:
            data = f.read()
        if b"\0" in data:
            continue
        out.append(path)
    return out


PICTURE = re.compile(r"(?<![A-Za-z0-9_])captura(_[A-Za-z0-9_]*|(?=\.png|\.txt|\*|\"))")


def picture_namer(words):
    phrases = sorted((w for w in words if "_" in w), key=lambda w: -w.count("_"))
    unknown = set()

    def name(match):
        rest = match.group(1)
        if not rest:
            return "shot"
        parts = rest[1:].split("_")
        out, i = [], 0
        while i < len(parts):
            for phrase in phrases:
                n = phrase.count("_") + 1
                if parts[i:i + n] == phrase.split("_"):
                    out.append(words[phrase])
                    i += n
                    break
            else:
                if parts[i] and parts[i] not in words:
                    unknown.add(parts[i])
                out.append(words.get(parts[i], parts[i]))
                i += 1
        return "shot_" + "_".join(out)

    return name, unknown


def replace_texts(root, pairs, dry_run, picture=None):
    expressions = [(re.compile(o[3:]), n) for o, n in pairs if o.startswith("re:")]
    scoped = {}
    for o, n in pairs:
        if o.startswith("@"):
            path, old = o[1:].split("\t", 1)
            scoped.setdefault(path, []).append((old, n))
    pairs = [(o, n) for o, n in pairs if not o.startswith(("re:", "@"))]
    # one pass over each file with all the texts: longest first, so a longer text is not cut by a shorter one
    compiled = [(pattern(o), n) for o, n in sorted(pairs, key=lambda p: -len(p[0]))]
    whole = re.compile("|".join(f"(?P<t{i}>{p.pattern})" for i, (p, _) in enumerate(compiled)))
    news = [n for _, n in compiled]
    changed = 0
    for path in text_files(root):
        full = os.path.join(root, path)
        with open(full, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        out = text
        for old, new in scoped.get(path, []):
            out = out.replace(old, new)
        out = PICTURE.sub(picture, out) if picture else out
        for expression, new in expressions:
            out = expression.sub(new, out)
        out = whole.sub(lambda m: news[int(m.lastgroup[1:])], out)
        if out != text:
            changed += 1
            if not dry_run:
                with open(full, "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(out)
    return changed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dry-run", action="store_true")
    args = parser.parse_args()
    root = git(HERE, "rev-parse", "--show-toplevel").strip()

    moves = read_pairs(os.path.join(HERE, "files.map"))
    moved, stems = 0, []
    tracked = set(git(root, "ls-files").split("\n"))
    for old, new in moves:
        if old in tracked and not os.path.exists(os.path.join(root, new)):
            if not args.dry_run:
                os.makedirs(os.path.dirname(os.path.join(root, new)) or root, exist_ok=True)
                git(root, "mv", old, new)
            moved += 1
        # the file's name as texts write it (a CMake list, an include, a road's case)
        old_name, new_name = os.path.basename(old), os.path.basename(new)
        # a data file (a fuzz case) is found by its folder, not by its name
        if old_name != new_name and old_name.endswith((".h", ".cpp")):
            stems.append((old_name, new_name))
    print(f"files: {moved} moved")

    texts = read_pairs(os.path.join(HERE, "texts.map"), "\t") + read_pairs(os.path.join(HERE, "logs.map"), "\t")
    picture, unknown = picture_namer(dict(read_pairs(os.path.join(HERE, "picture_words.txt"))))
    print(f"texts: {replace_texts(root, stems + texts, args.dry_run, picture)} files changed")
    if unknown:
        print("pictures: words without English in picture_words.txt: " + " ".join(sorted(unknown)))

    identifiers = os.path.join(HERE, "identifiers.map")
    if os.path.exists(identifiers):
        # the product's own names are English already; the rest are names its documents give
        command = [sys.executable, os.path.join(HERE, "rename.py"), identifiers, "--only", "tests/", "tools/", "bench/",
                   "fuzz/"]
        if args.dry_run:
            command.append("--dry-run")
        return subprocess.run(command, cwd=root).returncode
    return 0


if __name__ == "__main__":
    sys.exit(main())
