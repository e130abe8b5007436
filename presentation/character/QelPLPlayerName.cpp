// Helper_CreatePlayerName: a name plate made through the active scene manager.
#include "presentation/character/QelPLPlayerName.h"

#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

CQelPLPlayerName* Helper_CreatePlayerName(const RwV3d* pPos, unsigned int uiNameColor, const wchar_t* pwcName,
                                          unsigned int uiGuildColor, const wchar_t* pwcGuildName,
                                          sEmblemFactor* pEmblemFactor, unsigned int uiTitleColor,
                                          const wchar_t* pwcTitleName)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pScene == nullptr)
        return nullptr;
    SPLPlayerNameCreateParam param;
    param.pPos = pPos;
    param.pwcName = pwcName;
    param.uiNameColor = uiNameColor;
    param.pwcGuildName = pwcGuildName;
    param.uiGuildColor = uiGuildColor;
    param.pwcTitleName = pwcTitleName;
    param.uiTitleColor = uiTitleColor;
    param.pEmblemFactor = pEmblemFactor;
    return static_cast<CQelPLPlayerName*>(pScene->CreateEntity(PLENTITY_PLAYER_NAME, nullptr, &param));
}
