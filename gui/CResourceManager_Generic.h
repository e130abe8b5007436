// The resource manager's pages, by file name (owning) and by short name.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "gui/CResourcePage.h"

namespace gui {
class CResourceManager_Generic
{
public:
    ~CResourceManager_Generic();

    std::map<std::string, std::unique_ptr<CResourcePage>> m_stlPage;
    std::map<std::string, CResourcePage*> m_stlShortPage;
    std::recursive_mutex m_Mutex;
};
} // namespace gui
