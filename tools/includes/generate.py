#!/usr/bin/env python3
"""Writes the small headers callers include in place of the three whole lists.

From VyrClient/Lib/QelSimulation/core/QelSLEventList.h, one header per
feature (the list's `// feature: Name` lines), QelSL<Name>EventId.h: the id
globals of that feature's messages and their payload types for Raise; from
VyrClient/Client/Main/base/events/VyrEventList.h the same for the client
messages, Vyr<Name>EventId.h. A feature's records stand by hand in its
QelSL<Name>EventDef.h or Vyr<Name>EventDef.h.
From VyrShared/VyrWire/VyrOpcodeList.h, one header per server,
Vyr<Server>Opcodes.h: the opcode constants of that server's lines.

    tools/includes/generate.py            # writes the headers that changed
    tools/includes/generate.py --check    # fails, naming them, when one is stale
Only registration and dispatch include a whole list, so an edit of a list line
recompiles the users of that feature or server and not the tree.
"""
import argparse
import os
import re
import sys


class Bus:
    """One message list: its folder, list, hub, whole header and header prefix."""

    def __init__(self, folder, prefix, macro, describe):
        self.dir = folder
        self.prefix = prefix
        self.list = "{}/{}EventList.h".format(folder, prefix)
        self.hub = "{}/{}EventId.h".format(folder, prefix)
        self.all = "{}/{}EventPayloads.h".format(folder, prefix)
        self.line = re.compile(r"{}\(\s*(\w+)\s*,.*,\s*(\w+)\s*\)$".format(macro), re.S)
        self.start = macro + "("
        self.describe = describe

    def header_path(self, feature):
        return "{}/{}{}EventId.h".format(self.dir, self.prefix, feature)

    def def_path(self, feature):
        return "{}/{}{}EventDef.h".format(self.dir, self.prefix, feature)


SIMULATION = Bus("VyrClient/Lib/QelSimulation/core", "QelSL", "VYR_SL_EVENT", "The {} messages'")
CLIENT = Bus("VyrClient/Client/Main/base/events", "Vyr", "VYR_EVENT", "The client's {} messages'")
BUSES = (SIMULATION, CLIENT)
OPCODE_DIR = "VyrShared/VyrWire"
OPCODE_LIST = OPCODE_DIR + "/VyrOpcodeList.h"

FEATURE = re.compile(r"^// feature: (\w+)\s*$")
OPCODE = re.compile(r"^VYR_OPCODE\(\s*(\w+)\s*,\s*(\d+)\s*,\s*(\w+)\s*,\s*(\w+)\s*\)", re.M)
TYPE = re.compile(r"^(struct|class)\s+(\w+)\b(?!\s*;)", re.M)
ALIAS = re.compile(r"^using\s+(\w+)\s*=\s*(\w+)\s*;", re.M)

STAMP = "// Written by tools/includes/generate.py from {}:\n// edit the list and run it again."


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        return f.read()


def event_features(root, bus):
    """[(feature, [(id, payload)])] in list order, one entry per feature."""
    features = {}
    feature = None
    pending = ""
    for line in read(root, bus.list).splitlines():
        m = FEATURE.match(line)
        if m:
            feature = m.group(1)
            features.setdefault(feature, [])
            continue
        if line.startswith(bus.start) or pending:
            pending += line.strip()
            if not pending.endswith(")"):
                continue
            m = bus.line.match(pending)
            if not m:
                sys.exit("generate.py: cannot read the list line: " + pending)
            if feature is None:
                sys.exit("generate.py: a message stands before the first feature line: " + pending)
            features[feature].append((m.group(1), m.group(2)))
            pending = ""
    return list(features.items())


def payload_types(root, bus):
    """Every record the bus's headers define, and its aliases resolved to it."""
    kinds, aliases = {}, {}
    folder = os.path.join(root, bus.dir)
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".h"):
            continue
        text = read(root, bus.dir + "/" + name)
        if text.startswith(STAMP.split("{")[0]):
            continue
        for kind, type_name in TYPE.findall(text):
            kinds.setdefault(type_name, kind)
        for alias, target in ALIAS.findall(text):
            aliases[alias] = target
    return kinds, aliases


def event_header(bus, feature, events, kinds, aliases):
    out = [STAMP.format(bus.list),
           "// {} ids and, for Raise, the payload each carries.".format(bus.describe.format(feature)),
           "#pragma once", '#include "core/RwsEventId.h"', "",
           "namespace RWS {", "template <CEventId& Id>", "struct SPayloadOf;", "} // namespace RWS", ""]
    records = []
    resolved = []
    for name, payload in events:
        seen = set()
        while payload in aliases and payload not in seen:
            seen.add(payload)
            payload = aliases[payload]
        if payload != "void":
            if payload not in kinds:
                sys.exit("generate.py: no record named {} for {}".format(payload, name))
            if payload not in records:
                records.append(payload)
        resolved.append((name, payload))
    for record in sorted(records):
        out.append("{} {};".format(kinds[record], record))
    if records:
        out.append("")
    for name, payload in resolved:
        out.append("extern RWS::CEventId {};".format(name))
        out.append("template <>")
        out.append("struct RWS::SPayloadOf<{}> {{".format(name))
        out.append("    using type = {};".format(payload))
        out.append("};")
    return "\n".join(out) + "\n"


def server_opcodes(root):
    servers = {}
    for name, number, _direction, server in OPCODE.findall(read(root, OPCODE_LIST)):
        servers.setdefault(server, []).append((name, number))
    return list(servers.items())


def opcode_header(server, opcodes):
    out = [STAMP.format(OPCODE_LIST),
           "// The {} server's opcodes, both directions.".format(server.lower()),
           "#pragma once", "#include <cstdint>", "",
           "enum eVyrOpcode : std::uint16_t;", ""]
    for name, number in opcodes:
        out.append("inline constexpr eVyrOpcode {} = static_cast<eVyrOpcode>({});".format(name, number))
    return "\n".join(out) + "\n"


def opcode_header_path(server):
    return "{}/Vyr{}Opcodes.h".format(OPCODE_DIR, server)


def wanted(root):
    files = {}
    for bus in BUSES:
        kinds, aliases = payload_types(root, bus)
        for feature, events in event_features(root, bus):
            files[bus.header_path(feature)] = event_header(bus, feature, events, kinds, aliases)
    for server, opcodes in server_opcodes(root):
        files[opcode_header_path(server)] = opcode_header(server, opcodes)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--check", action="store_true", help="fail when a generated header differs")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    stale = []
    for rel, text in wanted(root).items():
        path = os.path.join(root, rel)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current == text:
            continue
        stale.append(rel)
        if not args.check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    # A feature or server that left its list leaves a header nothing writes.
    made = set(wanted(root))
    patterns = [(bus.dir, r"^{}\w+EventId\.h$".format(bus.prefix)) for bus in BUSES]
    for folder, pattern in patterns + [(OPCODE_DIR, r"^Vyr\w+Opcodes\.h$")]:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            rel = folder + "/" + name
            if re.match(pattern, name) and rel not in made and read(root, rel).startswith(STAMP.split("{")[0]):
                stale.append(rel + " (no longer made)")
    # The senders' header holds every feature, its ids and its records; a
    # new feature joins it by hand.
    for bus in BUSES:
        every = read(root, bus.all)
        for feature, _ in event_features(root, bus):
            headers = [bus.header_path(feature)]
            if os.path.exists(os.path.join(root, bus.def_path(feature))):
                headers.append(bus.def_path(feature))
            for header in headers:
                if '#include "{}"'.format(header) not in every:
                    stale.append("{} (does not include {})".format(bus.all, header))
    if args.check and stale:
        print("generate.py: stale, run tools/includes/generate.py:\n  " + "\n  ".join(stale))
        return 1
    for rel in stale if not args.check else []:
        print(("wrote " if "(" not in rel else "left, edit it: ") + rel)
    return 0


if __name__ == "__main__":
    sys.exit(main())
