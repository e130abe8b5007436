// Crossing a region of a world: a circle (crt 0) or a quadrilateral (crt 1)
// on the ground plane, and which crossings count (bits 1 enter, 2 leave,
// 4 pass through). A coordinate at the largest float is unset, and a region
// with one unset never matches.
#pragma once

#include <cfloat>
#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSColRgn : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 10;

    enum : std::uint32_t { COL_CHECK_ENTER = 1, COL_CHECK_LEAVE = 2, COL_CHECK_THROUGH = 4 };
    enum : std::int32_t { REGION_CIRCLE = 0, REGION_RECTANGLE = 1 };

    // Corner k is (xk, zk); corners follow each other around the outline.
    struct sRectangleData {
        float x0, x1, x2, x3;
        float z0, z1, z2, z3;
    };
    struct sCircleData {
        float x, z, r;
    };

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool InCheck(float x, float z) const;
    // Whether the move crosses the region in a way the crossing kinds allow.
    bool ColCheck(float x0, float z0, float x1, float z1) const;
    // The crossing code of a move against the quadrilateral: 0, 1 enter, 2 leave, 4 through.
    std::uint32_t ColCheck_Retangle(float x0, float z0, float x1, float z1) const;
    static bool IsInRectangle(float x, float z, const sRectangleData& rect);

    std::uint32_t widx = 0xFFFFFFFF;
    std::uint32_t cct = 0;
    std::int32_t crt = -1;
    sRectangleData rect{FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};
    sCircleData circle{FLT_MAX, FLT_MAX, FLT_MAX};

private:
    bool IsCircleSet() const;
    bool IsRectangleSet() const;
};
