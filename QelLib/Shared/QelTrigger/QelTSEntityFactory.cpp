/*
 * Creates and deletes script entities by class name through one map of factory types. The map must
 * be filled, as RegisterEntityType does, before CreateObj can succeed. DeleteObj lists the
 * object's whole tree, then gives each entity to the type registered under that entity's own class
 * name. Types must therefore stay registered until the trees made with them are deleted.
 */
#include "QelLib/Shared/QelTrigger/QelTSEntityFactory.h"

#include <cstdio>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSTrigger.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"

CQelTSEntityFactory::~CQelTSEntityFactory()
{
    m_mapType.clear();
}

CQelTSScrFactoryType* CQelTSEntityFactory::GetFactoryType(const std::string& name)
{
    auto it = m_mapType.find(name);
    return it == m_mapType.end() ? nullptr : it->second.get();
}

CQelTSScrObject* CQelTSEntityFactory::CreateObj(const std::string& name)
{
    CQelTSScrFactoryType* type = GetFactoryType(name);
    if (!type) {
        std::printf("Can not find the class type. ParamInfo[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        return nullptr;
    }
    return type->CreateObj();
}

void CQelTSEntityFactory::DeleteObj(CQelTSScrObject*& object)
{
    if (!object)
        return;
    // Parents go before their children: none of them touches its children when destroyed.
    std::vector<CQelTSScrObject*> tree;
    // The full list is taken before the first delete, because the walk reads child pointers from
    // entities that are about to go. An entity must hang in one place only, or it would be listed
    // and deleted twice.
    object->MakeAllObjectList(tree);
    for (CQelTSScrObject* each : tree) {
        CQelTSScrFactoryType* type = GetFactoryType(each->GetClassName());
        if (!type) {
            std::printf("The class type is not exist. ParamInfo[%s]. [%s]", each->GetClassName(),
                        QelTSLocation().c_str());
            continue;
        }
        type->DeleteObj(each);
    }
    // The loop worked on its own copies of the pointers, so the caller's is cleared here.
    object = nullptr;
}

// The names come from the type records, so the class name DeleteObj asks an object for matches its
// key here.
void CQelTSEntityFactory::RegisterEntityType()
{
    RegisterType(CQelTSEvent::s_RTTI.GetClassName(), std::make_unique<CQelTSEntityFactoryType_CQelTSEvent>());
    RegisterType(CQelTSCond::s_RTTI.GetClassName(), std::make_unique<CQelTSEntityFactoryType_CQelTSCond>());
    RegisterType(CQelTSAction::s_RTTI.GetClassName(), std::make_unique<CQelTSEntityFactoryType_CQelTSAction>());
    RegisterType(CQelTSCont::s_RTTI.GetClassName(), std::make_unique<CQelTSEntityFactoryType_CQelTSCont>());
    RegisterType(CQelTSGroup::s_RTTI.GetClassName(), std::make_unique<CQelTSEntityFactoryType_CQelTSGroup>());
    RegisterType(CQelTSTrigger::s_RTTI.GetClassName(), std::make_unique<CQelTSEntityFactoryType_CQelTSTrigger>());
}

void CQelTSEntityFactory::UnRegisterEntityType()
{
    m_mapType.clear();
}

// A second type under the same name destroys the first, and pointers to it from GetFactoryType go
// stale.
void CQelTSEntityFactory::RegisterType(const char* name, std::unique_ptr<CQelTSScrFactoryType> type)
{
    m_mapType[name] = std::move(type);
}
