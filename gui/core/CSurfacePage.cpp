// Surface pages keep their parser; errors leave the blocks closed before them.
#include "gui/core/CSurfacePage.h"

namespace gui {
CSurfacePage::CSurfacePage(const std::string& file)
    : m_strFile(file), m_pParser(std::make_unique<CSurfaceFileParser>(file))
{}

const CComponentOptions* CSurfacePage::GetOptions(const std::string& name) const
{
    auto it = m_pParser->m_stlComponentInfo.find(name);
    return it == m_pParser->m_stlComponentInfo.end() ? nullptr : &it->second.options;
}
} // namespace gui
