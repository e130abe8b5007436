// Engine matrix operations. Vectors are rows: A×B applies A first.
#include "engine/RwMatrixOps.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwVectorOps.h"

namespace rwmatrix_detail {
// Builds, combines and inverts matrices, using type bits in the flags to skip arithmetic when a
// matrix is known to be the identity or orthonormal. Later calls believe these bits without
// measuring, so they must stay true to the elements. The shared state sits in the engine instance
// at the offset stored by _rwMatrixOpen; while the module is not open, lookups give null and
// built-in defaults apply. A full product may not overwrite its inputs, so one that must land on
// an input goes through a temporary.
struct MatrixModule {
    RwFreeList* matrixFreeList;
    uint32_t optimizeMask;
    RwMatrix* (*multiply)(RwMatrix*, const RwMatrix*, const RwMatrix*);
    RwMatrixTolerance tolerance;
};
// The block must fit the size the header declares. With 8-byte pointers the fields end at byte 36
// and pad to 40, which leaves 8 of the 48 bytes for growth.
static_assert(sizeof(MatrixModule) <= rwMatrixModuleDataSize);
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
RwFreeList matrixListRecord;
constexpr RwMatrixTolerance kDefaultTolerance{0.01f, 0.01f, 0.01f};

// The open count, not the offset, decides whether the block may be used: the offset is stored
// before opening can fail and is not reset on close.
MatrixModule* module()
{
    return moduleOpens > 0 ? rwEngineModuleData<MatrixModule>(moduleOffset) : nullptr;
}

RwMatrixTolerance tolerances()
{
    MatrixModule* m = module();
    return m ? m->tolerance : kDefaultTolerance;
}

// With the module closed the shortcuts count as enabled, the same setting _rwMatrixOpen installs.
bool identityShortcuts()
{
    MatrixModule* m = module();
    return (m ? m->optimizeMask : MatrixFlagIdentity) & MatrixFlagIdentity;
}

bool isIdentity(const RwMatrix* m)
{
    return identityShortcuts() && (m->flags & MatrixFlagIdentity);
}

void reportBadCombine()
{
    _rwErrorReport(E_RW_BADPARAM);
}

RwV3d normalizedFast(const RwV3d& v)
{
    const float s = rwV3dDot(v, v);
    return rwV3dScale(v, _rwInvSqrt(s));
}

// out = a × b; out must be neither a nor b.
void multiplyInto(RwMatrix* out, const RwMatrix* a, const RwMatrix* b)
{
    rwMatrixMultiplyRows(out, a, b);
}

// A flagged identity turns the product into a plain copy of the other operand, flags and position
// included. Only the flags are looked at, so an identity by value without its flag takes the full
// product.
RwMatrix* multiplyWithShortcuts(RwMatrix* out, const RwMatrix* a, const RwMatrix* b, bool shortcuts)
{
    if (shortcuts && (a->flags & MatrixFlagIdentity)) {
        *out = *b;
    } else if (shortcuts && (b->flags & MatrixFlagIdentity)) {
        *out = *a;
    } else {
        multiplyInto(out, a, b);
    }
    return out;
}

RwMatrix* engineMultiply(RwMatrix* out, const RwMatrix* a, const RwMatrix* b)
{
    return multiplyWithShortcuts(out, a, b, identityShortcuts());
}

bool validCombine(int32_t combine)
{
    return combine == CombineReplace || combine == CombinePreConcat || combine == CombinePostConcat;
}
} // namespace rwmatrix_detail

void rwMatrixSetIdentity(RwMatrix* m)
{
    std::memset(m, 0, sizeof(RwMatrix));
    m->right.x = 1.0f;
    m->up.y = 1.0f;
    m->at.z = 1.0f;
    // Sets every type bit at once and drops whatever other flags the matrix had; callers that want
    // those must save them first.
    m->flags = rwMATRIXTYPEMASK;
}

// Gives null when the module is closed or the free list has no memory to give; otherwise the
// matrix starts as the identity.
RwMatrix* RwMatrixCreate()
{
    rwmatrix_detail::MatrixModule* m = rwmatrix_detail::module();
    if (m == nullptr)
        return nullptr;
    auto* matrix = static_cast<RwMatrix*>(RwFreeListAlloc(m->matrixFreeList, 0x3000D));
    if (matrix == nullptr)
        return nullptr;
    rwMatrixSetIdentity(matrix);
    return matrix;
}

// The module must still be open, because the matrix goes back to the free list held in its block.
int32_t RwMatrixDestroy(RwMatrix* matrix)
{
    RwFreeListFree(rwmatrix_detail::module()->matrixFreeList, matrix);
    return 1;
}

// Call this after writing elements by hand. A stale identity or orthonormal bit would make
// products and inversion skip the new values; the other flags are kept.
void RwMatrixUpdate(RwMatrix* matrix)
{
    matrix->flags &= ~rwMATRIXTYPEMASK;
}

// Compares squared lengths with one, which avoids square roots. A single axis of length 1.04 gives
// 0.0816 squared, about 0.0067, and passes the default 0.01; length 1.05 gives about 0.0105 and
// fails.
float _rwMatrixNormalError(const RwMatrix* m)
{
    const float r = rwV3dDot(m->right, m->right) - 1.0f;
    const float u = rwV3dDot(m->up, m->up) - 1.0f;
    const float a = rwV3dDot(m->at, m->at) - 1.0f;
    return r * r + u * u + a * a;
}

// The dot products are not divided by the axis lengths, so long axes enlarge the error for the
// same angle.
float _rwMatrixOrthogonalError(const RwMatrix* m)
{
    const float ru = rwV3dDot(m->right, m->up);
    const float ua = rwV3dDot(m->up, m->at);
    const float ar = rwV3dDot(m->at, m->right);
    return ru * ru + ua * ua + ar * ar;
}

// Triple product of the axes: a pure scale of 2, 3, 4 gives 24, and a mirrored matrix gives a
// negative value.
float _rwMatrixDeterminant(const RwMatrix* m)
{
    return rwV3dDot(m->right, rwV3dCross(m->up, m->at));
}

// Measures the elements afresh and replaces the type bits, leaving the other flags alone. A null
// tolerance selects the module's own.
void RwMatrixOptimize(RwMatrix* matrix, const RwMatrixTolerance* tolerance)
{
    const RwMatrixTolerance tol = tolerance ? *tolerance : rwmatrix_detail::tolerances();
    uint32_t flags = matrix->flags & ~rwMATRIXTYPEMASK;
    const bool normal = tol.Normal >= _rwMatrixNormalError(matrix);
    const bool orthogonal = tol.Orthogonal >= _rwMatrixOrthogonalError(matrix);
    if (normal)
        flags |= MatrixFlagNormal;
    if (orthogonal)
        flags |= MatrixFlagOrthogonal;
    // The identity is tested only once both weaker properties hold, so its bit never appears
    // without them. Position counts too: a move of 0.2 on one axis adds 0.04, above the default
    // 0.01, and keeps the bit off.
    if (normal && orthogonal) {
        const RwV3d r = rwV3dSub(matrix->right, {1, 0, 0});
        const RwV3d u = rwV3dSub(matrix->up, {0, 1, 0});
        const RwV3d a = rwV3dSub(matrix->at, {0, 0, 1});
        const float identityError =
            rwV3dDot(r, r) + rwV3dDot(u, u) + rwV3dDot(a, a) + rwV3dDot(matrix->pos, matrix->pos);
        if (tol.Identity >= identityError)
            flags |= MatrixFlagIdentity;
    }
    matrix->flags = flags;
}

int32_t RwEngineGetMatrixTolerances(RwMatrixTolerance* tolerance)
{
    *tolerance = rwmatrix_detail::tolerances();
    return 1;
}

// Pass an out that is neither a nor b. An identity shortcut would tolerate sharing, but the full
// product does not, and which one runs depends on the flags.
RwMatrix* RwMatrixMultiply(RwMatrix* out, const RwMatrix* a, const RwMatrix* b)
{
    using namespace rwmatrix_detail;
    MatrixModule* m = module();
    if (m == nullptr)
        return engineMultiply(out, a, b);
    // The engine's own product with the module already in hand: the hierarchies make dozens a figure and frame.
    if (m->multiply == engineMultiply)
        return multiplyWithShortcuts(out, a, b, (m->optimizeMask & MatrixFlagIdentity) != 0);
    return m->multiply(out, a, b);
}

RwMatrix* RwMatrixInvert(RwMatrix* out, const RwMatrix* in)
{
    if (rwmatrix_detail::isIdentity(in)) {
        *out = *in;
        return out;
    }
    // For orthonormal axes the inverse is the transpose, and the new position is the old one
    // projected on each axis and negated: unrotated axes at (5, 0, 0) invert to (-5, 0, 0). The
    // bits are believed, not checked.
    if ((in->flags & rwMATRIXTYPEORTHONORMAL) == rwMATRIXTYPEORTHONORMAL) {
        // The copy allows out and in to be the same matrix; otherwise the transpose would read
        // elements already overwritten.
        const RwMatrix src = *in;
        out->right = {src.right.x, src.up.x, src.at.x};
        out->up = {src.right.y, src.up.y, src.at.y};
        out->at = {src.right.z, src.up.z, src.at.z};
        out->pos = {-rwV3dDot(src.pos, src.right), -rwV3dDot(src.pos, src.up), -rwV3dDot(src.pos, src.at)};
        out->flags = rwMATRIXTYPEORTHONORMAL;
        return out;
    }
    const RwMatrix src = *in;
    const float det = _rwMatrixDeterminant(&src);
    // A singular matrix still gives an answer (its cofactors), so callers that
    // use the result unchecked never read an unwritten matrix.
    const float k = std::bit_cast<uint32_t>(det) == 0 ? 1.0f : 1.0f / det;
    const RwV3d& r = src.right;
    const RwV3d& u = src.up;
    const RwV3d& a = src.at;
    RwMatrix result;
    std::memset(&result, 0, sizeof(result));
    result.right = {(u.y * a.z - u.z * a.y) * k, (r.z * a.y - r.y * a.z) * k, (r.y * u.z - r.z * u.y) * k};
    result.up = {(u.z * a.x - u.x * a.z) * k, (r.x * a.z - r.z * a.x) * k, (r.z * u.x - r.x * u.z) * k};
    result.at = {(u.x * a.y - u.y * a.x) * k, (r.y * a.x - r.x * a.y) * k, (r.x * u.y - r.y * u.x) * k};
    const RwV3d p = src.pos;
    // Uses the finished inverse axes, so it must follow them: the old position is carried through
    // them and negated, which makes the two translations cancel.
    result.pos = {-(p.x * result.right.x + p.y * result.up.x + p.z * result.at.x),
                  -(p.x * result.right.y + p.y * result.up.y + p.z * result.at.y),
                  -(p.x * result.right.z + p.y * result.up.z + p.z * result.at.z)};
    // Nothing is claimed about a general inverse; RwMatrixOptimize can measure it later.
    result.flags = 0;
    *out = result;
    return out;
}

// One axis keeps its direction and the other two are rebuilt by cross products. The results
// satisfy right × up = at, so a mirrored input comes out unmirrored.
RwMatrix* RwMatrixOrthoNormalize(RwMatrix* out, const RwMatrix* in)
{
    using rwmatrix_detail::normalizedFast;
    const RwMatrix src = *in;
    RwV3d r = normalizedFast(src.right);
    RwV3d u = normalizedFast(src.up);
    RwV3d a = normalizedFast(src.at);
    enum { kKeepRight, kKeepUp, kKeepAt } keep;
    const bool zr = rwV3dDot(src.right, src.right) == 0.0f;
    const bool zu = rwV3dDot(src.up, src.up) == 0.0f;
    const bool za = rwV3dDot(src.at, src.at) == 0.0f;
    // A zero axis has no direction, so it must be the first one rebuilt, from the other two. With
    // right at zero, up is kept and right becomes up × at.
    if (zr) {
        keep = kKeepUp;
    } else if (zu) {
        keep = kKeepAt;
    } else if (za) {
        keep = kKeepRight;
    } else {
        // With no zero axis, the pair nearest to perpendicular feeds the first cross product. If
        // up·at is 0.1, at·right 0.3 and right·up 0.2, up is kept and right is rebuilt first.
        // Three equal values keep right.
        const float t = std::fabs(rwV3dDot(u, a));
        const float uu = std::fabs(rwV3dDot(a, r));
        const float v = std::fabs(rwV3dDot(r, u));
        if (t < uu && t < v) {
            keep = kKeepUp;
        } else if (t < uu) {
            keep = kKeepRight;
        } else if (uu < v) {
            keep = kKeepAt;
        } else {
            keep = kKeepRight;
        }
    }
    switch (keep) {
    case kKeepUp:
        r = normalizedFast(rwV3dCross(u, a));
        a = normalizedFast(rwV3dCross(r, u));
        break;
    case kKeepRight:
        a = normalizedFast(rwV3dCross(r, u));
        u = normalizedFast(rwV3dCross(a, r));
        break;
    case kKeepAt:
        u = normalizedFast(rwV3dCross(a, r));
        r = normalizedFast(rwV3dCross(u, a));
        break;
    }
    out->right = r;
    out->up = u;
    out->at = a;
    out->pos = src.pos;
    // The identity bit is cleared even if the axes happen to be unrotated, since the position is
    // copied over and may not be zero.
    out->flags = (src.flags & ~MatrixFlagIdentity) | rwMATRIXTYPEORTHONORMAL;
    return out;
}

// Takes 1 - cos and sin directly, and the axis must already have unit length. RwMatrixRotate
// prepares both.
RwMatrix* RwMatrixRotateOneMinusCosineSine(RwMatrix* matrix, const RwV3d* unitAxis, int32_t combine, float a, float s)
{
    if (!rwmatrix_detail::validCombine(combine)) {
        rwmatrix_detail::reportBadCombine();
        return nullptr;
    }
    const RwMatrix rot = rwMatrixRotation(*unitAxis, a, s);
    // Concatenating with an identity gives the rotation itself, so both cases copy it.
    if (combine == CombineReplace || (matrix->flags & MatrixFlagIdentity)) {
        *matrix = rot;
        return matrix;
    }
    const uint32_t oldFlags = matrix->flags;
    RwMatrix tmp;
    if (combine == CombinePreConcat) {
        rwmatrix_detail::multiplyInto(&tmp, &rot, matrix);
    } else {
        rwmatrix_detail::multiplyInto(&tmp, matrix, &rot);
    }
    // A rotation keeps unit length and right angles, so those bits survive if the matrix had them,
    // while the identity bit must go.
    tmp.flags = oldFlags & rwMATRIXTYPEORTHONORMAL;
    *matrix = tmp;
    return matrix;
}

RwMatrix* RwMatrixRotate(RwMatrix* matrix, const RwV3d* axis, float angleDegrees, int32_t combine)
{
    if (!rwmatrix_detail::validCombine(combine)) {
        rwmatrix_detail::reportBadCombine();
        return nullptr;
    }
    const RwV3d unit = rwmatrix_detail::normalizedFast(*axis);
    // Degrees to radians: 90 becomes about 1.5708, so 1 - cos and sin both come out near 1.
    const float radians = angleDegrees * 0.017453292f;
    return RwMatrixRotateOneMinusCosineSine(matrix, &unit, combine, 1.0f - std::cos(radians), std::sin(radians));
}

RwMatrix* RwMatrixScale(RwMatrix* matrix, const RwV3d* s, int32_t combine)
{
    switch (combine) {
    case CombineReplace: {
        const uint32_t flags = matrix->flags;
        std::memset(matrix, 0, sizeof(RwMatrix));
        matrix->right.x = s->x;
        matrix->up.y = s->y;
        matrix->at.z = s->z;
        // Scaling breaks unit length in general, so no type bit is claimed, not even for a scale
        // of (1, 1, 1).
        matrix->flags = flags & ~rwMATRIXTYPEMASK;
        break;
    }
    case CombinePreConcat:
    case CombinePostConcat: rwMatrixScaleConcat(matrix, *s, combine); break;
    default: rwmatrix_detail::reportBadCombine(); return nullptr;
    }
    return matrix;
}

RwMatrix* RwMatrixTranslate(RwMatrix* matrix, const RwV3d* t, int32_t combine)
{
    switch (combine) {
    case CombineReplace: {
        // Saved first because rwMatrixSetIdentity overwrites the flags.
        const uint32_t flags = matrix->flags;
        rwMatrixSetIdentity(matrix);
        matrix->pos = *t;
        // Unrotated axes are orthonormal, but a leftover identity bit would let products drop the
        // translation.
        matrix->flags = (flags | rwMATRIXTYPEORTHONORMAL) & ~MatrixFlagIdentity;
        break;
    }
    case CombinePreConcat:
    case CombinePostConcat: rwMatrixTranslateConcat(matrix, *t, combine); break;
    default: rwmatrix_detail::reportBadCombine(); return nullptr;
    }
    return matrix;
}

RwMatrix* RwMatrixTransform(RwMatrix* matrix, const RwMatrix* t, int32_t combine)
{
    switch (combine) {
    case CombineReplace: *matrix = *t; return matrix;
    case CombinePreConcat:
    case CombinePostConcat: {
        // Both identity tests read the flags directly and ignore the module's optimizeMask.
        if (t->flags & MatrixFlagIdentity)
            return matrix;
        if (matrix->flags & MatrixFlagIdentity) {
            *matrix = *t;
            return matrix;
        }
        RwMatrix tmp;
        if (combine == CombinePreConcat) {
            rwmatrix_detail::multiplyInto(&tmp, t, matrix);
        } else {
            rwmatrix_detail::multiplyInto(&tmp, matrix, t);
        }
        // The product is sure to have unit or perpendicular axes only where both factors do, hence
        // the intersection. Neither is flagged identity at this point.
        tmp.flags = t->flags & matrix->flags;
        *matrix = tmp;
        return matrix;
    }
    default: rwmatrix_detail::reportBadCombine(); return nullptr;
    }
}

void* _rwMatrixOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwmatrix_detail;
    moduleOffset = offset;
    auto* m = reinterpret_cast<MatrixModule*>(static_cast<char*>(instance) + offset);
    m->matrixFreeList = RwFreeListCreateAndPreallocateSpace(sizeof(RwMatrix), 256, 4, 1, &matrixListRecord, 0x4000D);
    if (m->matrixFreeList == nullptr)
        return nullptr;
    m->optimizeMask = MatrixFlagIdentity;
    m->multiply = engineMultiply;
    m->tolerance = kDefaultTolerance;
    // Counted only after the free list exists, so a failed open leaves module() giving null.
    ++moduleOpens;
    return instance;
}

void* _rwMatrixClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwmatrix_detail;
    auto* m = reinterpret_cast<MatrixModule*>(static_cast<char*>(instance) + offset);
    // The list may be null if creating it failed.
    if (m->matrixFreeList)
        RwFreeListDestroy(m->matrixFreeList);
    m->matrixFreeList = nullptr;
    --moduleOpens;
    return instance;
}
