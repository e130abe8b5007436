#pragma once
// What picking and the collision queries share: the atomic flags that decide
// which atomics a line may hit, and where on the line a hit lies.
#include <cmath>
#include <cstdint>

#include "engine/RpCollisionQuery.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwVectorOps.h"

class CQelPLEntity;

namespace qelatomichit {

constexpr std::uint32_t kAtomicCollision = 0x1000;
constexpr std::uint32_t kAtomicCollisionOnly = 0x2000;
constexpr std::uint32_t kAtomicCollisionOnlyCounts = 0x20000;

inline float Length(const RwV3d& a)
{
    return std::sqrt(rwV3dDot(a, a));
}

inline RwV3d HitPoint(const RpIntersection* pIntersection, float t)
{
    const RwLine& l = pIntersection->t.line;
    return rwV3dAdd(l.start, rwV3dScale(rwV3dSub(l.end, l.start), t));
}

inline CQelPLEntity* Owner(const RpAtomic* pAtomic)
{
    return static_cast<CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
}

} // namespace qelatomichit
