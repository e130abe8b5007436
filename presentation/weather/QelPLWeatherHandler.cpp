// CQelPLWeatherHandler: the field's weather ids and the detail level they were loaded at.
#include "presentation/weather/QelPLWeatherHandler.h"

#include <algorithm>

#include "core/RwsMsg.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/QelPLOptionManager.h"
#include "presentation/weather/QelPLWeatherParticle.h"

// The weather's particles live in one free list as long as the handler.
CQelPLWeatherHandler::CQelPLWeatherHandler()
{
    CQelPLWeatherParticleFreeList::Create();
    LinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED, nullptr, 0x8000);
}

CQelPLWeatherHandler::~CQelPLWeatherHandler()
{
    UnLinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED);
    CQelPLWeatherParticleFreeList::Destroy();
}

void CQelPLWeatherHandler::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr || !(msg.Id == NPEI_IS_ANOTHER_FIELD_CHANGED) || msg.pData == nullptr)
        return;
    const auto* pProp = static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    std::copy(std::begin(pProp->iWeather), std::end(pProp->iWeather), m_iWeather.begin());
    RefreshWeather();
}

void CQelPLWeatherHandler::Update(float fElapsed)
{
    m_fTime += fElapsed;
}

void CQelPLWeatherHandler::RefreshWeather()
{
    const CQelPLOptionManager* pOptions = CQelPLOptionManager::g_pOptionManager;
    m_uiWeatherLevel = pOptions != nullptr ? pOptions->GetWeatherLevel() : 0u;
    ++m_iRefreshCount;
}
