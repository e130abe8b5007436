// CQelPLGameProperty: the creation parameter's shape, position and size.
#include "presentation/core/QelPLGameProperty.h"

int CQelPLGameProperty::Create(const _SPLEntityCreateParam* pParam)
{
    const auto* pGame = static_cast<const _SPLGamePropertyCreateParam*>(pParam);
    if (pGame == nullptr)
        return 1;
    SetShapeType(pGame->uiShapeType);
    SetPosition(pGame->pPos);
    SetSize(&pGame->vSize);
    return 1;
}
