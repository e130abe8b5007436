// The bloom's field blend and lightning flash.
#include "presentation/effects/entities/QelPLBloom.h"

#include "core/QelCoreApi.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"

namespace qelplbloom_detail {
// Turns field changes and lightning into one strength. HandleEvents starts a blend,
// RunableLightning a flash, and Update advances both, the blend first because the flash scales the
// field value it has just set. Create links the two messages that Destroy unlinks.
constexpr unsigned short kPriority = 0x8000;
} // namespace qelplbloom_detail

int CQelPLBloom::Create(const _SPLEntityCreateParam*)
{
    LinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED, nullptr, qelplbloom_detail::kPriority);
    LinkMsg(NPEI_IS_ANOTHER_BLOCK_CHANGED, nullptr, qelplbloom_detail::kPriority);
    return 1;
}

void CQelPLBloom::Destroy()
{
    UnLinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED);
    UnLinkMsg(NPEI_IS_ANOTHER_BLOCK_CHANGED);
}

void CQelPLBloom::HandleEvents(RWS::CMsg& msg)
{
    if ((msg.Id != NPEI_IS_ANOTHER_FIELD_CHANGED && msg.Id != NPEI_IS_ANOTHER_BLOCK_CHANGED) || !msg.pData)
        return;
    // 2.41 and 2.48 both truncate to 24 and start nothing; 2.39 and 2.41 give 23 and 24 and start
    // a blend.
    const float next = static_cast<const sQEL_FIELD_PROP*>(msg.pData)->m_fMonoFactor;
    // Values that agree to a tenth are the same field look.
    if (static_cast<int>(m_fFieldValue * 10.0f) == static_cast<int>(next * 10.0f))
        return;
    m_fBlendTime = 1.0f;
    // Starting from the present value lets a change during a blend go on without a jump.
    m_fBlendFrom = m_fFieldValue;
    m_fBlendTo = next;
}

int CQelPLBloom::Update(float)
{
    const float elapsed = g_GetElapsedTime();
    if (m_fBlendTime >= 0.0f) {
        m_fBlendTime -= elapsed;
        float value = m_fBlendTo;
        if (m_fBlendTime < 0.0f)
            m_fBlendTime = -999.0f;
        else
            value = RpQelWorldRealPropLerp(m_fBlendFrom, m_fBlendTo, m_fBlendTime, 1.0f);
        m_fMonoFactor = m_fFieldValue = value;
    }
    // The flash clock counts down through zero to the negative m_fFlashFall. With rise 0.2 and
    // fall 0.5, a clock of 0.1 gives half the field value, 0 gives nothing and -0.25 gives half
    // again.
    if (m_fFlashTime > m_fFlashFall) {
        m_fFlashTime -= elapsed;
        if (m_fFlashTime >= 0.0f)
            m_fMonoFactor = m_fFlashRise != 0.0f ? m_fFlashTime / m_fFlashRise * m_fFieldValue : 0.0f;
        else if (m_fFlashTime > m_fFlashFall)
            m_fMonoFactor = m_fFlashTime / m_fFlashFall * m_fFieldValue;
        else
            m_fMonoFactor = m_fFieldValue;
    }
    return 1;
}

void CQelPLBloom::RunableLightning(float rise, float fall)
{
    m_fFlashRise = rise;
    m_fFlashFall = -fall;
    m_fFlashTime = m_fFieldValue != 0.0f ? (1.0f - m_fMonoFactor / m_fFieldValue) * rise : 0.0f;
}
