// CQelFieldColorManager: the field colour's three-second fade.
#include "presentation/world/environment/QelFieldColorManager.h"

#include "core/RwsMsg.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/core/QelFieldProp.h"

// Fades a tint colour towards the field colour that world-effect messages carry. Create links the
// object as a listener, HandleEvents turns a message into a start, a target and a running fade,
// and Update moves m_Color along that line until it arrives. The link has to be dropped before the
// object dies, so the destructor goes through Destroy, whose flag makes a second call harmless.
CQelFieldColorManager::~CQelFieldColorManager()
{
    Destroy();
}

int CQelFieldColorManager::Create()
{
    if (!m_bCreated)
        CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
    m_bCreated = 1;
    return 1;
}

void CQelFieldColorManager::Destroy()
{
    if (m_bCreated)
        CQelWorldStateControl::GetInstance().UnLinkWorldEffectChanged(*this);
    m_bCreated = 0;
}

void CQelFieldColorManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.pData == nullptr || !CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg))
        return;
    const RwRGBA& c = static_cast<const sQEL_FIELD_PROP*>(msg.pData)->m_FieldColor;
    const RwRGBAReal next{c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f};
    // An alpha alone changes nothing that is drawn.
    if (next.red == m_TargetColor.red && next.green == m_TargetColor.green && next.blue == m_TargetColor.blue)
        return;
    // Starting from the colour reached so far lets a message in mid-fade change direction without
    // a jump.
    m_StartColor = m_Color;
    m_TargetColor = next;
    m_fElapsed = 0.0f;
    m_fFade = 1.0f;
    m_fFadeTime = kFadeTime;
}

void CQelFieldColorManager::Update(float fElapsed)
{
    if (m_fFade == 0.0f)
        return;
    m_fElapsed += fElapsed;
    float t = m_fElapsed / m_fFadeTime;
    // Holding t at 1 stops the colour at the target instead of past it: 2.9 s plus a step of 0.2 s
    // gives 1.03, taken as 1.
    if (t > 1.0f) {
        t = 1.0f;
        m_fFade = 0.0f;
    }
    m_Color.red = m_StartColor.red + (m_TargetColor.red - m_StartColor.red) * t;
    m_Color.green = m_StartColor.green + (m_TargetColor.green - m_StartColor.green) * t;
    m_Color.blue = m_StartColor.blue + (m_TargetColor.blue - m_StartColor.blue) * t;
}
