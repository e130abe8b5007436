// CQelPLDojo: a dojo building. It draws nothing itself: it holds the placed
// object of its current level, replaces it when the level changes (the new
// one fading in, the old one fading out, a level-up or level-down effect
// playing), and puts the holding guild's emblem on it.
#pragma once

#include "engine/types/RwMatrix.h"
#include "presentation/character/QelPLEmblemFactor.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/world/object/QelPLObjectControllerFade.h"

class CQelPLObject;

struct SPLDojoParam : public _SPLEntityCreateParam {
    static constexpr int kLevels = 8;
    static constexpr int kNameSize = 128;
    int iDojoID = 0;
    float fFadeInTime = 0.0f;
    float fFadeOutTime = 0.0f;
    char szObject[kLevels][kNameSize] = {};
    char szUpEffect[kLevels][kNameSize] = {};
    char szDownEffect[kLevels][kNameSize] = {};
};

class CQelPLDojo : public CQelPLAttach
{
public:
    static constexpr int kLevels = SPLDojoParam::kLevels;

    CQelPLDojo();
    ~CQelPLDojo() override;

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        (void)pProperty;
        return 1;
    }
    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override { return m_vPos; }
    void SetScale(float fScale) override;
    float GetScale() override { return m_vScale.x; }
    const RwV3d* GetScaleVector() const override { return &m_vScale; }
    void SetRotate(float fX, float fY, float fZ) override;
    const RwV3d* GetRotate() const override { return &m_vRotate; }
    RwMatrix& GetMatrix() override { return m_matTransform; }

    virtual void SetScaleVector(const RwV3d* pScale);
    virtual void UpdateTransform();
    // Whether the wanted emblem could be put on (or taken off) the current object.
    virtual int RefreshEmblem();
    // The container's level and emblem for this dojo, applied even when unchanged.
    virtual void RefreshDojo();
    // The object of the current level, faded in and the old one out over the given times.
    virtual void RefreshResource(float fFadeIn, float fFadeOut);
    virtual CQelPLObject* GetDojoObject() const { return m_pDojoObject; }
    // A level outside 0 to 7 is ignored.
    virtual void SetLevel(int iLevel);
    virtual int GetLevel() const { return m_nLevel; }
    virtual void SetDojoID(int iID) { m_nDojoID = iID; }
    virtual int GetDojoID() const { return m_nDojoID; }
    virtual void SetFadeInTime(float fTime) { m_fFadeInTime = fTime; }
    virtual float GetFadeInTime() const { return m_fFadeInTime; }
    virtual void SetFadeOutTime(float fTime) { m_fFadeOutTime = fTime; }
    virtual float GetFadeOutTime() const { return m_fFadeOutTime; }
    virtual const char* GetResObjectName(int iLevel) const;
    virtual const char* GetResEffectNameUp(int iLevel) const;
    virtual const char* GetResEffectNameDown(int iLevel) const;
    virtual void SetResObjectName(int iLevel, const char* pName);
    virtual void SetResEffectNameUp(int iLevel, const char* pName);
    virtual void SetResEffectNameDown(int iLevel, const char* pName);

    const CQelPLObjectControllerFade& GetFadeIn() const { return m_FadeIn; }
    const CQelPLObjectControllerFade& GetFadeOut() const { return m_FadeOut; }
    int IsEmblemPending() const { return m_bEmblemPending; }

private:
    static bool ValidLevel(int iLevel) { return iLevel >= 0 && iLevel < kLevels; }
    void PlayEffect(const char* pName);
    // The container's entry for this dojo; false when it has none.
    bool ReadContainer(int& iLevel);

    int m_nDojoID = 0;
    int m_nLevel = 0;
    float m_fFadeInTime = 0.0f;
    float m_fFadeOutTime = 0.0f;
    char m_aszObjectName[kLevels][SPLDojoParam::kNameSize] = {};
    char m_aszEffectUpName[kLevels][SPLDojoParam::kNameSize] = {};
    char m_aszEffectDownName[kLevels][SPLDojoParam::kNameSize] = {};
    CQelPLObject* m_pDojoObject = nullptr;
    CQelPLObjectControllerFade m_FadeIn;
    CQelPLObjectControllerFade m_FadeOut;
    RwMatrix m_matTransform{};
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
    RwV3d m_vRotate{0.0f, 0.0f, 0.0f};
    int m_bEmblemPending = 0;
    sEmblemFactor m_sEmblem{255, 255, 255, 0, 0, 0};
    sEmblemFactor m_sEmblemWanted{255, 255, 255, 0, 0, 0};
};
