// The balloon's outline, origin, tail ratio and margins, and its signal handlers.
#pragma once

#include <memory>

#include "gui/widgets/CDynamicOutline.h"
#include "gui/core/CSlot.h"

namespace gui {
class CBalloon;
class CComponentOptions;

class CBalloon_Generic
{
public:
    // Written with six decimals, so a little under two thirds and one third.
    static constexpr float kRatioRight = 0.666666f;
    static constexpr float kRatioLeft = 0.333333f;

    CBalloon_Generic(CBalloon* owner, int side);

    void OnSetOption(const CComponentOptions& options);
    void OnMove(int x, int y);
    void OnPaint();
    void OnSetAlpha(unsigned char alpha);
    void OnSetColor(unsigned char red, unsigned char green, unsigned char blue);

    CSlot m_slots[5];
    std::unique_ptr<CDynamicOutline> m_pOutline;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    float m_fTailRatio = kRatioRight;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    CBalloon* m_pOwner;
};
} // namespace gui
