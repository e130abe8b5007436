// Square root and reciprocal square root by 4096-entry tables (11 bits of
// mantissa), built when the engine starts, and the vector and box functions.
#include "engine/RwVectorOps.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/RwEngine.h"
#include "engine/RwError.h"

namespace rwvector_detail {
using VectorModule = RwVectorModule;
// Approximates square roots by looking up the top mantissa bits in a table and halving the
// exponent with integer arithmetic, then builds lengths and normalisation on that. The table
// pointers are shared state: opening the module aims them at its own tables, closing clears them,
// and the next root taken while they are null switches to static fallback tables. The public
// transforms call through the open module's function pointers, or directly to the local versions
// when none is open. The box functions stand apart and use no shared state.
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
// The tables in use: the module's while it is open, else ones built here so
// the maths works before the engine starts (tools, tests of plain maths).
uint32_t* sqrtTable = nullptr;
// Always set and cleared together with sqrtTable, which is why ensureTables tests only that one.
uint32_t* invSqrtTable = nullptr;
uint32_t fallbackSqrt[4096];
uint32_t fallbackInvSqrt[4096];
// Keeps the fallback tables from being rebuilt when they come back into use after a close.
bool fallbackBuilt = false;

void buildTables(uint32_t* s, uint32_t* r)
{
    for (uint32_t i = 0; i < 4096; ++i) {
        // Steps through 1.0 up to just below 4.0: the first 2048 values cover [1, 2) and the rest
        // [2, 4). Two octaves are needed because halving an exponent leaves its lowest bit over,
        // and that bit selects the half of the table.
        const float f = std::bit_cast<float>(0x3F800000u + i * 0x1000u);
        const uint32_t sq = std::bit_cast<uint32_t>(std::sqrt(f));
        const uint32_t inv = std::bit_cast<uint32_t>(static_cast<float>(1.0 / std::sqrt(static_cast<double>(f))));
        if (i < 2048) {
            // Floats in [1, 2) have an odd biased exponent, so they belong in the upper half. The
            // constant removed here is the part the lookup adds back: for 1.0 the entry is
            // 0x3F800000 - 0x1FC00000 = 0x1FC00000.
            s[2048 + i] = sq - 0x1FC00000u;
            r[2048 + i] = inv - 0x20000000u;
        } else {
            // Values in [2, 4) have an even biased exponent, so they fill the lower half with a
            // different bias.
            s[i - 2048] = sq - 0x20000000u;
            r[i - 2048] = inv - 0x1FC00000u;
        }
    }
}

void ensureTables()
{
    if (sqrtTable != nullptr)
        return;
    if (!fallbackBuilt) {
        buildTables(fallbackSqrt, fallbackInvSqrt);
        fallbackBuilt = true;
    }
    // Both pointers are set only after the tables are filled, so a lookup never reads an unbuilt
    // table.
    sqrtTable = fallbackSqrt;
    invSqrtTable = fallbackInvSqrt;
}

RwV3d transformPointOne(const RwV3d& p, const RwMatrix& m)
{
    // Treats the point as a row vector, so right, up and at are the images of the axes: (1, 0, 0)
    // becomes right + pos. Returning by value lets callers write the result over the input.
    return {p.x * m.right.x + p.y * m.up.x + p.z * m.at.x + m.pos.x,
            p.x * m.right.y + p.y * m.up.y + p.z * m.at.y + m.pos.y,
            p.x * m.right.z + p.y * m.up.z + p.z * m.at.z + m.pos.z};
}

RwV3d transformVectorOne(const RwV3d& v, const RwMatrix& m)
{
    // Leaves out pos, because a direction must not move with the translation.
    return {v.x * m.right.x + v.y * m.up.x + v.z * m.at.x, v.x * m.right.y + v.y * m.up.y + v.z * m.at.y,
            v.x * m.right.z + v.y * m.up.z + v.z * m.at.z};
}

RwV3d* transformPoint(RwV3d* out, const RwV3d* p, const RwMatrix* m)
{
    *out = transformPointOne(*p, *m);
    return out;
}
RwV3d* transformVector(RwV3d* out, const RwV3d* v, const RwMatrix* m)
{
    *out = transformVectorOne(*v, *m);
    return out;
}
RwV3d* transformPoints(RwV3d* out, const RwV3d* p, int32_t n, const RwMatrix* m)
{
    // Works in place when out equals p. If out starts partway into the input, later points are
    // overwritten before they are read.
    for (int32_t i = 0; i < n; ++i)
        out[i] = transformPointOne(p[i], *m);
    return out;
}
RwV3d* transformVectors(RwV3d* out, const RwV3d* v, int32_t n, const RwMatrix* m)
{
    for (int32_t i = 0; i < n; ++i)
        out[i] = transformVectorOne(v[i], *m);
    return out;
}
} // namespace rwvector_detail

float _rwSqrt(float x)
{
    const uint32_t bits = std::bit_cast<uint32_t>(x);
    // Zero has no normal exponent to halve, so it is returned as it is.
    if (bits == 0)
        return x;
    rwvector_detail::ensureTables();
    // Adds half a table step to round to the nearest entry. A carry out of the mantissa correctly
    // moves on to the next octave.
    const uint32_t u = bits + 0x800u;
    // For 4.0 the index is 2048, and 0x1FC00000 + 0x20400000 = 0x40000000, which is 2.0. The sign
    // bit falls outside both masks, so -4.0 gives 2.0 as well.
    return std::bit_cast<float>(rwvector_detail::sqrtTable[(u >> 12) & 0xFFF] + ((u >> 1) & 0x3FC00000u));
}

float _rwInvSqrt(float x)
{
    const uint32_t bits = std::bit_cast<uint32_t>(x);
    // Returns 0 for 0, not infinity.
    if (bits == 0)
        return x;
    rwvector_detail::ensureTables();
    const uint32_t u = bits + 0x800u;
    // The complement negates the halved exponent: for 4.0 it gives 0x1F800000, and adding the
    // entry 0x1F800000 makes 0x3F000000, which is 0.5.
    return std::bit_cast<float>(rwvector_detail::invSqrtTable[(u >> 12) & 0xFFF] + (0x3FC00000u & ~(u >> 1)));
}

float RwV3dLength(const RwV3d* v)
{
    return _rwSqrt(v->x * v->x + v->y * v->y + v->z * v->z);
}

float RwV2dLength(const RwV2d* v)
{
    return _rwSqrt(v->x * v->x + v->y * v->y);
}

float RwV3dNormalize(RwV3d* out, const RwV3d* in)
{
    const float s = in->x * in->x + in->y * in->y + in->z * in->z;
    // A zero vector has no direction, so the output is zeroed, an error recorded and 0 returned.
    if (s == 0.0f) {
        *out = {0.0f, 0.0f, 0.0f};
        _rwErrorReport(E_RW_ZEROLENGTH);
        return 0.0f;
    }
    // Scale and squared length are taken before out is written, so out may be the same vector as
    // in. For (3, 0, 4) the sum is 25, the result is about (0.6, 0, 0.8) and the return value is
    // 5.
    const float k = _rwInvSqrt(s);
    *out = {in->x * k, in->y * k, in->z * k};
    return _rwSqrt(s);
}

float RwV2dNormalize(RwV2d* out, const RwV2d* in)
{
    const float s = in->x * in->x + in->y * in->y;
    if (s == 0.0f) {
        *out = {0.0f, 0.0f};
        _rwErrorReport(E_RW_ZEROLENGTH);
        return 0.0f;
    }
    const float k = _rwInvSqrt(s);
    *out = {in->x * k, in->y * k};
    return _rwSqrt(s);
}

RwVectorModule* _rwVectorModule()
{
    using namespace rwvector_detail;
    // The count is tested first because moduleOffset means nothing until an open has succeeded.
    return moduleOpens > 0 ? rwEngineModuleData<RwVectorModule>(moduleOffset) : nullptr;
}

// Through the module's table while the engine runs, so a replaced transform
// serves every caller; before the engine starts, the module's own.
RwV3d* RwV3dTransformPoint(RwV3d* out, const RwV3d* point, const RwMatrix* matrix)
{
    const RwVectorModule* m = _rwVectorModule();
    return m ? m->transformPoint(out, point, matrix) : rwvector_detail::transformPoint(out, point, matrix);
}
RwV3d* RwV3dTransformPoints(RwV3d* out, const RwV3d* points, int32_t count, const RwMatrix* matrix)
{
    const RwVectorModule* m = _rwVectorModule();
    return m ? m->transformPoints(out, points, count, matrix)
             : rwvector_detail::transformPoints(out, points, count, matrix);
}
RwV3d* RwV3dTransformVector(RwV3d* out, const RwV3d* vector, const RwMatrix* matrix)
{
    const RwVectorModule* m = _rwVectorModule();
    return m ? m->transformVector(out, vector, matrix) : rwvector_detail::transformVector(out, vector, matrix);
}
RwV3d* RwV3dTransformVectors(RwV3d* out, const RwV3d* vectors, int32_t count, const RwMatrix* matrix)
{
    const RwVectorModule* m = _rwVectorModule();
    return m ? m->transformVectors(out, vectors, count, matrix)
             : rwvector_detail::transformVectors(out, vectors, count, matrix);
}

RwBBox* RwBBoxInitialize(RwBBox* box, const RwV3d* point)
{
    // Both corners start at a real point; starting from zero would pull the origin into the box.
    box->sup = *point;
    box->inf = *point;
    return box;
}

RwBBox* RwBBoxAddPoint(RwBBox* box, const RwV3d* p)
{
    box->inf = {std::min(box->inf.x, p->x), std::min(box->inf.y, p->y), std::min(box->inf.z, p->z)};
    box->sup = {std::max(box->sup.x, p->x), std::max(box->sup.y, p->y), std::max(box->sup.z, p->z)};
    return box;
}

RwBBox* RwBBoxCalculate(RwBBox* box, const RwV3d* points, int32_t count)
{
    // Reads points[0] unconditionally, so count must be at least 1.
    RwBBoxInitialize(box, &points[0]);
    for (int32_t i = 1; i < count; ++i)
        RwBBoxAddPoint(box, &points[i]);
    return box;
}

int32_t RwBBoxContainsPoint(const RwBBox* box, const RwV3d* p)
{
    // The bounds are inclusive, so points on a face count as inside. A NaN coordinate fails its
    // comparisons and gives 0.
    return p->x >= box->inf.x && p->x <= box->sup.x && p->y >= box->inf.y && p->y <= box->sup.y && p->z >= box->inf.z &&
           p->z <= box->sup.z;
}

void* _rwVectorOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwvector_detail;
    moduleOffset = offset;
    auto* module = reinterpret_cast<VectorModule*>(static_cast<char*>(instance) + offset);
    module->sqrtTable = static_cast<uint32_t*>(RwMalloc(4096 * sizeof(uint32_t), 0x40401));
    module->invSqrtTable = static_cast<uint32_t*>(RwMalloc(4096 * sizeof(uint32_t), 0x40401));
    // Either allocation can fail alone, so each one is freed only if it was obtained.
    if (module->sqrtTable == nullptr || module->invSqrtTable == nullptr) {
        if (module->sqrtTable)
            RwFree(module->sqrtTable);
        if (module->invSqrtTable)
            RwFree(module->invSqrtTable);
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    buildTables(module->sqrtTable, module->invSqrtTable);
    module->transformPoint = transformPoint;
    module->transformPoints = transformPoints;
    module->transformVector = transformVector;
    module->transformVectors = transformVectors;
    // From here the root functions read the module's tables, even if the fallback ones were in use
    // before.
    sqrtTable = module->sqrtTable;
    invSqrtTable = module->invSqrtTable;
    ++moduleOpens;
    return instance;
}

void* _rwVectorClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwvector_detail;
    auto* module = reinterpret_cast<VectorModule*>(static_cast<char*>(instance) + offset);
    // Cleared before the tables are freed, so the next root falls back to the static tables and
    // does not read released memory.
    sqrtTable = nullptr;
    invSqrtTable = nullptr;
    RwFree(module->sqrtTable);
    RwFree(module->invSqrtTable);
    module->sqrtTable = nullptr;
    module->invSqrtTable = nullptr;
    --moduleOpens;
    return instance;
}
