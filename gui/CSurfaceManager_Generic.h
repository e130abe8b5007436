// The surface manager's pages, by file name (owning) and by short name.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "gui/CSurfacePage.h"

namespace gui {
class CSurfaceManager_Generic
{
public:
    std::map<std::string, std::unique_ptr<CSurfacePage>> m_stlPage;
    std::map<std::string, CSurfacePage*> m_stlShortPage;
    std::recursive_mutex m_Mutex;
};
} // namespace gui
