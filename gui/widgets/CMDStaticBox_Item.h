// One item of a multi-item static box, or one line after a line feed in it.
#pragma once

#include <cstdint>
#include <list>
#include <string>

namespace gui {
struct CMDStaticBox_Item {
    std::wstring strText;
    std::string strName;
    // The indent given with the item, and where it was last drawn: kept apart so
    // drawing again never adds the cursor twice.
    int nX = 0;
    int nDrawX = 0;
    int nY = 0;
    int nWidth = 0;
    int nLineHeight = 0;
    uint32_t uColor = 0xFFFFFF;
    uint32_t uStyle = 0;
    uint32_t uEffectColor = 0;
    int nEffectMode = 0;
    int nEffectValue = 0;
    int bAttachPrevLine = 0;
    uint32_t uFontIndex = 0;
    std::list<CMDStaticBox_Item> listLines;
};
} // namespace gui
