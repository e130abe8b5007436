// CQelPLObjectType: the owner is only remembered.
#include "presentation/world/object/QelPLObjectType.h"

int CQelPLObjectType::Create(const CQelPLObject* pOwner)
{
    m_pOwner = pOwner;
    return 1;
}

void CQelPLObjectType::Destroy()
{
    m_pOwner = nullptr;
}
