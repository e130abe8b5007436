#!/usr/bin/env python3
"""The largest owners of the heap at its peak, from heaptrack's stacks
(heaptrack_print --flamegraph-cost-type peak -F FILE).

An owner is the allocation site, the innermost function of the client's own
code in the stack (for a driver's allocation, the renderer call that asked for
it), with its user, the first caller above the site that is not one of the
engine's generic layers (raster, texture, GPU layer, containers); the
renderer's sites have none.
  heap_owners.py STACKS [count (10)]
"""
import collections
import re
import sys

# Layers every resource passes through: the user is looked for above them.
GENERIC = re.compile(
    r"^(std::|__gnu_cxx::|operator new|Rw[A-Z]|_rw|rw[A-Z]|Bgfx[A-Z]|bgfx::|rwgpu|gui::CTexture|"
    r"gui::CTextureManager|gui::CUniBuffer|TextureDefaultRead|CQelApplication::DDSTextureRead|"
    r"rwtexture_detail|rwfreelist_detail|void std::|bool std::)"
)


def own_code(frame):
    """A named function of the client: not an address, not a C library's (name (file.c)), not libc or SDL."""
    if not frame or frame.startswith("0x") or " (" in frame:
        return False
    return not re.match(r"^(SDL_|_dl|__|malloc|calloc|realloc|free|posix_memalign|aligned_alloc|g_|main$)", frame)


def short(frame):
    name = frame.split("(")[0] if "(" in frame and not frame.startswith("operator") else frame
    return name[-70:]


def main():
    path = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    owners = collections.Counter()
    total = 0
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            stack, _, cost = line.rstrip("\n").rpartition(" ")
            if not cost.isdigit():
                continue
            n = int(cost)
            total += n
            frames = [x.strip() for x in stack.split(";") if x.strip()]
            site_index = next((i for i in range(len(frames) - 1, -1, -1) if own_code(frames[i])), None)
            if site_index is None:
                owners[("(outside the client)", "")] += n
                continue
            site = frames[site_index]
            user = ""
            for i in range(site_index - 1, -1, -1):
                if own_code(frames[i]) and not GENERIC.match(frames[i]):
                    user = frames[i]
                    break
            # The renderer's own allocations (the driver's among them) are made in the frame that first uses a
            # resource: their caller says nothing of whose resource it is.
            if not GENERIC.match(site) or site.startswith("bgfx::"):
                user = ""
            owners[(short(site), short(user))] += n
    print(f"heap at its peak: {total / 1048576:.1f} MiB; the {count} largest owners:")
    print(f"{'MiB':>7}  {'site':<60} user")
    for (site, user), n in owners.most_common(count):
        print(f"{n / 1048576:7.1f}  {site:<60} {user}")


if __name__ == "__main__":
    main()
