/*
 * Creates and deletes UI objects by looking up a factory type under the class name. Creation uses
 * the name asked for and deletion the object's own class name, so both reach the same type only
 * while it stays registered. Objects must therefore be deleted before UnRegisterUIType() clears
 * the map.
 */
#include "QelLib/Shared/QelTrigger/QelTSUIFactory.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSUIObject.h"

CQelTSUIFactory::~CQelTSUIFactory()
{
    m_mapType.clear();
}

CQelTSUIObject* CQelTSUIFactory::CreateObj(const std::string& name)
{
    auto it = m_mapType.find(name);
    if (it == m_mapType.end()) {
        std::printf("Can not find the UI object type. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        return nullptr;
    }
    return it->second->CreateObj();
}

void CQelTSUIFactory::DeleteObj(CQelTSUIObject*& object)
{
    if (!object)
        return;
    auto it = m_mapType.find(object->GetClassName());
    // For an unregistered class the object stays alive and the caller's pointer is unchanged.
    if (it == m_mapType.end()) {
        std::printf("Don't find the UI object(%s).[%s]", object->GetClassName(), QelTSLocation().c_str());
        return;
    }
    it->second->DeleteObj(object);
}

void CQelTSUIFactory::RegisterType(std::unique_ptr<CQelTSUIFactoryType> type)
{
    // type must not be null. Its keyword is copied before ownership moves into the map.
    const std::string keyword = type->GetKeyword();
    m_mapType.insert_or_assign(keyword, std::move(type));
}
