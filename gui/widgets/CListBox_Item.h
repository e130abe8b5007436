// One list box item (and one shown row): its text, user datum and selection.
#pragma once

#include <memory>

#include "gui/core/CUniBuffer.h"

namespace gui {
struct CListBox_Item {
    std::unique_ptr<CUniBuffer> pText;
    unsigned int uData = 0;
    bool bSelected = false;
};
} // namespace gui
