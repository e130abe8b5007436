// CQelFieldColorManager: the field's colour bytes scaled to 0..1.
#include "presentation/QelFieldColorManager.h"

#include "core/RwsMsg.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"

// Keeps the current field's colour by listening for the field-change message. Create links the
// object to that message and Destroy unlinks it, with m_bCreated ensuring that repeated calls do
// neither twice.
CQelFieldColorManager::~CQelFieldColorManager()
{
    Destroy();
}

int CQelFieldColorManager::Create()
{
    if (!m_bCreated)
        LinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED, nullptr, 0x8000);
    m_bCreated = 1;
    return 1;
}

void CQelFieldColorManager::Update(float) {}

void CQelFieldColorManager::Destroy()
{
    if (m_bCreated)
        UnLinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED);
    m_bCreated = 0;
}

void CQelFieldColorManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr || !(msg.Id == NPEI_IS_ANOTHER_FIELD_CHANGED) || msg.pData == nullptr)
        return;
    // The message carries an untyped pointer, so its sender must pass a sQEL_FIELD_PROP.
    const auto* pProp = static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    const RwRGBA& c = pProp->m_FieldColor;
    // Dividing by a float avoids integer division: 255 becomes 1.0 and 51 becomes 0.2.
    m_Color = RwRGBAReal{c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f};
}
