// The program list: records by index, each with the serial its handle carries.
#include "port/device/BgfxD3D9Programs.h"

#include <new>
#include <vector>

#include "port/device/BgfxD3D9States.h"
#include "port/gpu/rwgpu.h"

namespace bgfxd3d9programs_detail {

// Bounds the scan of a token stream that has no end token.
constexpr uint32_t kMaxTokens = 0x10000;
// A handle keeps the record's index plus one in its low 16 bits, so 65535 records is the most it
// can address.
constexpr uint32_t kMaxRecords = 0xFFFF;
constexpr DWORD kEndToken = 0x0000FFFF;

struct Record {
    uint64_t serial;
    int kind;
    uint32_t id; // 0: free
};

// Records are never removed, only marked free, so an index keeps its meaning until the reset.
// freeHint is the lowest position that may be free; serial is the last one given out.
struct Programs {
    std::vector<Record> records;
    uint32_t freeHint = 0;
    uint64_t serial = 0;
};

Programs& programs()
{
    static Programs p;
    return p;
}

// The tokens an instruction takes after its own; 0 when it is malformed.
bool instructionLength(DWORD token, bool twoPointOh, const DWORD* next, uint32_t room, uint32_t& length)
{
    const DWORD opcode = token & 0xFFFF;
    // Bit 31 marks operand tokens, so it must be clear where an instruction is expected.
    if ((token & 0x80000000u) || (opcode > 96 && opcode != 0xFFFD))
        return false;
    // These opcodes have a fixed length because their operands include literal values, whose bit
    // 31 says nothing.
    if (opcode == 47) {
        length = 2;
    } else if (opcode == 48 || opcode == 81) {
        length = 5;
    } else if (twoPointOh) {
        // From version 2.0 the instruction states its operand count in bits 24 to 27: 0x03000005
        // is opcode 5 with 3 operands. Each of them must carry bit 31.
        length = (token >> 24) & 0xF;
        for (uint32_t i = 0; i < length; ++i)
            if (i >= room || !(next[i] & 0x80000000u))
                return false;
    } else {
        // Earlier versions state no length, so operands are counted for as long as bit 31 is set.
        length = 0;
        while (length < room && (next[length] & 0x80000000u))
            ++length;
    }
    return length <= room;
}

Record* recordOf(int kind, uintptr_t handle)
{
    Programs& p = programs();
    const uint32_t index = uint32_t(handle & 0xFFFF);
    // Serials start at 1, so a real handle is above 0xFFFF. Handle 0x50003 means record 3, at
    // position 2, with serial 5; once that record is reused its serial differs and the old handle
    // finds nothing.
    if (handle <= 0xFFFF || index < 1 || index > p.records.size())
        return nullptr;
    Record& r = p.records[index - 1];
    if (!r.id || r.serial != uint64_t(handle >> 16) || r.kind != kind)
        return nullptr;
    return &r;
}

// A free record, or a new one; null when the list is full or cannot grow.
Record* freeRecord(bool& full)
{
    Programs& p = programs();
    full = false;
    for (uint32_t i = p.freeHint; i < p.records.size(); ++i)
        if (!p.records[i].id)
            return &p.records[i];
    // Reaching the limit is reported through full, so the caller can tell it from lack of memory.
    if (p.records.size() >= kMaxRecords) {
        full = true;
        return nullptr;
    }
    try {
        // Growth can move the records, so a Record pointer must not be kept across a creation.
        if (p.records.size() == p.records.capacity())
            p.records.reserve(p.records.empty() ? 16 : std::min<size_t>(p.records.capacity() * 2, kMaxRecords));
        p.records.push_back(Record{0, 0, 0});
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return &p.records.back();
}

void bindOrUnbind(int kind, uintptr_t handle)
{
    BrwInit();
    if (!handle) {
        rwgpuSetProgram(kind, 0);
        return;
    }
    Record* r = recordOf(kind, handle);
    if (!r) {
        // A stale or foreign handle leaves the current program bound.
        BgfxD3D9AddError();
        return;
    }
    rwgpuSetProgram(kind, r->id);
}

} // namespace bgfxd3d9programs_detail

using namespace bgfxd3d9programs_detail;

void BgfxD3D9ProgramsReset()
{
    const RwGpuShadow* s = rwgpuGetShadow();
    // Bound programs are unbound first, while the records still hold the ids to compare with the
    // GPU layer's state.
    for (const Record& r : programs().records)
        if (r.id && (r.kind == 0 ? s->vertexProgram : s->pixelProgram) == r.id)
            rwgpuSetProgram(r.kind, 0);
    programs() = Programs{};
}

uint32_t BgfxShaderTokenCount(int kind, const DWORD* tokens)
{
    const DWORD marker = kind == 0 ? 0xFFFE : 0xFFFF;
    if (!tokens || (tokens[0] >> 16) != marker)
        return 0;
    // The major version is in bits 8 to 15, so the mask is non-zero from 2 upwards: 0xFFFE0200
    // passes and 0xFFFF0104 does not.
    const bool twoPointOh = (tokens[0] & 0xFE00) != 0;
    for (uint32_t i = 1; i < kMaxTokens;) {
        const DWORD t = tokens[i];
        if (t == kEndToken)
            return i + 1;
        uint32_t length = 0;
        // A comment block carries its length in bits 16 to 30 and is skipped unread: 0x0003FFFE
        // skips itself and three tokens.
        if ((t & 0xFFFF) == 0xFFFE)
            length = (t >> 16) & 0x7FFF;
        else if (!instructionLength(t, twoPointOh, tokens + i + 1, kMaxTokens - i - 1, length))
            return 0;
        i += 1 + length;
    }
    return 0;
}

extern "C" {

// Makes the GPU program first and then claims a record for it; if no record can be had, the
// program is destroyed again. The handle written to out stays 0 on failure once the arguments are
// accepted.
int BrwCrearShader(int kind, const DWORD* tokens, uintptr_t* out)
{
    BrwInit();
    if (!out || !tokens) {
        BgfxD3D9AddError();
        return 0;
    }
    *out = 0;
    const uint32_t count = BgfxShaderTokenCount(kind, tokens);
    if (count == 0) {
        BgfxD3D9AddError();
        return 0;
    }
    const RwGpuShaderBinary blob{0, tokens, count * 4};
    const uint32_t id = rwgpuProgramCreate(kind, &blob, 1);
    if (!id)
        return 0;
    Programs& p = programs();
    bool full = false;
    // The handle leaves 48 bits for the serial above the index, so creation stops before the
    // serial outgrows them.
    Record* r = p.serial < 0xFFFFFFFFFFFEull ? freeRecord(full) : nullptr;
    if (!r) {
        rwgpuProgramDestroy(id);
        if (full || p.serial >= 0xFFFFFFFFFFFEull)
            BgfxD3D9AddError();
        return 0;
    }
    *r = Record{++p.serial, kind, id};
    const uintptr_t index = uintptr_t(r - p.records.data()) + 1;
    // The one-based index is also the position just after this record; everything before it is in
    // use.
    p.freeHint = uint32_t(index);
    *out = index | uintptr_t(r->serial) << 16;
    return 1;
}

void BrwBorrarShader(int kind, uintptr_t handle)
{
    BrwInit();
    Record* r = recordOf(kind, handle);
    if (!r) {
        BgfxD3D9AddError();
        return;
    }
    const RwGpuShadow* s = rwgpuGetShadow();
    // The program is unbound before it is destroyed, so the GPU layer is not left drawing with a
    // dead id.
    if ((kind == 0 ? s->vertexProgram : s->pixelProgram) == r->id)
        rwgpuSetProgram(kind, 0);
    rwgpuProgramDestroy(r->id);
    r->id = 0;
    Programs& p = programs();
    const uint32_t index = uint32_t(r - p.records.data());
    // Moving the hint down lets the next creation reuse this record; without it the search would
    // start past the gap.
    if (index < p.freeHint)
        p.freeHint = index;
}

int RwD3D9CreateVertexShader(const DWORD* tokens, uintptr_t* out)
{
    return BrwCrearShader(0, tokens, out);
}

int RwD3D9CreatePixelShader(const DWORD* tokens, uintptr_t* out)
{
    return BrwCrearShader(1, tokens, out);
}

void RwD3D9DeleteVertexShader(uintptr_t handle)
{
    BrwBorrarShader(0, handle);
}

void RwD3D9DeletePixelShader(uintptr_t handle)
{
    BrwBorrarShader(1, handle);
}

void _rwD3D9SetVertexShader(uintptr_t handle)
{
    bindOrUnbind(0, handle);
}

void _rwD3D9SetPixelShader(uintptr_t handle)
{
    bindOrUnbind(1, handle);
}

void _rwD3D9SetVertexShaderConstant(DWORD first, const void* data, DWORD count)
{
    BrwInit();
    // first is checked before the subtraction, so 256 - first cannot wrap. From register 250 at
    // most 6 constants fit.
    if (first > 255 || !data || count > 256 - first) {
        BgfxD3D9AddError();
        return;
    }
    rwgpuSetShaderConstants(0, first, static_cast<const float*>(data), count);
}

} // extern "C"
