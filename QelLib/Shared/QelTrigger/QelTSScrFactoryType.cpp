/*
 * Deletes objects and clears the caller's pointer, and looks up property names, giving null for an
 * unregistered one.
 */
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

#include "QelLib/Shared/QelTrigger/QelTSScrObject.h"

void CQelTSScrFactoryType::DeleteObj(CQelTSScrObject*& object)
{
    delete object;
    object = nullptr;
}

const sPROPERTY_TYPE* CQelTSScrFactoryType::GetProperty(const std::string& name) const
{
    auto it = m_mapProperty.find(name);
    return it == m_mapProperty.end() ? nullptr : &it->second;
}
