// The blocks that several kinds of effect records share, in their file
// layout, and the reading of the lists among them.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelRecordReader.h"

// The data-flag bits of the optional blocks of the vertex, line, mesh and post-effect records.
enum : std::uint32_t {
    kQelEffectFlagColor = 0x2,
    kQelEffectFlagRotate = 0x8,
    kQelEffectFlagSize = 0x10,
    kQelEffectFlagMultiColor = 0x200,
    kQelEffectFlagMultiSize = 0x1000,
    kQelEffectFlagMultiRotate = 0x2000,
    kQelEffectFlagSphereEmit = 0x30000,
    kQelEffectFlagFinish = 0x40000000,
};

// Colours as four floats of 0 to 255.
struct SQelEffectColor {
    RwRGBAReal prtStartCol{255.0f, 255.0f, 255.0f, 255.0f};
    RwRGBAReal prtStartColBias{0.0f, 0.0f, 0.0f, 0.0f};
    RwRGBAReal prtEndCol{255.0f, 255.0f, 255.0f, 255.0f};
    RwRGBAReal prtEndColBias{0.0f, 0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(SQelEffectColor) == 64);

struct SQelPrtStdEmitterPrtSize {
    RwV3d prtStartSize{1.0f, 1.0f, 1.0f};
    RwV3d prtStartSizeBias{0.0f, 0.0f, 0.0f};
    RwV3d prtEndSize{1.0f, 1.0f, 1.0f};
    RwV3d prtEndSizeBias{0.0f, 0.0f, 0.0f};
    std::uint32_t uiReserved = 0;
};
static_assert(sizeof(SQelPrtStdEmitterPrtSize) == 52);

struct SQelPrtStdEmitterPrtRotate {
    RwV3d prtStartRotate{0.0f, 0.0f, 0.0f};
    RwV3d prtStartRotateBias{0.0f, 0.0f, 0.0f};
    RwV3d prtEndRotate{0.0f, 0.0f, 0.0f};
    RwV3d prtEndRotateBias{0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(SQelPrtStdEmitterPrtRotate) == 48);

// A texture scroll: direction, speed and the largest offset (0 for none).
struct SQelPrtStdEmitterPrtUVAnim {
    RwV3d vDir{1.0f, 0.0f, 0.0f};
    float fSpeed = 0.0f;
    float fMaxOffset = 0.0f;
};

// One key of a multi-colour list: its time (0 to 1 of the life), four bytes handed on, the colour and its bias.
struct SQelMultiColorKey {
    float time = 0.0f;
    std::uint32_t uiReserved = 0;
    RwRGBAReal midCol{255.0f, 255.0f, 255.0f, 255.0f};
    RwRGBAReal midColBias{0.0f, 0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(SQelMultiColorKey) == 40);

// One key of a 3-D multi-size or multi-rotation list.
struct SQelMultiVectorKey {
    float time = 0.0f;
    std::uint32_t uiReserved = 0;
    RwV3d midValue{0.0f, 0.0f, 0.0f};
    RwV3d midValueBias{0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(SQelMultiVectorKey) == 32);

struct SQelEffectMultiColor {
    std::vector<SQelMultiColorKey> list;
};
struct SQelAdvMultiSizeEmitter {
    std::vector<SQelMultiVectorKey> list;
};
struct SQelAdvMultiRotateEmitter {
    std::vector<SQelMultiVectorKey> list;
};

// How a system ends: bits 1 fade, 2 shrink, 4 the kind's own step; over the finish time.
struct SQelFinishBlock {
    std::uint32_t uiFinishMode = 1;
    float fFinishTime = 0.5f;
};
static_assert(sizeof(SQelFinishBlock) == 8);

struct SQelPrtStdEmitterTrail {
    float fEdgeLifeTime = 0.0f;
    float fMaxLength = 0.0f;
    float fWidth = 0.0f;
    char strTexture[260] = {};
    float fEdgeGap = 0.0f;
    std::int32_t nSplinePointCount = 0;
    std::int32_t nMaxEdgeCount = 0;
    std::int32_t eSrcBlend = 0;
    std::int32_t eDestBlend = 0;
    RwRGBA colStartColor{0, 0, 0, 0};
    RwRGBA colEndColor{0, 0, 0, 0};
    RwV3d vOffset{0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(SQelPrtStdEmitterTrail) == 312);

// A block read whole as it lies in the file, straight into its place; one
// the record no longer holds whole leaves the block as it was.
template <class Block>
void QelReadBlock(CQelRecordReader& in, Block& block)
{
    static_assert(std::is_trivially_copyable_v<Block>);
    if (in.Ok() && in.Left() >= static_cast<std::int64_t>(sizeof block))
        in.Bytes(&block, sizeof block);
    else
        in.Fail();
}

// A count, then that many entries; a count beyond what the file holds fails the reader.
template <class Entry>
void QelReadList(CQelRecordReader& in, std::vector<Entry>& list)
{
    const std::uint32_t count = in.Count(static_cast<std::int64_t>(sizeof(Entry)));
    list.assign(count, Entry{});
    if (count > 0 && !in.Bytes(list.data(), static_cast<std::int64_t>(count * sizeof(Entry))))
        list.clear();
}
