// The surface manager's pages, by file name (owning) and by short name.
#pragma once

#include <mutex>

#include "gui/core/GuiPageBook.h"
#include "gui/core/CSurfacePage.h"

namespace gui {
class CSurfaceManager_Generic : public GuiPageBook<CSurfacePage>
{
public:
    std::recursive_mutex m_Mutex;
};
} // namespace gui
