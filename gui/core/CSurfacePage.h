// One loaded surface script and how many users it has.
#pragma once

#include <memory>
#include <string>

#include "gui/core/CSurfaceFileParser.h"

namespace gui {
class CSurfacePage
{
public:
    explicit CSurfacePage(const std::string& file);

    const CComponentOptions* GetOptions(const std::string& name) const;

    std::string m_strFile;
    std::unique_ptr<CSurfaceFileParser> m_pParser;
    int m_nRef = 1;
};
} // namespace gui
