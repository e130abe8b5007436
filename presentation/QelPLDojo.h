// CQelPLDojo: a dojo. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLPlaced.h"

// Keeps a dojo's creation values, chiefly one object name and two effect names for each of eight
// levels, and hands them out by level. Create copies the whole parameter into the entity, so the
// getters do not depend on the caller's struct afterwards.
struct _SPLDojoCreateParam : public _SPLEntityCreateParam {
    static constexpr int kLevels = 8;
    static constexpr int kNameSize = 128;
    int iDojoID = 0;
    float fFadeInTime = 0.0f;
    float fFadeOutTime = 0.0f;
    char szObject[kLevels][kNameSize] = {};
    char szUpEffect[kLevels][kNameSize] = {};
    char szDownEffect[kLevels][kNameSize] = {};
};

class CQelPLDojo : public CQelPLPlaced<CQelPLAttach>
{
public:
    CQelPLDojo()
    {
        m_uiClassType = PLENTITY_DOJO;
        m_uiLayer = 4;
        m_uiFlags = QEL_PLEFLAG_ATTACH;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        if (pParam == nullptr)
            return 1;
        SetPosition(pParam->pPos);
        // pParam must point to a full _SPLDojoCreateParam; the cast does not check it.
        m_sParam = *static_cast<const _SPLDojoCreateParam*>(pParam);
        // The position was taken above, and the caller's pointer may not outlive the call.
        m_sParam.pPos = nullptr;
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    int GetDojoID() const { return m_sParam.iDojoID; }
    float GetFadeInTime() const { return m_sParam.fFadeInTime; }
    float GetFadeOutTime() const { return m_sParam.fFadeOutTime; }
    // iLevel indexes the table directly and must be 0 to 7. The pointer leads into m_sParam, so
    // the next Create with a parameter changes the text behind it.
    const char* GetObjectName(int iLevel) const { return m_sParam.szObject[iLevel]; }
    const char* GetUpEffectName(int iLevel) const { return m_sParam.szUpEffect[iLevel]; }
    const char* GetDownEffectName(int iLevel) const { return m_sParam.szDownEffect[iLevel]; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    _SPLDojoCreateParam m_sParam;
};
