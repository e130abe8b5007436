#!/usr/bin/env python3
"""The words of the project's own identifiers that the documents' English does not use.

    tools/names/unknown_words.py --documents DIR [--all]

A word of four letters or more, from an own identifier or a file name of the product,
test, tool and bench folders, is listed when the documents' prose (outside code spans
and quoted texts) uses it fewer than twice: what is left is abbreviations, library names
and any Spanish word the own-name check does not know yet, for a reading by hand. Words
the check knows (spanish_words.txt) are left out unless --all. One line a word: the word,
how many identifiers hold it, and up to four of them.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import own_names  # noqa: E402

C_SOURCES = (".cpp", ".h", ".c", ".hpp", ".inl")


def english_words(folder):
    counts = collections.Counter()
    for name in os.listdir(folder):
        if name.endswith(".md"):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                text = re.sub(r'`[^`\n]*`|"[^"\n]*"', " ", f.read())
            counts.update(w.lower() for w in re.findall(r"[A-Za-z]+", text))
    return {w for w, n in counts.items() if n >= 2}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--documents", required=True)
    parser.add_argument("--all", action="store_true")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(HERE))
    english = english_words(args.documents)
    allowed = own_names.document_names(args.documents)
    known = set() if args.all else own_names.read_words()
    files = subprocess.run(["git", "-C", root, "ls-files"], check=True, capture_output=True, text=True).stdout.split()
    found = collections.defaultdict(set)

    def note(identifier, where):
        for word in own_names.WORD.findall(identifier):
            low = word.lower()
            if len(low) >= 4 and not low.isdigit() and low not in english and low not in known:
                found[low].add(where)

    for path in files:
        full = os.path.join(root, path)
        # a fuzz case is named by its bytes' hash
        if not path.startswith(own_names.PRODUCT) or path.startswith("fuzz/corpus/") or not os.path.isfile(full):
            continue
        note(os.path.basename(path).split(".")[0], "file " + path)
        script = not path.endswith(C_SOURCES)
        if script and not (path.endswith(".py") or os.access(full, os.X_OK)):
            continue
        try:
            with open(full, encoding="utf-8") as f:
                text = f.read()
        except (UnicodeDecodeError, OSError):
            continue
        text = (own_names.SCRIPT_NOISE if script else own_names.CODE_NOISE).sub(" ", text)
        for identifier in set(own_names.IDENTIFIER.findall(own_names.NUMBER.sub(" ", text))):
            if identifier not in allowed:
                note(identifier, identifier)
    for word in sorted(found):
        print(word, len(found[word]), " ".join(sorted(found[word])[:4]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
