// The component manager's pages in the order they were added.
#pragma once

#include <list>
#include <memory>
#include <mutex>

#include "gui/core/CComponentPage.h"

namespace gui {
class CComponentManager_Generic
{
public:
    CComponentPage* Find(unsigned long handle) const;

    std::list<std::unique_ptr<CComponentPage>> m_listPage;
    mutable std::recursive_mutex m_Mutex;
};
} // namespace gui
