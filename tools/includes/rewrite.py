#!/usr/bin/env python3
"""Points each file at the per-feature message-id and per-server opcode headers it needs.

For every tracked source that reaches an id or opcode header, reads which
message ids (g_Event...), opcodes and other names of those headers the file
itself names (or a list it expands names where its macros use the argument)
and makes its direct includes exactly those headers: adds the missing ones,
drops the ones it no longer names. The client messages' record headers
(Vyr<Feature>EventDef.h) are kept the same way, by the records, aliases and
enumerations each defines; a record the file declares itself (`struct X;`)
needs no header. Re-run it after a merge brings in new callers:
    tools/includes/rewrite.py           # rewrites the files
    tools/includes/rewrite.py --check   # lists the files it would change
Run tools/includes/generate.py first when a list changed.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402
import reach  # noqa: E402

EVENT_HUB = generate.SIMULATION.hub
CLIENT_HUB = generate.CLIENT.hub
OPCODE_HUB = generate.OPCODE_DIR + "/VyrOpcode.h"
# The buses whose record headers this script keeps as well as their id headers.
RECORD_BUSES = (generate.CLIENT,)
# Names a hub still declares itself, beside the generated headers.
HUB_NAMES = {
    EVENT_HUB: {"SQelEventScreenShot", "API_SLRegisterShellEvents", "API_SLUnRegisterShellEvents"},
    CLIENT_HUB: {"SVyrEventEntry", "Vyr_GetEventTable"},
    OPCODE_HUB: {"SVyrOpcodeInfo", "eVyrWireDirection", "eVyrWireServer", "Vyr_OpcodeTable", "Vyr_FindOpcode",
                 "Vyr_OpcodeName"},
}
# Declared by every opcode header as well as by the hub.
OPCODE_TYPE = "eVyrOpcode"

INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
IDENT = re.compile(r"[A-Za-z_]\w*")
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)\(([^)]*)\)(.*)$")
FORWARD = re.compile(r"^\s*(?:struct|class)\s+(\w+)\s*;", re.M)
ENUM = re.compile(r"^enum\s+(?:class\s+)?(\w+)[^{;]*\{(.*?)\}", re.M | re.S)
CODE_NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code_of(text):
    return CODE_NOISE.sub(" ", text)


def is_list(rel, text):
    """A header included once per use with its macros defined: it has no guard."""
    return rel.endswith(".h") and "#pragma once" not in text and not re.search(r"^\s*#\s*ifndef", text, re.M)


def split_args(s):
    args, depth, cur = [], 0, ""
    for ch in s:
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        if ch == "," and depth == 0:
            args.append(cur.strip())
            cur = ""
        else:
            cur += ch
    args.append(cur.strip())
    return args


def list_lines(text):
    """{macro: [[args], ...]} of a list file."""
    code = code_of(text)
    lines = {}
    for m in re.finditer(r"^\s*(\w+)\(", code, re.M):
        start, depth, i = m.end(), 1, m.end()
        while i < len(code) and depth:
            depth += {"(": 1, ")": -1}.get(code[i], 0)
            i += 1
        lines.setdefault(m.group(1), []).append(split_args(code[start:i - 1]))
    return lines


def macro_uses(text):
    """{macro: set of argument positions its body names as code} of the file's function-like macros."""
    joined = re.sub(r"\\\n", " ", text)
    uses = {}
    for line in joined.splitlines():
        m = DEFINE.match(line)
        if not m:
            continue
        params = [p.strip() for p in m.group(2).split(",")]
        body = re.sub(r"#\s*\w+", " ", m.group(3).replace("##", " "))  # stringified arguments name nothing
        named = set(IDENT.findall(code_of(body)))
        uses[m.group(1)] = {i for i, p in enumerate(params) if p in named}
    return uses


def record_names(text):
    """The records, aliases, enumerations and enumerators a record header defines."""
    code = code_of(text)
    names = {name for _, name in generate.TYPE.findall(code)}
    names |= {alias for alias, _ in generate.ALIAS.findall(code)}
    for name, body in ENUM.findall(code):
        names.add(name)
        names |= {m.group(1) for m in re.finditer(r"(?:^|,)\s*(\w+)", body)}
    return names


def record_headers(root):
    """{record header: names it defines} of the buses whose records this script keeps."""
    out = {}
    for bus in RECORD_BUSES:
        for feature, _ in generate.event_features(root, bus):
            rel = bus.def_path(feature)
            if rel not in out and os.path.exists(os.path.join(root, rel)):
                with open(os.path.join(root, rel), encoding="utf-8") as f:
                    out[rel] = record_names(f.read())
    return out


def groups(root):
    """{header: names it declares}."""
    out = {}
    for bus in generate.BUSES:
        for feature, events in generate.event_features(root, bus):
            out[bus.header_path(feature)] = {name for name, _ in events}
    out.update(record_headers(root))
    for server, opcodes in generate.server_opcodes(root):
        out[generate.opcode_header_path(server)] = {name for name, _ in opcodes}
    for hub, names in HUB_NAMES.items():
        out[hub] = set(names)
    return out


def needed_headers(names, header_names, self_rel):
    need = {h for h, declared in header_names.items() if names & declared and h != self_rel}
    opcode_headers = {h for h in need if h.endswith("Opcodes.h")}
    if OPCODE_TYPE in names and not opcode_headers and self_rel != OPCODE_HUB:
        need.add(OPCODE_HUB)
    return need


def rewrite(text, rel, need, managed):
    lines = text.split("\n")
    have = {}
    for i, line in enumerate(lines):
        m = INCLUDE_LINE.match(line)
        if m:
            have.setdefault(m.group(1), i)
    drop = [i for inc, i in have.items() if inc in managed and inc not in need]
    add = sorted(h for h in need if h not in have)
    if not drop and not add:
        return text
    if drop:
        at = min(drop)
    else:
        # After the last quoted include of the head, before the first line of code.
        at = None
        for i, line in enumerate(lines):
            stripped = line.strip()
            if INCLUDE_LINE.match(line):
                at = i + 1
            elif stripped and not stripped.startswith(("#", "//", "/*", "*")):
                break
        if at is None:
            for i, line in enumerate(lines):
                if line.strip().startswith("#pragma once") or re.match(r"\s*#\s*include\s*<", line):
                    at = i + 1
                    break
            if at is None:
                at = 0
    new_lines = ['#include "{}"'.format(h) for h in add]
    own = os.path.splitext(os.path.basename(rel))[0] + ".h"
    own_line = None
    if rel.endswith(".cpp"):
        first = next((l for l in lines if INCLUDE_LINE.match(l)), None)
        if first and os.path.basename(INCLUDE_LINE.match(first).group(1)) == own:
            own_line = first
    if new_lines and at > 0 and own_line is not None and lines[at - 1] == own_line and not drop:
        # A source's own header stands alone at its head.
        new_lines = [""] + new_lines + ([""] if at < len(lines) and lines[at].strip() else [])
    kept = [(i, line) for i, line in enumerate(lines) if i not in set(drop)]
    out = []
    placed = False
    for i, line in kept:
        if not placed and i >= at:
            out.extend(new_lines)
            placed = True
        out.append(line)
    if not placed:
        out.extend(new_lines)
    # Keep a block of quoted includes sorted where it was sorted.
    result = []
    i = 0
    while i < len(out):
        if INCLUDE_LINE.match(out[i]):
            j = i
            while j < len(out) and INCLUDE_LINE.match(out[j]):
                j += 1
            block = out[i:j]
            head = [b for b in block[:1] if b == own_line]
            rest = block[len(head):]
            old = [b for b in rest if b not in new_lines]
            if any(b in new_lines for b in rest) and old == sorted(old):
                block = head + sorted(rest)
            result.extend(block)
            i = j
        else:
            result.append(out[i])
            i += 1
    return "\n".join(result)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--check", action="store_true", help="list the files that would change, change nothing")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    header_names = groups(root)
    records = set(record_headers(root))
    managed = set(header_names)
    lists = {bus.list for bus in generate.BUSES} | {generate.OPCODE_LIST}
    wholes = {bus.all: bus for bus in generate.BUSES}
    files = reach.tracked_files(root)
    graph = reach.include_graph(root, files)
    reaching = reach.reaching(graph, managed | lists)
    texts = {}

    def text_of(rel):
        if rel not in texts:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                texts[rel] = f.read()
        return texts[rel]

    every_name = set().union(*header_names.values()) | {OPCODE_TYPE}
    changed = []
    for rel in sorted(files):
        if rel in managed or rel in lists or rel in wholes:
            continue
        text = text_of(rel)
        if is_list(rel, text):
            continue
        names = set(IDENT.findall(code_of(text)))
        # A file that reaches none of the headers and names none of their
        # names is none of this script's business.
        if rel not in reaching and not names & every_name:
            continue
        uses = macro_uses(text)
        for inc in graph.get(rel, []):
            inc_text = text_of(inc)
            if not is_list(inc, inc_text):
                continue
            for macro, arg_lists in list_lines(inc_text).items():
                used = uses.get(macro)
                if used is None:
                    continue
                for arg_list in arg_lists:
                    for i in used:
                        if i < len(arg_list):
                            names.update(IDENT.findall(arg_list[i]))
        declared = set(FORWARD.findall(code_of(text)))
        need = needed_headers(names, header_names, rel)
        need = {h for h in need if h not in records or (names - declared) & header_names[h]}
        for whole, bus in wholes.items():
            if whole in graph.get(rel, []):
                # The whole header brings every feature's ids and records.
                need = {h for h in need if os.path.dirname(h) != bus.dir or h == bus.hub}
        new = rewrite(text, rel, need, managed)
        if new != text:
            changed.append(rel)
            if not args.check:
                with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                    f.write(new)
    for rel in changed:
        print(("would change " if args.check else "rewrote ") + rel)
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
