#!/usr/bin/env python3
"""The own-names check on a small tree: a name one subsystem's sections alone write is allowed in
that subsystem's files, their tests and their members, and nowhere else.
    tools/names/own_names_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import own_names  # noqa: E402

PAGES = {
    "all.md": "# Names\nEveryone writes `tabla`.\n",
    "shell.md": "The shell's pages.\n"
                "# Section 1.140: Data folder\n`carpeta` is the data folder; `Manifiesto` reads it; `cuenta`.\n"
                "# Section 0.4: What the tables give the shell\n`Cambiar` and `cuenta`.\n",
    "tables.md": "# Section 4.101: Tables\n`VyrTabla` holds the rows.\n",
}


class OwnNamesNarrowing(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.dir.name, "tree")
        self.docs = os.path.join(self.dir.name, "docs")
        os.makedirs(self.docs)
        for name, text in PAGES.items():
            with open(os.path.join(self.docs, name), "w", encoding="utf-8") as f:
                f.write(text)
        subprocess.run(["git", "init", "-q", self.root], check=True)

    def tearDown(self):
        self.dir.cleanup()

    def found(self, files):
        for path, text in files.items():
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        subprocess.run(["git", "-C", self.root, "add", "-A"], check=True)
        words = {"carpeta", "tabla", "cambiar", "cuenta", "manifiesto"}
        allowed = own_names.document_names(self.docs)
        return own_names.own_spanish(self.root, words, allowed, where=own_names.document_subsystems(self.docs))

    def test_a_word_one_subsystem_writes_is_its_own_there_only(self):
        cases = [
            # path, code, whether `carpeta` is found
            ("port/download/Manifiesto.cpp", "void Read(const char* carpeta);\n", False),
            ("port/download/Worker.cpp", "int carpeta = 0;\n", False),  # its folder's subsystem
            ("tests/port/download/ManifiestoTest.cpp", "int carpeta = 0;\n", False),
            ("tools/demo/Fonts.cpp", "int carpeta = 0;\n", True),
            ("gui/core/Box.cpp", "int carpeta = 0;\n", True),
            ("gui/core/Box.cpp", "int n = options.carpeta;\n", False),  # a member of the shell's type
        ]
        for path, code, flagged in cases:
            with self.subTest(path=path, code=code):
                self.dir.cleanup()
                self.setUp()
                found = self.found({"port/download/Manifiesto.h": "struct Manifiesto {};\n", path: code})
                self.assertEqual("carpeta" in found, flagged, found)

    def test_what_stays_allowed_everywhere(self):
        found = self.found({
            "tools/demo/Tables.cpp": "int tabla = 0;\n"        # a document of all subsystems writes it
                                     "void Cambiar();\n"       # a function: others call it
                                     "int cuenta = 0;\n",      # two subsystems write it
        })
        self.assertEqual(found, {})

    def test_without_documents_nothing_is_allowed(self):
        found = self.found({"port/download/Manifiesto.cpp": "int carpeta = 0;\n"})
        self.assertIn("carpeta", own_names.own_spanish(self.root, {"carpeta"}, set()))
        self.assertNotIn("carpeta", found)


if __name__ == "__main__":
    unittest.main()
