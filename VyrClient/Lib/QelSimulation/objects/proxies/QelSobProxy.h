// The presentation face of a simulation object: what the object tells its
// proxy. The base draws nothing; presentation classes override it. It keeps
// the create flags, the system flags, the alpha, the effects it made for its
// owner and the colour effects laid over its main entity.
#pragma once
#include "core/RwsMsg.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <list>
#include <memory>

class CQelPLEntity;
class CQelSob;
class CQelSobCharDecorationProxy;
class CQelSobProxySystemEffect;
class CQelSobProxySystemEffectColor;
struct RwMatrixTag;

// Proxy flag bits.
enum : std::uint32_t {
    SLPROXY_FLAG_SYSTEM_HIDDEN = 0x1,
    SLPROXY_FLAG_GUI_LP_VISIBLE = 0x2,
};

class CQelSobProxy
{
public:
    CQelSobProxy();
    virtual ~CQelSobProxy();
    CQelSobProxy(const CQelSobProxy&) = delete;
    CQelSobProxy& operator=(const CQelSobProxy&) = delete;

    virtual bool Create(unsigned int flags)
    {
        m_uiCreateFlags = flags;
        return true;
    }
    virtual void Destroy();
    // Runs the system effects: finished ones go, the alpha and colour follow the rest.
    virtual void Update(float elapsed);
    virtual void SetPosition(const RwV3d*) {}
    virtual void SetDirection(const RwV3d*) {}
    virtual RwV3d GetDirection() { return {0.0f, 0.0f, 0.0f}; }
    virtual void SetAngleY(float) {}
    virtual void SetDeltaAngleY(float) {}
    virtual void SetAngleX(float) {}
    virtual void SetDeltaAngleX(float) {}
    // Where the presentation stands; nothing drawn stands nowhere.
    virtual RwV3d GetPosition() { return {0.0f, 0.0f, 0.0f}; }
    // Shows or hides the effects made for the owner.
    virtual void EnableVisible(int visible);
    virtual void EnablePicking(int) {}
    // The name plate, marks and shadow around a character; none for other objects.
    virtual CQelSobCharDecorationProxy* GetDecorationProxy() { return nullptr; }
    virtual void HandleEvents(RWS::CMsg&) {}
    virtual void AddWorld() {}
    virtual void SetBaseAnimation(unsigned int, int, float) {}
    // How the next animation blends in: its kind, start weight and time.
    virtual void SetAnimBlend(int, float, float) {}
    virtual void SetAnimSpeed(float) {}
    // The animation queries of a presentation that plays none: nothing to play, already at its end.
    virtual float GetAnimSpeed() { return 1.0f; }
    virtual int IsExistBaseAnimation(unsigned int) { return 0; }
    virtual int IsBaseAnimationEnd() { return 1; }
    // The next animation takes over without a blend, once.
    virtual void SetAnimBlendNoneOneTime() {}
    // The entity that stands for the object (the sound listener follows the avatar's); none in the base.
    virtual CQelPLEntity* GetPLMainEntity() { return nullptr; }
    // The presentation's size: a standing figure's when nothing drawn tells it.
    virtual float GetPLEntityHeight() { return 2.0f; }
    virtual float GetPLEntityWidth() { return 1.0f; }
    virtual float GetPLEntityDepth() { return 1.0f; }
    virtual unsigned int GetBaseAnimationKey() { return 0; }
    virtual float GetPLEntityBaseScale() { return 1.0f; }
    virtual float GetScale() { return 1.0f; }
    virtual void SetScale(float) {}
    // Bone positions; the base answers the owner's position.
    virtual RwV3d GetBonePosition(const char*);
    virtual RwV3d GetWeaponBonePosition(const char*);
    virtual RwV3d GetSubWeaponBonePosition(const char*);
    // The toon ink, the highlight, and the see-through effect of a camera
    // that comes too close.
    virtual void SetInkThickness(float) {}
    virtual void SetInkThicknessWeight(float) {}
    virtual void SetInkColor(unsigned char, unsigned char, unsigned char) {}
    virtual void EnableHighlight(int) {}
    // A constant fade while the camera looks through the object; an object the NPC-conversation camera shows stays.
    virtual void EnableCameraAlpha(int enable);
    // The pointer over the object and off it again.
    virtual void SetFocus() {}
    virtual void ReleaseFocus() {}
    virtual void NotifyStateEnter(unsigned int) {}
    virtual void NotifyStateExit(unsigned int, unsigned int) {}
    virtual void RemoveWorld() {}
    virtual void SetAlpha(unsigned char alpha) { m_byAlpha = alpha; }
    unsigned char GetAlpha() const { return m_byAlpha; }
    // An alpha weight over the presentation (a fade, hiding a whole class),
    // shown from the next update; the returned handle removes it again and
    // is tested with IsExitSystemEffect, since a finished effect is deleted.
    // The short form holds one weight for its life time.
    virtual CQelSobProxySystemEffect* AddVisualSystemEffectAlphaBlend(float weight, float lifeTime, int loop,
                                                                      int exceptDecoration);
    virtual CQelSobProxySystemEffect* AddVisualSystemEffectAlphaBlend(float startWeight, float endWeight,
                                                                      float blendTime, float lifeTime, int loop,
                                                                      int exceptDecoration);
    virtual void RemoveVisualSystemEffectAlpha(CQelSobProxySystemEffect* effect);
    bool IsExitSystemEffect(const CQelSobProxySystemEffect* effect) const;
    // The alpha weights' product into the alpha, the outline and the owner's visibility.
    void UpdateSystemEffectAlpha();
    virtual void SetDecorationProxyAlpha(unsigned char) {}
    // The colour of what the object shows.
    virtual void SetColor(unsigned char r, unsigned char g, unsigned char b);
    virtual void EnableDecorationProxyVisible(int) {}
    // The presentation's effects run at the object's own pace while set.
    // The effects made for the owner run at its pace.
    virtual void CreateElapsedController(float lifeTime, float weight);
    virtual void DeleteElapsedController();
    virtual void EnableShadowRendering(int) {}
    virtual void SetEmblemFactor(unsigned char, unsigned char, unsigned char, unsigned char, unsigned char,
                                 unsigned char)
    {}

    // The head name: a character's with its guild and title, or a plain name.
    virtual void SetNameColor(const wchar_t*, unsigned int, const wchar_t*, unsigned int, const wchar_t*, unsigned int)
    {}
    virtual void SetNameColor(const wchar_t*, unsigned int) {}
    virtual void SetNickNameColor(const wchar_t*, unsigned int) {}

    // The system switches: hidden by the system, life gauge shown.
    virtual void EnableProxySystemVisible(int visible);
    virtual void EnableProxySystemGUILPVisible(int visible);
    int IsProxySystemVisible() const { return (m_uiProxyFlags & SLPROXY_FLAG_SYSTEM_HIDDEN) == 0; }
    int IsProxySystemGUILPVisible() const { return (m_uiProxyFlags & SLPROXY_FLAG_GUI_LP_VISIBLE) != 0; }
    unsigned int GetCreateFlags() const { return m_uiCreateFlags; }
    // Bit 0 set: the idle state leaves the current animation alone (an aspect's attack plays its own).
    void SetAnimHoldFlag(unsigned char flag) { m_byAnimHoldFlag = flag; }
    unsigned char GetAnimHoldFlag() const { return m_byAnimHoldFlag; }

    // An effect at the owner kept by the proxy: none for no name, nor while the
    // owner is hidden unless `ignoreVisible` is set.
    CQelPLEntity* CreatePLChildEffect(const char* name, int ignoreVisible);
    // On a bone, or at an offset from the owner: only characters have them.
    virtual CQelPLEntity* CreatePLChildEffect(const char*, const char*, RwV3d, int) { return nullptr; }
    virtual CQelPLEntity* CreatePLChildEffect(const char*, RwV3d, int, int) { return nullptr; }
    // An effect at the position (the owner's without one) that the proxy does not keep.
    CQelPLEntity* CreatePLEffect(const char* name, const RwV3d* pos, int ignoreVisible);
    void DeletePLChildEffect(CQelPLEntity* effect);
    const std::list<CQelPLEntity*>& GetChildEffects() const { return m_listChildEffect; }

    // Colour effects on the main entity: multiplying ones multiply, additive ones add.
    CQelSobProxySystemEffect* AddVisualSystemEffectColor(unsigned char r, unsigned char g, unsigned char b,
                                                         int additive);
    void RemoveVisualSystemEffectColor(CQelSobProxySystemEffect* effect);
    void UpdateSystemEffectColor();
    // A colour swinging to white and back, each way over the half period, until removed.
    CQelSobProxySystemEffect* AddVisualSystemEffectColorFlickering(unsigned char r, unsigned char g, unsigned char b,
                                                                   float halfPeriod);
    void RemoveVisualSystemEffectColorFlickering(CQelSobProxySystemEffect* effect);
    // From the present scale to the target over the duration.
    CQelSobProxySystemEffect* AddVisualSystemEffectScale(float targetScale, float duration);
    // The world's light over the object: one colour effect, kept while on.
    CQelSobProxySystemEffect* EnableWorldLight(int enable, unsigned char r, unsigned char g, unsigned char b);

    // A rising number above the owner: damage, or a recovery; none while the owner is hidden.
    CQelPLEntity* CreatePLDamageBox(RwV3d pos, unsigned int value, int recovery);
    // Every kept effect takes the matrix.
    void TransformPLChildEntity(const RwMatrixTag* matrix);

    // The outline the fades give back.
    static constexpr float kInkThickness = 1.2f;

    void SetSobObj(CQelSob* sob) { m_pSobObj = sob; }
    CQelSob* GetSobObj() const { return m_pSobObj; }

protected:
    CQelPLEntity* CreateOwnEffect(const char* name, const RwV3d& pos, int ignoreVisible);
    // Takes an effect out of the list after its exit; false when it is no longer there.
    bool TakeSystemEffect(CQelSobProxySystemEffect* effect);
    bool HasSystemEffect(unsigned int type) const;
    // No alpha blend left: full alpha, the outline back, the owner shown.
    void RestoreAlpha();

    CQelSob* m_pSobObj = nullptr;
    unsigned int m_uiCreateFlags = 0;
    unsigned int m_uiProxyFlags = 0;
    unsigned char m_byAlpha = 255;
    unsigned char m_byAnimHoldFlag = 0;
    std::list<CQelPLEntity*> m_listChildEffect;
    std::list<std::unique_ptr<CQelSobProxySystemEffect>> m_listSystemEffect;
    CQelSobProxySystemEffectColor* m_pWorldLightEffect = nullptr;
    int m_bCameraAlpha = 0;
    CQelSobProxySystemEffect* m_pCameraAlphaEffect = nullptr;
};
