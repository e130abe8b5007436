// The resource manager's pages, by file name (owning) and by short name.
#pragma once

#include <mutex>

#include "gui/core/GuiPageBook.h"
#include "gui/core/CResourcePage.h"

namespace gui {
class CResourceManager_Generic : public GuiPageBook<CResourcePage>
{
public:
    ~CResourceManager_Generic();

    std::recursive_mutex m_Mutex;
};
} // namespace gui
