// Surface pages keep their parser; errors leave the blocks closed before them.
#include "gui/core/CSurfacePage.h"

#include "core/RwsDebugStream.h"

namespace gui {
CSurfacePage::CSurfacePage(const std::string& file)
    : m_strFile(file), m_pParser(std::make_unique<CSurfaceFileParser>(file))
{
    // Departure [surface-script-error-said]: a surface script that is missing, unreadable or wrong is said like
    // the other pages' scripts, where it would pass in silence and only its pictures would be missing.
    const std::string error = m_pParser->ErrorWithPlace();
    RWS_WARNING(error.empty(), "surface page " << m_strFile << ": " << error);
    for (auto& [name, entry] : m_pParser->m_stlComponentInfo)
        entry.options.HoldPlaceAndSize(m_strFile, name);
}

const CComponentOptions* CSurfacePage::GetOptions(const std::string& name) const
{
    auto it = m_pParser->m_stlComponentInfo.find(name);
    return it == m_pParser->m_stlComponentInfo.end() ? nullptr : &it->second.options;
}
} // namespace gui
