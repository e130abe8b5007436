// Schema lookups of the component types.
#include "gui/core/CComponentType.h"

namespace gui {
bool CComponentType::HasOption(const std::string& name) const
{
    return m_stlOptionType.count(name) != 0;
}
} // namespace gui
