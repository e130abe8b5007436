/*
 * Makes and deletes control objects through the factory type filed under their class name.
 * Creation looks up the name it is given, deletion the name the object reports. A class must
 * therefore be registered before its first object is made and stay so until the last is deleted.
 */
#include "QelLib/Shared/QelTrigger/QelTSControlFactory.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSControlObject.h"

CQelTSControlFactory::~CQelTSControlFactory()
{
    m_mapType.clear();
}

CQelTSControlObject* CQelTSControlFactory::CreateObj(const std::string& name)
{
    auto it = m_mapType.find(name);
    if (it == m_mapType.end()) {
        CQelTSLog::Log("Can not find the control object type. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        return nullptr;
    }
    return it->second->CreateObj();
}

void CQelTSControlFactory::DeleteObj(CQelTSControlObject*& object)
{
    if (!object)
        return;
    auto it = m_mapType.find(object->GetClassName());
    if (it == m_mapType.end()) {
        std::printf("Don't find the control object(%s).[%s]", object->GetClassName(), QelTSLocation().c_str());
        return;
    }
    it->second->DeleteObj(object);
}

// The type must not be null, as its keyword is read first; a type replaced here is destroyed.
void CQelTSControlFactory::RegisterType(std::unique_ptr<CQelTSControlFactoryType> type)
{
    const std::string keyword = type->GetKeyword();
    m_mapType.insert_or_assign(keyword, std::move(type));
}
