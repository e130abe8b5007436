// The presentation face of a simulation object: what the object tells its
// proxy. The base draws nothing; presentation classes override it.
#pragma once
#include "core/RwsMsg.h"
#include "engine/types/RwV3d.h"

class CQelPLEntity;
class CQelSob;
class CQelSobCharDecorationProxy;

class CQelSobProxy
{
public:
    virtual ~CQelSobProxy() = default;

    virtual bool Create(unsigned int) { return true; }
    virtual void Destroy() {}
    virtual void Update(float) {}
    virtual void SetPosition(const RwV3d*) {}
    virtual void SetDirection(const RwV3d*) {}
    virtual void SetAngleY(float) {}
    virtual void SetDeltaAngleY(float) {}
    virtual void SetAngleX(float) {}
    virtual void SetDeltaAngleX(float) {}
    virtual void EnableVisible(int) {}
    virtual void EnablePicking(int) {}
    // The name plate, marks and shadow around a character; none for other objects.
    virtual CQelSobCharDecorationProxy* GetDecorationProxy() { return nullptr; }
    virtual void HandleEvents(RWS::CMsg&) {}
    virtual void AddWorld() {}
    virtual void SetBaseAnimation(unsigned int, float, int) {}
    // The entity that stands for the object (the sound listener follows the avatar's); none in the base.
    virtual CQelPLEntity* GetPLMainEntity() { return nullptr; }
    // The presentation's size (nothing drawn: no size).
    virtual float GetPLEntityHeight() { return 0.0f; }
    virtual float GetPLEntityWidth() { return 0.0f; }
    virtual float GetPLEntityDepth() { return 0.0f; }
    virtual unsigned int GetBaseAnimationKey() { return 0; }
    virtual float GetPLEntityBaseScale() { return 1.0f; }
    // The character's own alpha and toon ink, the highlight, and the
    // see-through effect of a camera that comes too close.
    virtual void SetAlpha(unsigned char) {}
    virtual void SetInkThickness(float) {}
    virtual void EnableHighlight(int) {}
    virtual void EnableCameraAlpha(int) {}
    virtual void NotifyStateEnter(unsigned int) {}
    virtual void NotifyStateExit(unsigned int, unsigned int) {}
    virtual void RemoveWorld() {}
    // An alpha effect over the presentation (hiding a whole class); the
    // returned handle removes it again. The short form holds one weight.
    virtual void* AddVisualSystemEffectAlphaBlend(float, float, int, int) { return nullptr; }
    virtual void* AddVisualSystemEffectAlphaBlend(float, float, float, float, int, int) { return nullptr; }
    virtual void RemoveVisualSystemEffectAlpha(void*) {}
    // The presentation's effects run at the object's own pace while set.
    virtual void CreateElapsedController(float, float) {}
    virtual void DeleteElapsedController() {}
    virtual void EnableShadowRendering(int) {}
    virtual void SetEmblemFactor(unsigned char, unsigned char, unsigned char, unsigned char, unsigned char,
                                 unsigned char)
    {}

    // The head name: a character's with its guild and title, or a plain name.
    virtual void SetNameColor(const wchar_t*, unsigned int, const wchar_t*, unsigned int, const wchar_t*,
                              unsigned int)
    {}
    virtual void SetNameColor(const wchar_t*, unsigned int) {}
    virtual void SetNickNameColor(const wchar_t*, unsigned int) {}

    void SetSobObj(CQelSob* sob) { m_pSobObj = sob; }
    CQelSob* GetSobObj() const { return m_pSobObj; }

protected:
    CQelSob* m_pSobObj = nullptr;
};
