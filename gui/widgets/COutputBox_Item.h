// One text of an output box (or one laid-out line) with its colours and effect.
#pragma once

#include <cstdint>
#include <memory>

#include "gui/core/CUniBuffer.h"

namespace gui {
struct COutputBox_Item {
    std::unique_ptr<CUniBuffer> pText;
    uint32_t uTextColor = 0;
    uint32_t uEffectColor = 0;
    int nEffectMode = 0;
    int nEffectValue = 0;

    COutputBox_Item Copy() const
    {
        COutputBox_Item copy;
        copy.pText = std::make_unique<CUniBuffer>(pText ? *pText : CUniBuffer());
        copy.uTextColor = uTextColor;
        copy.uEffectColor = uEffectColor;
        copy.nEffectMode = nEffectMode;
        copy.nEffectValue = nEffectValue;
        return copy;
    }
};
} // namespace gui
