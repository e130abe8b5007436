/*
 * Holds an entity's parent link, lists the tree below it and hands single entities to a receiver.
 */
#include "QelLib/Shared/QelTrigger/QelTSEntity.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSRecv.h"

constinit const CQelTSRTTI CQelTSEntity::s_RTTI("CQelTSEntity", &CQelTSScrObject::s_RTTI);

void CQelTSEntity::SetParentForScript(CQelTSScrObject* parent)
{
    // A null or non-entity parent is refused and the earlier link stays.
    if (!parent || !parent->IsDerivedClass("CQelTSEntity")) {
        std::printf("Can not do type cast from CQelTSScrObject to CQelTSEntity. ParamInfo [%s]. [%s]",
                    parent ? parent->GetClassName() : "NULL", QelTSLocation().c_str());
        return;
    }
    m_pParent = parent;
}

void CQelTSEntity::MakeAllObjectList(std::vector<CQelTSScrObject*>& list)
{
    std::vector<CQelTSEntity*> pending{this};
    std::vector<CQelTSEntity*> children;
    while (!pending.empty()) {
        CQelTSEntity* entity = pending.back();
        pending.pop_back();
        list.push_back(entity);
        children.clear();
        entity->AppendTreeChildren(children);
        // Children go on in reverse, so the last-in, first-out stack gives them back in order. For
        // a root with children A and B the stack becomes B, A; A and all below it are listed
        // before B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

unsigned int CQelTSEntity::SearchSelf(CQelTSRecv* recv, void* param)
{
    return recv ? recv->Search(this, param) : QELTS_VISIT_ERROR;
}

unsigned int CQelTSEntity::RunSelf(CQelTSRecv* recv, void* param)
{
    return recv ? recv->Run(this, param) : QELTS_VISIT_ERROR;
}
