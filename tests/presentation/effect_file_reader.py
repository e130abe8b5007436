#!/usr/bin/env python3
"""Reads an effect file with nothing but struct and prints each effect and part
as one line of the fields its readers keep, for a comparison with the client's
own reader. Exits 1 on a file it cannot read to its end."""
import struct
import sys


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, n):
        if n < 0 or self.at + n > len(self.data):
            raise EOFError(f"{n} bytes wanted at {self.at}")
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk

    def u32(self):
        return struct.unpack("<I", self.take(4))[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def f32(self):
        return struct.unpack("<f", self.take(4))[0]

    def floats(self, n):
        return list(struct.unpack(f"<{n}f", self.take(4 * n)))

    def text(self):
        n = self.i32()
        if n <= 0:
            return ""
        if n > 511:
            raise ValueError("name longer than its buffer")
        return cstr(self.take(n))

    def count_list(self, entry):
        n = self.u32()
        self.take(n * entry)
        return n


def cstr(raw):
    return raw.split(b"\0", 1)[0].decode("latin-1")


def g(x):
    return "%g" % x


def vec(values):
    return ",".join(g(v) for v in values)


def header(r, version, out):
    flags = r.u32()
    out += [f"flags={flags:x}", f"sub={r.u32()}", f"eternity={r.u32()}", f"start={g(r.f32())}", f"life={g(r.f32())}"]
    path = ""
    if r.u32() == 0x10000000:
        path = cstr(r.take(296)[:256])
    end = ""
    if flags & 0x04000000:
        end = cstr(r.take(268)[8:264])
    textures = []
    if flags & 0x01000000:
        r.f32()
        r.u32()
        for _ in range(r.u32()):
            r.f32()
            r.f32()
            textures.append(r.text())
    alpha = r.u32() or 1
    out += [f"path={path}", f"end={end}", "textures=" + ",".join(textures)]
    out += [f"blend={alpha},{r.u32()},{r.u32()}", "pos=" + vec(r.floats(3)), "rot=" + vec(r.floats(3))]
    out += [f"snap={r.u32()}", f"offset={g(r.f32())}"]
    radius = r.f32() if version >= 18 else 5.0
    out.append(f"radius={g(radius)}")
    if version >= 101:
        r.take(4)
    return flags


def colour(r, flags, out):
    if flags & 0x2:
        c = r.floats(16)
        out.append(f"colour={g(c[0])},{g(c[11])}")


def trail(r, flags, version, out):
    if version < 6 or not flags & 0x4000:
        return
    block = r.take(312)
    edges = struct.unpack_from("<i", block, 280)[0]
    out.append(f"trail={100 if edges == 1000 else edges}")
    r.take(308 if version >= 103 else 4 if version == 102 else 0)


def particle(r, flags, version, out):
    shape, batch = r.u32(), r.u32()
    out += [f"shape={shape:x}", f"batch={batch}", f"child={r.text()}", f"texture={r.text()}"]
    standard = r.take(172)
    out += [f"max={struct.unpack_from('<i', standard, 4)[0]}", f"gap={g(struct.unpack_from('<f', standard, 52)[0])}"]
    colour(r, flags, out)
    for bit, size in ((0x4, 64), (0x8, 16), (0x10, 32), (0x40, 116), (0x02000000, 16), (0x80, 12), (0x100, 20)):
        if flags & bit:
            r.take(size)
    for bit, entry in ((0x200, 40), (0x400, 40), (0x1000, 24)):
        if flags & bit:
            out.append(f"keys{bit:x}={r.count_list(entry)}")
    if shape == 0x30000:
        out.append("sphere=" + g(r.f32()))
        r.take(8)
    elif shape == 0x20000:
        out.append("circle=" + g(r.f32()))
        r.take(16)
    elif shape == 0x10000:
        r.u32()
        n = r.u32()
        r.take(24 * n)
        out.append(f"points={n}")
    trail(r, flags, version, out)
    if version >= 7 and flags & 0x800000:
        out.append(f"bias={r.u32()}")


def mesh(r, flags, version, out):
    out += [f"model={r.text()}", f"anim={r.text()}", f"uv={r.text()}", "scale=" + vec(r.floats(3))]
    out += ["rgba=" + ",".join(str(b) for b in r.take(4)), "spin=" + vec(r.floats(3)), f"depth={r.u32()}"]
    colour(r, flags, out)
    if flags & 0x8:
        r.take(48)
    if flags & 0x10:
        r.take(52)
    for bit, entry in ((0x200, 40), (0x1000, 32), (0x2000, 32)):
        if flags & bit:
            out.append(f"keys{bit:x}={r.count_list(entry)}")
    if version >= 5 and flags & 0x40000000:
        out.append(f"finish={r.u32()},{g(r.f32())}")
    trail(r, flags, version, out)


def vertices(r, flags, out):
    out.append(f"texture={r.text()}")
    colour(r, flags, out)
    if flags & 0x10:
        r.take(52)
    for bit, entry in ((0x200, 40), (0x1000, 32)):
        if flags & bit:
            out.append(f"keys{bit:x}={r.count_list(entry)}")
    if flags & 0x40000000:
        out.append(f"finish={r.u32()},{g(r.f32())}")


def kind(r, kind_id, flags, version, out):
    if kind_id == 1:
        return particle(r, flags, version, out)
    if kind_id == 2:
        return mesh(r, flags, version, out)
    if kind_id == 7:
        out.append(f"texture={r.text()}")
        block = r.take(16)
        out.append("post=%d,%d,%d,%s" % (struct.unpack_from("<iii", block) + (g(struct.unpack_from("<f", block, 12)[0]),)))
        colour(r, flags, out)
        if flags & 0x200:
            r.take(12)
            out.append(f"keys200={r.count_list(40)}")
        return
    vertices(r, flags, out)
    if kind_id == 3:
        out.append("link=" + cstr(r.take(280)[20:]))
    elif kind_id == 4:
        block = r.take(48)
        out.append(f"hurricane={g(struct.unpack_from('<f', block)[0])},{struct.unpack_from('<i', block, 20)[0]}")
    elif kind_id == 5:
        out.append(f"bolt={g(struct.unpack_from('<f', r.take(28), 16)[0])}")
    elif kind_id == 6:
        stored = r.take(32 if version >= 8 else 24)
        address, visible, sx, sy, sz, scale = struct.unpack_from("<Ifffff", stored)
        yoffset = struct.unpack_from("<f", stored, 24)[0] if version >= 8 else 0.02
        out.append(f"decal={address},{g(visible)},{vec((sx, sy, sz))},{g(scale)},{g(yoffset)}")
        out.append(f"turn={g(r.floats(4)[2])}")
        r.take(20)
    elif kind_id == 9:
        block = r.take(60)
        life, most, each, gap = struct.unpack_from("<fiif", block)
        out.append(f"lines={g(life)},{most},{each},{g(gap)}")
        if version == 3:
            r.take(68)
        else:
            if flags & 0x30000:
                out.append("sphere=" + vec(r.floats(3)))
            if flags & 0x8:
                r.take(48)
            if flags & 0x2000:
                out.append(f"keys2000={r.count_list(32)}")
    else:
        raise ValueError(f"unknown kind {kind_id}")


def read(data):
    r = Reader(data)
    word = r.take(6).decode("latin-1")
    if word.lower() != "effect":
        raise ValueError("not an effect file")
    version = r.u32()
    lines = [f"version {version}"]
    for _ in range(r.u32()):
        name = r.text()
        path = r.take(52)
        points, frames = struct.unpack_from("<ii", path, 12)
        if points < 4:
            raise ValueError("a path of fewer than four points")
        r.take(28 * points + 32 * ((points - 4) * frames + 1))
        lines.append(f"path {name} {points} {frames}")
    for _ in range(r.u32()):
        name = r.text()
        parts = r.u32()
        for _ in range(parts):
            kind_id = r.u32()
            out = [f"part {name} {kind_id} {r.text()}"]
            flags = header(r, version, out)
            kind(r, kind_id, flags, version, out)
            lines.append(" ".join(out))
        sound = r.take(536 if version >= 20 else 532) + struct.pack("<f", 1.0) * (version < 20)
        loop, volume, _, _, low, high = struct.unpack_from("<iffff f", sound, 512)
        if version >= 24:
            r.take(4)
        use, radius = r.u32(), r.f32()
        lines.append(f"effect {name} {parts} sound={cstr(sound[:128])} loop={loop} volume={g(volume)} "
                     f"pitch={g(low)},{g(high)} sphere={use},{g(radius)}")
    if r.at != len(data):
        raise ValueError(f"{len(data) - r.at} bytes after the last effect")
    return lines


if __name__ == "__main__":
    try:
        with open(sys.argv[1], "rb") as f:
            print("\n".join(read(f.read())))
    except (EOFError, ValueError) as e:
        print(f"unreadable: {e}")
        sys.exit(1)
