// CQelPLPlanetHandler: follows the field underfoot.
#include "presentation/QelPLPlanetHandler.h"

#include <algorithm>

#include "core/RwsMsg.h"
#include "presentation/core/QelPLEvent.h"

// Keeps a copy of the current field's planets, taken from the field-change message that the
// handler listens to from construction to destruction.
CQelPLPlanetHandler::CQelPLPlanetHandler()
{
    LinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED, nullptr, 0x8000);
}

CQelPLPlanetHandler::~CQelPLPlanetHandler()
{
    UnLinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED);
}

void CQelPLPlanetHandler::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr || !(msg.Id == NPEI_IS_ANOTHER_FIELD_CHANGED) || msg.pData == nullptr)
        return;
    const auto* pProp = static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    // Copied by value, so the message data need not outlive the call; m_aPlanet must not exceed
    // the three entries of m_Planets.
    std::copy(std::begin(pProp->m_aPlanet), std::end(pProp->m_aPlanet), m_Planets.begin());
}

void CQelPLPlanetHandler::Update(float fElapsed)
{
    m_fTime += fElapsed;
}
