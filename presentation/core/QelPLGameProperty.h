// CQelPLGameProperty: an invisible marker of a game property area (shape,
// position, size, value) that the terrain sectors place.
#pragma once

#include "presentation/core/QelPLEntity.h"

// Holds a marker area as plain data: shape, position, size and a game property value, each with a
// setter and a getter. Update, Render and SetProperty do nothing and return 1. The parameter
// struct adds its fields to the common creation parameter; Create receives it through the base
// pointer and casts it down without a check, so the caller must pass this kind.
struct _SPLGamePropertyCreateParam : public _SPLEntityCreateParam {
    unsigned int uiShapeType = 0;
    RwV3d vSize{0.0f, 0.0f, 0.0f};
    unsigned int uiGameProperty = 0;
};

class CQelPLGameProperty : public CQelPLEntity
{
public:
    CQelPLGameProperty()
    {
        m_uiClassType = PLENTITY_GAME_PROPERTY;
        m_uiLayer = 1;
        m_uiFlags = QEL_PLEFLAG_NOT_UPDATE | 0x10 | QEL_PLEFLAG_NOT_PROPERTY | QEL_PLEFLAG_NOT_VISIBLE;
    }

    int Create(const _SPLEntityCreateParam* pParam) override;
    // The members are plain values, so this class has nothing of its own to release.
    void Destroy() override {}
    int Update(float) override { return 1; }
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetPosition(const RwV3d* pPos) override
    {
        // Null keeps the previous position.
        if (pPos != nullptr)
            m_vPos = *pPos;
    }
    RwV3d GetPosition() override { return m_vPos; }

    virtual void SetShapeType(unsigned int uiShapeType) { m_uiShapeType = uiShapeType; }
    virtual void SetSize(const RwV3d* pSize)
    {
        if (pSize != nullptr)
            m_vSize = *pSize;
    }
    virtual void SetGameProperty(unsigned int uiGameProperty) { m_uiGameProperty = uiGameProperty; }
    virtual unsigned int GetShapeType() { return m_uiShapeType; }
    virtual RwV3d GetSize() { return m_vSize; }
    virtual unsigned int GetGameProperty() { return m_uiGameProperty; }

private:
    unsigned int m_uiShapeType = 0;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vSize{0.0f, 0.0f, 0.0f};
    unsigned int m_uiGameProperty = 0;
};
