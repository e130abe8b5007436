#!/usr/bin/env python3
"""Writes identifiers.map: an English name for each own identifier with a Spanish word.

    tools/names/identifiers.py --documents DIR

The names come from own_names.py's list (names a document gives left out) and words.txt,
word by word, keeping each word's case and the underscores. A line already in
identifiers.map is kept as it stands, so a name mended by hand stays mended.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import own_names  # noqa: E402

SPANISH = set()
PHRASES = []
PIECE = re.compile(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+|_")


def read_words():
    words = {}
    with open(os.path.join(HERE, "words.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                spanish, english = line.split()
                if spanish != spanish.lower():
                    PHRASES.append((spanish, english))
                    continue
                words[spanish] = "" if english == "-" else english
    return words


def shaped(word, like):
    if like.isupper() and len(like) > 1:
        return word.upper()
    if like[0].isupper():
        return word[0].upper() + word[1:]
    return word.lower()


SUFFIXES = ("Test", "Tests", "Bench", "Fixture")


def english(name, words, allowed, unknown):
    if name in allowed:
        return name
    # a test named after the class or function it tests keeps that name
    for suffix in SUFFIXES:
        if name.endswith(suffix) and own_names.stem_allowed(name[:-len(suffix)], allowed, SPANISH):
            return name
    for phrase, new in PHRASES:
        name = name.replace(phrase, new)
        if name.startswith(phrase[0].lower() + phrase[1:]):
            name = new[0].lower() + new[1:] + name[len(phrase):]
    # a part a document names (a family's prefix, a class) stays as it is
    parts = name.split("_")
    if len(parts) > 1:
        return "_".join(english(p, words, allowed, unknown) if p else p for p in parts)
    out = []
    for piece in PIECE.findall(name):
        low = piece.lower()
        if low not in words:
            if low in SPANISH:
                unknown.add(low)
            out.append(piece)
            continue
        word = words[low]
        if not word:
            continue
        out.append(word.upper() if piece.isupper() and len(piece) > 1 else
                   word[0].upper() + word[1:] if piece[0].isupper() else word)
    result = "".join(out)
    if result and name[0].islower():
        result = result[0].lower() + result[1:]
    elif result and name[0].isupper():
        result = result[0].upper() + result[1:]
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--documents")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(HERE))
    spanish = own_names.read_words()
    SPANISH.update(spanish)
    allowed = own_names.document_names(args.documents)
    found = own_names.own_spanish(root, spanish, allowed, where=own_names.document_subsystems(args.documents))
    words = read_words()
    path = os.path.join(HERE, "identifiers.map")
    kept = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                fields = line.split("#", 1)[0].split()
                if len(fields) >= 2:
                    kept[fields[0]] = line.rstrip("\n")
    unknown = set()
    lines = dict(kept)
    for name in sorted(found):
        if name in kept:
            continue
        new = english(name, words, allowed, unknown)
        if new and new != name:
            lines[name] = f"{name} {new}"
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Own identifiers in English: \"old new [other]\" a line (rename.py; identifiers.py adds to it).\n")
        f.writelines(lines[n] + "\n" for n in sorted(lines) if not lines[n].startswith("#"))
    print(f"identifiers: {len(lines)} in {path}")
    if unknown:
        print("words without English in words.txt: " + " ".join(sorted(unknown)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
