// CQelPLObjectTypeHasProperty: the record is the field file's groups without
// the tile arrays, so the field reader and writer serve it.
#include "presentation/world/object/QelPLObjectTypeHasProperty.h"

#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/terrain/QelWorldFieldInfo.h"
#include "presentation/core/QelPLEventGenerator.h"

CQelPLObjectTypeHasProperty::CQelPLObjectTypeHasProperty() = default;

CQelPLObjectTypeHasProperty::~CQelPLObjectTypeHasProperty() = default;

int CQelPLObjectTypeHasProperty::Create(const CQelPLObject* pOwner)
{
    CQelPLObjectType::Create(pOwner);
    if (!m_pProperty)
        m_pProperty = std::make_unique<sQEL_FIELD_PROP>(sQEL_FIELD_PROP::Defaults(0, true));
    return 1;
}

void CQelPLObjectTypeHasProperty::Destroy()
{
    m_pProperty.reset();
    CQelPLObjectType::Destroy();
}

void CQelPLObjectTypeHasProperty::Update(float fElapsed)
{
    if (!m_pProperty || m_pOwner == nullptr || CQelWorldStateControl::GetInstance().GetActiveMiniIndoor() != m_pOwner) {
        m_fTime = kSettleTime;
        return;
    }
    if (m_fTime == kSettleTime)
        CQelPLEventGenerator::IsAnotherObjectChangedWithoutDelay(m_pProperty.get());
    if (m_fTime > 0.0f) {
        m_fTime -= fElapsed;
        // Departure [shell-settles-at-zero]: landing on 0 exactly still announces the settled settings, where the
        // design waits for the timer to go below 0, which it then never does: steps that sum to two seconds would
        // leave the delayed message unsent.
        if (m_fTime <= 0.0f) {
            m_fTime = -1.0f;
            CQelPLEventGenerator::IsAnotherObjectChanged(m_pProperty.get());
        }
    }
}

int CQelPLObjectTypeHasProperty::LoadFromFile(FILE* pFile)
{
    if (!m_pProperty)
        m_pProperty = std::make_unique<sQEL_FIELD_PROP>(sQEL_FIELD_PROP::Defaults(0, true));
    CQelWorldFieldInfo info;
    info.LoadAll(pFile, m_pProperty.get(), 0);
    return 1;
}

int CQelPLObjectTypeHasProperty::SaveIntoFile(FILE* pFile)
{
    const sQEL_FIELD_PROP defaults = sQEL_FIELD_PROP::Defaults(0, true);
    CQelWorldFieldInfo info;
    info.SaveAll(pFile, m_pProperty ? m_pProperty.get() : &defaults, 0);
    return 1;
}

long CQelPLObjectTypeHasProperty::SkipToFile(FILE* pFile)
{
    if (pFile == nullptr || std::fseek(pFile, kRecordSize, SEEK_CUR) != 0)
        return -1;
    return std::ftell(pFile);
}

int CQelPLObjectTypeHasProperty::SetObjectProperty(sQEL_FIELD_PROP& prop, eQEL_FIELD_PROPID eId)
{
    if (m_pProperty) {
        // A shell's fog takes the colour of the settings given but keeps its own alpha.
        const unsigned char byFogAlpha = m_pProperty->m_FogColor.alpha;
        QelFieldPropCopyGroup(*m_pProperty, prop, eId);
        if (eId == eFIELD_PROP_FOG)
            m_pProperty->m_FogColor.alpha = byFogAlpha;
    }
    CQelWorldStateControl::GetInstance().InitSpace();
    return m_pProperty ? 1 : 0;
}

int CQelPLObjectTypeHasProperty::SetObjectProperty(sQEL_FIELD_PROP& prop)
{
    if (!m_pProperty)
        return 0;
    *m_pProperty = prop;
    return 1;
}

int CQelPLObjectTypeHasProperty::GetObjectProperty(sQEL_FIELD_PROP& prop)
{
    if (!m_pProperty)
        return 0;
    prop = *m_pProperty;
    return 1;
}
