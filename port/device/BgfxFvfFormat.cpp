// Flexible-vertex-format codes and Direct3D 9 primitive types in the GPU
// layer's terms.
#include "port/device/BgfxD3D9Draw.h"
#include "port/gpu/rwgpu.h"

namespace bgfxfvfformat_detail {

class FormatBuilder
{
public:
    explicit FormatBuilder(RwGpuVertexFormat& f) : f_(f) { f_ = RwGpuVertexFormat{}; }

    // An element past the twelfth, or one starting beyond byte 255, which the 8-bit offset can't
    // hold, makes the format invalid for good. The offset still advances, so size() covers the
    // whole vertex.
    void add(uint8_t attribute, uint8_t kind, uint8_t components, uint32_t bytes)
    {
        if (f_.count >= 12 || offset_ >= 256) {
            valid_ = false;
        } else {
            f_.elements[f_.count++] = RwGpuVertexElement{attribute, kind, components, uint8_t(offset_)};
        }
        offset_ += bytes;
    }
    void floats(uint8_t attribute, uint8_t n) { add(attribute, 0, n, 4u * n); }
    void skip(uint32_t bytes) { offset_ += bytes; }
    void invalidate() { valid_ = false; }
    bool valid() const { return valid_; }
    uint32_t size() const { return offset_; }

private:
    RwGpuVertexFormat& f_;
    uint32_t offset_ = 0;
    bool valid_ = true;
};

void addBlendPosition(FormatBuilder& b, DWORD code, DWORD field)
{
    b.floats(0, 3);
    const bool indexed = (code & 0x1000) || (code & 0x8000);
    // Fields 6, 8, 10, 12 and 14 carry one to five values after the position; with an index flag
    // the last one is the packed indices. Field 8 with 0x1000 gives (8 - 6) / 2 + 1 - 1 = 1
    // weight, then 4 index bytes. Five plain weights are refused.
    int weights = int(field - 6) / 2 + 1 - (indexed ? 1 : 0);
    if (weights > 4)
        b.invalidate();
    else if (weights >= 1)
        b.floats(9, uint8_t(weights));
    if (code & 0x1000)
        b.add(10, 1, 4, 4);
    else if (code & 0x8000)
        b.add(10, 3, 1, 4);
}

void addPosition(FormatBuilder& b, DWORD code)
{
    const DWORD field = code & 0x400E;
    if (field == 0x4002)
        b.floats(0, 4);
    else if (field == 0x0004)
        b.floats(1, 4);
    else if (field == 0x0002)
        b.floats(0, 3);
    else if (field >= 0x0006 && field <= 0x000E)
        addBlendPosition(b, code, field);
    else if (field != 0)
        b.invalidate();
}

void addTextureSets(FormatBuilder& b, DWORD code)
{
    const DWORD sets = (code >> 8) & 0xF;
    if (sets > 8) {
        b.invalidate();
        return;
    }
    // Two bits per set, from bit 16 up, pick the float count; 0 means 2 floats.
    static constexpr uint8_t kFloats[4] = {2, 3, 4, 1};
    for (DWORD i = 0; i < sets; ++i) {
        // Sets take attributes 5 to 8; a fifth would land on 9, which the blend weights use.
        if (i >= 4) {
            b.invalidate();
            return;
        }
        b.floats(uint8_t(5 + i), kFloats[(code >> (16 + 2 * i)) & 3]);
    }
}

} // namespace bgfxfvfformat_detail

using namespace bgfxfvfformat_detail;

bool BgfxFvfFormat(DWORD code, UINT stride, RwGpuVertexFormat& out)
{
    if (code == 0)
        return false;
    FormatBuilder b(out);
    addPosition(b, code);
    if (code & 0x0010)
        b.floats(2, 3);
    if (code & 0x0020) {
        // The point size gets no element: its 4 bytes are counted, but the format is refused.
        b.skip(4);
        b.invalidate();
    }
    if (code & 0x0040)
        b.add(3, 3, 1, 4);
    if (code & 0x0080)
        b.add(4, 3, 1, 4);
    addTextureSets(b, code);
    out.stride = stride;
    // Code 0x112 adds up to 12 + 12 + 8 = 32 bytes; a larger stride passes as padding, a smaller
    // one fails. By now out has been overwritten, even when the result is false.
    return b.valid() && stride != 0 && stride >= b.size();
}

bool BgfxD3D9Primitive(DWORD type, UINT n, int& primitive, UINT& count)
{
    // The upper bound keeps 3 * n within 32 bits.
    if (n < 1 || n > 0xFFFFFFFu)
        return false;
    switch (type) {
    case 1:
        primitive = RWGPU_PRIM_POINTLIST;
        count = n;
        return true;
    case 2:
        primitive = RWGPU_PRIM_LINELIST;
        count = 2 * n;
        return true;
    case 3:
        primitive = RWGPU_PRIM_LINESTRIP;
        count = n + 1;
        return true;
    case 4:
        primitive = RWGPU_PRIM_TRILIST;
        count = 3 * n;
        return true;
    case 5:
        primitive = RWGPU_PRIM_TRISTRIP;
        count = n + 2;
        return true;
    case 6:
        primitive = RWGPU_PRIM_TRIFAN;
        count = n + 2;
        return true;
    default: return false;
    }
}
