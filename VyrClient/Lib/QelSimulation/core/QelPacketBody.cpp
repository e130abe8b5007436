/*
 * Packs vectors into a request body by compressing each into a zeroed local record and passing
 * that to Put, which drops a write that would overrun the body's size.
 */
#include "VyrClient/Lib/QelSimulation/core/QelPacketBody.h"

#include "engine/RwVectorOps.h"
#include "shared/rules/QelCompress.h"

CQelPacketBody& CQelPacketBody::PutLocation(int offset, const RwV3d& loc)
{
    _compressedLocation where{};
    QelLocationCompress(&where, loc.x, loc.y, loc.z);
    return Put(offset, where);
}

CQelPacketBody& CQelPacketBody::PutDirection(int offset, const RwV3d& dir)
{
    _compressedDirection facing{};
    QelDirectionCompress(&facing, dir.x, dir.y, dir.z);
    return Put(offset, facing);
}

CQelPacketBody& CQelPacketBody::PutFlatDirection(int offset, RwV3d dir)
{
    dir.y = 0.0f;
    // A vertical or zero direction has no length left to divide by and goes out as zero.
    if (dir.x != 0.0f || dir.z != 0.0f)
        RwV3dNormalize(&dir, &dir);
    return PutDirection(offset, dir);
}
