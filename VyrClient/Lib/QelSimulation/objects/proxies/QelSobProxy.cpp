// The proxy base: its flags, the effects it made for its owner and the
// colour effects over its main entity.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffect.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectAlphaBlend.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectColor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectColorFlickering.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectScale.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "engine/types/RwMatrix.h"
#include "presentation/effects/entities/QelPLDamageBox.h"

#include <algorithm>

namespace {
// The object flag the NPC-conversation camera sets on the NPC it shows.
constexpr std::uint32_t kProxyCameraNotFade = 0x2000000;
// The constant weight of a see-through object: 100 of 255.
constexpr float kProxyCameraAlphaWeight = 0.39215687f;

// An effect of a slowed or hastened object runs at the object's pace.
void ProxyFollowPace(CQelSob* sob, CQelPLEntity* entity)
{
    CQelSobElapsedControlManager* controls = CQelSobElapsedControlManager::GetInstance();
    // These hold only until GetControlFactor fills them in. When it reports no control for the
    // owner, or there is no manager, the entity gets no controller and runs at its normal pace.
    float lifeTime = 0.0f, weight = 1.0f;
    if (controls && sob && entity && controls->GetControlFactor(sob, lifeTime, weight))
        entity->CreateWeightElapsedController(lifeTime, weight);
}
} // namespace

CQelSobProxy::CQelSobProxy() = default;

// Child effects are held as raw pointers and system effects get their Exit call elsewhere, so
// Destroy has to run before the proxy is deleted.
CQelSobProxy::~CQelSobProxy() = default;

void CQelSobProxy::Destroy()
{
    // The camera's blend is removed through the alpha path while the list is intact, so that
    // RestoreAlpha can run. The loop further down only calls Exit and drops the effects, without
    // resetting alpha or visibility.
    if (m_pCameraAlphaEffect) {
        RemoveVisualSystemEffectAlpha(m_pCameraAlphaEffect);
        m_pCameraAlphaEffect = nullptr;
    }
    m_bCameraAlpha = 0;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    for (CQelPLEntity* effect : m_listChildEffect)
        if (scene)
            scene->DeleteEntity(effect);
    m_listChildEffect.clear();
    for (const auto& effect : m_listSystemEffect)
        effect->Exit();
    m_listSystemEffect.clear();
    // This pointer only refers to an effect the list owned, so it must not outlive the clear
    // above.
    m_pWorldLightEffect = nullptr;
}

void CQelSobProxy::EnableCameraAlpha(int enable)
{
    // Reduced to 0 or 1 so that the comparison holds for every non-zero argument; repeated calls
    // then never add a second blend.
    const int on = enable ? 1 : 0;
    if (on == m_bCameraAlpha)
        return;
    // Checked only when switching on, so a fade already running can be ended after the flag is
    // set. A refused request leaves m_bCameraAlpha at 0, and a later call may try again.
    if (on && m_pSobObj && (m_pSobObj->GetFlags() & kProxyCameraNotFade))
        return;
    m_bCameraAlpha = on;
    if (on) {
        m_pCameraAlphaEffect = AddVisualSystemEffectAlphaBlend(kProxyCameraAlphaWeight, 0.0f, 1, 0);
        return;
    }
    if (m_pCameraAlphaEffect) {
        RemoveVisualSystemEffectAlpha(m_pCameraAlphaEffect);
        m_pCameraAlphaEffect = nullptr;
    }
}

// Does nothing in the base. The placed object proxies declare no version of their own, so
// multiplied colours have no effect on them, while additive ones still reach the main entity in
// UpdateSystemEffectColor.
void CQelSobProxy::SetColor(unsigned char, unsigned char, unsigned char) {}

void CQelSobProxy::CreateElapsedController(float lifeTime, float weight)
{
    // Reaches only the effects in the child list. Effects made while the owner is already slowed
    // or hastened take its pace from ProxyFollowPace at creation.
    for (CQelPLEntity* effect : m_listChildEffect)
        effect->CreateWeightElapsedController(lifeTime, weight);
}

void CQelSobProxy::DeleteElapsedController()
{
    for (CQelPLEntity* effect : m_listChildEffect)
        effect->DeleteWeightElapsedController();
}

void CQelSobProxy::EnableVisible(int visible)
{
    // Covers the child effects only; showing or hiding the main entity is left to the derived
    // proxies.
    for (CQelPLEntity* effect : m_listChildEffect)
        effect->SetVisible(visible);
}

RwV3d CQelSobProxy::GetBonePosition(const char*)
{
    // The base knows no skeleton, so any bone name gives the owner's position, or the origin
    // without an owner.
    return m_pSobObj ? m_pSobObj->GetPosition() : RwV3d{0.0f, 0.0f, 0.0f};
}

RwV3d CQelSobProxy::GetWeaponBonePosition(const char* bone)
{
    // The qualified call skips overrides: a class that overrides only GetBonePosition still gets
    // the owner's position for weapon bones.
    return CQelSobProxy::GetBonePosition(bone);
}

RwV3d CQelSobProxy::GetSubWeaponBonePosition(const char* bone)
{
    return CQelSobProxy::GetBonePosition(bone);
}

void CQelSobProxy::EnableProxySystemVisible(int visible)
{
    // The bit means hidden, so showing clears it. The GUI flag below works the other way round,
    // its bit meaning visible.
    if (visible)
        m_uiProxyFlags &= ~SLPROXY_FLAG_SYSTEM_HIDDEN;
    else
        m_uiProxyFlags |= SLPROXY_FLAG_SYSTEM_HIDDEN;
}

void CQelSobProxy::EnableProxySystemGUILPVisible(int visible)
{
    if (visible)
        m_uiProxyFlags |= SLPROXY_FLAG_GUI_LP_VISIBLE;
    else
        m_uiProxyFlags &= ~SLPROXY_FLAG_GUI_LP_VISIBLE;
}

// An effect of the owner's, at the position: none for no name, nor while
// the owner is hidden unless `ignoreVisible` is set.
CQelPLEntity* CQelSobProxy::CreateOwnEffect(const char* name, const RwV3d& pos, int ignoreVisible)
{
    if (!name || name[0] == '\0' || !m_pSobObj)
        return nullptr;
    if (!ignoreVisible && !m_pSobObj->IsVisible())
        return nullptr;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return nullptr;
    _SPLEntityCreateParam param;
    param.pPos = &pos;
    CQelPLEntity* effect = scene->CreateEntity(PLENTITY_EFFECT, name, &param);
    if (effect) {
        // The effect carries its owner's serial and, through the next call, runs at its owner's
        // pace from the start.
        effect->SetSerialID(m_pSobObj->GetSerialID());
        ProxyFollowPace(m_pSobObj, effect);
    }
    return effect;
}

CQelPLEntity* CQelSobProxy::CreatePLChildEffect(const char* name, int ignoreVisible)
{
    // The owner is tested here as well because GetPosition would be called on it before
    // CreateOwnEffect could check.
    CQelPLEntity* effect = m_pSobObj ? CreateOwnEffect(name, m_pSobObj->GetPosition(), ignoreVisible) : nullptr;
    if (!effect)
        return nullptr;
    const RwV3d dir = m_pSobObj->GetDirection();
    effect->SetDirection(&dir);
    // An effect that deletes itself is not listed, since the list would keep a pointer to it after
    // it is gone. Listed effects live until DeletePLChildEffect or Destroy.
    if (!effect->IsAutoDelete())
        m_listChildEffect.push_back(effect);
    return effect;
}

void CQelSobProxy::DeletePLChildEffect(CQelPLEntity* effect)
{
    // Only the address is compared before an effect is known to be listed, so a pointer already
    // removed, or never listed, is ignored without being touched.
    auto it = std::find(m_listChildEffect.begin(), m_listChildEffect.end(), effect);
    if (it == m_listChildEffect.end())
        return;
    m_listChildEffect.erase(it);
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(effect);
}

// The effect is scaled like the owner but never enters the child list, so it does not follow
// TransformPLChildEntity and Destroy does not delete it.
CQelPLEntity* CQelSobProxy::CreatePLEffect(const char* name, const RwV3d* pos, int ignoreVisible)
{
    if (!m_pSobObj)
        return nullptr;
    CQelPLEntity* effect = CreateOwnEffect(name, pos ? *pos : m_pSobObj->GetPosition(), ignoreVisible);
    if (effect)
        effect->SetScale(GetScale());
    return effect;
}

void CQelSobProxy::Update(float elapsed)
{
    if (m_listSystemEffect.empty())
        return;
    // Marks, by effect type, which results need recomputing. Each is then recomputed at most once
    // after the loop, however many effects of that type changed.
    bool changed[5] = {};
    for (auto it = m_listSystemEffect.begin(); it != m_listSystemEffect.end();) {
        CQelSobProxySystemEffect* effect = it->get();
        const unsigned int type = effect->GetType();
        // The finish test comes before the update, so an effect that ends during this call still
        // has its last value applied and is removed on the next one.
        if (effect->IsFinish()) {
            // A finished scale keeps the scale it reached.
            if (type != SYSTEM_EFFECT_SCALE && type < 5)
                changed[type] = true;
            effect->Exit();
            // The world light pointer must be dropped before the erase below frees the effect it
            // refers to.
            if (effect == m_pWorldLightEffect)
                m_pWorldLightEffect = nullptr;
            it = m_listSystemEffect.erase(it);
            continue;
        }
        effect->Update(elapsed);
        if (effect->IsCalcWeightValue() && type < 5)
            changed[type] = true;
        ++it;
    }
    // Both colour types feed one result. If the last of them has just finished, the recomputation
    // finds none and yields white with nothing added.
    if (changed[SYSTEM_EFFECT_COLOR] || changed[SYSTEM_EFFECT_COLOR_FLICKERING])
        UpdateSystemEffectColor();
    if (changed[SYSTEM_EFFECT_ALPHA_BLEND])
        UpdateSystemEffectAlpha();
    if (changed[SYSTEM_EFFECT_SCALE]) {
        // Scales running together multiply: weights of 2.0 and 0.5 give 1.0.
        float scale = 1.0f;
        for (const auto& effect : m_listSystemEffect)
            if (effect->GetType() == SYSTEM_EFFECT_SCALE)
                scale *= static_cast<const CQelSobProxySystemEffectScale*>(effect.get())->GetWeightValue();
        SetScale(scale);
    }
}

CQelSobProxySystemEffect* CQelSobProxy::AddVisualSystemEffectAlphaBlend(float weight, float lifeTime, int loop,
                                                                        int exceptDecoration)
{
    // The list owns the effect and the returned pointer is only a handle, valid until the effect
    // is removed or Update erases it as finished. The blend shows from a later Update, not from
    // this call.
    auto effect = std::make_unique<CQelSobProxySystemEffectAlphaBlend>();
    effect->SetData(weight, lifeTime, loop, exceptDecoration);
    effect->Enter();
    m_listSystemEffect.push_back(std::move(effect));
    return m_listSystemEffect.back().get();
}

CQelSobProxySystemEffect* CQelSobProxy::AddVisualSystemEffectAlphaBlend(float startWeight, float endWeight,
                                                                        float blendTime, float lifeTime, int loop,
                                                                        int exceptDecoration)
{
    auto effect = std::make_unique<CQelSobProxySystemEffectAlphaBlend>();
    effect->SetData(startWeight, endWeight, blendTime, lifeTime, loop, exceptDecoration);
    effect->Enter();
    m_listSystemEffect.push_back(std::move(effect));
    return m_listSystemEffect.back().get();
}

bool CQelSobProxy::IsExitSystemEffect(const CQelSobProxySystemEffect* effect) const
{
    // True while the proxy still holds the effect. It compares addresses and never reads through
    // the pointer, so a caller can ask about a handle whose effect may already be gone.
    return effect && std::any_of(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                                 [effect](const auto& held) { return held.get() == effect; });
}

void CQelSobProxy::RemoveVisualSystemEffectAlpha(CQelSobProxySystemEffect* effect)
{
    auto it = std::find_if(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                           [effect](const auto& held) { return held.get() == effect; });
    if (!effect || it == m_listSystemEffect.end())
        return;
    // Read now because the erase below frees the effect.
    const unsigned int type = effect->GetType();
    effect->Exit();
    m_listSystemEffect.erase(it);
    if (type != SYSTEM_EFFECT_ALPHA_BLEND)
        return;
    // Another blend still held keeps its hold on the alpha; only removing the last one restores
    // full opacity.
    if (std::any_of(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                    [](const auto& held) { return held->GetType() == SYSTEM_EFFECT_ALPHA_BLEND; }))
        return;
    RestoreAlpha();
}

void CQelSobProxy::RestoreAlpha()
{
    SetAlpha(255);
    SetInkThickness(kInkThickness);
    // UpdateSystemEffectAlpha hides the owner when the product reaches zero, so full alpha alone
    // would not bring it back.
    if (m_pSobObj && !m_pSobObj->IsVisible())
        m_pSobObj->EnableVisible(1);
}

void CQelSobProxy::UpdateSystemEffectAlpha()
{
    float product = 1.0f;
    int count = 0;
    bool exceptDecoration = false;
    for (const auto& effect : m_listSystemEffect) {
        if (effect->GetType() != SYSTEM_EFFECT_ALPHA_BLEND)
            continue;
        const auto* blend = static_cast<const CQelSobProxySystemEffectAlphaBlend*>(effect.get());
        // Blends multiply: two of 0.5 give 0.25, which the cast below cuts from 63.75 to an alpha
        // of 63.
        product *= blend->GetWeightValue();
        exceptDecoration = exceptDecoration || blend->IsExceptDecorationProxy();
        ++count;
    }
    // With no blend held the alpha stays as it stands; putting it back is the work of
    // RestoreAlpha.
    if (count == 0)
        return;
    // The ink outline is drawn only at full opacity; any see-through product sets its thickness to
    // 0.
    SetInkThickness(product < 1.0f ? 0.0f : kInkThickness);
    // Hiding depends on the product and not on the byte: at 0.002 the alpha is already 0, yet the
    // owner stays visible. The inner test keeps a hidden owner from being hidden again on each
    // recomputation.
    if (product <= 0.0f) {
        if (m_pSobObj && m_pSobObj->IsVisible()) {
            SetAlpha(0);
            m_pSobObj->EnableVisible(0);
        }
    } else {
        SetAlpha(static_cast<unsigned char>(product * 255.0f));
        if (m_pSobObj && !m_pSobObj->IsVisible())
            m_pSobObj->EnableVisible(1);
    }
    // One blend asking for the exception is enough. This runs after the owner's visibility has
    // been set, so the decoration ends up shown even if the owner was just hidden: opaque when the
    // body is gone, at 125 otherwise.
    if (exceptDecoration) {
        SetDecorationProxyAlpha(product <= 0.0f ? 255 : 125);
        EnableDecorationProxyVisible(1);
    }
}

CQelSobProxySystemEffect* CQelSobProxy::AddVisualSystemEffectColor(unsigned char r, unsigned char g, unsigned char b,
                                                                   int additive)
{
    auto effect = std::make_unique<CQelSobProxySystemEffectColor>();
    effect->SetData(r, g, b, additive);
    effect->Enter();
    m_listSystemEffect.push_back(std::move(effect));
    return m_listSystemEffect.back().get();
}

CQelSobProxySystemEffect* CQelSobProxy::AddVisualSystemEffectColorFlickering(unsigned char r, unsigned char g,
                                                                             unsigned char b, float halfPeriod)
{
    auto effect = std::make_unique<CQelSobProxySystemEffectColorFlickering>();
    effect->SetData(r, g, b, halfPeriod);
    effect->Enter();
    m_listSystemEffect.push_back(std::move(effect));
    return m_listSystemEffect.back().get();
}

CQelSobProxySystemEffect* CQelSobProxy::AddVisualSystemEffectScale(float targetScale, float duration)
{
    auto effect = std::make_unique<CQelSobProxySystemEffectScale>();
    // The scale at this moment is the starting value, so the change sets out from the current
    // size.
    effect->SetData(GetScale(), targetScale, duration);
    effect->Enter();
    m_listSystemEffect.push_back(std::move(effect));
    return m_listSystemEffect.back().get();
}

// Shared removal for the colour effects and the world light: it ends and frees the effect but
// leaves the colour as it is, which the caller then has to refresh. False means the effect was not
// held and there is nothing to refresh.
bool CQelSobProxy::TakeSystemEffect(CQelSobProxySystemEffect* effect)
{
    auto it = std::find_if(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                           [effect](const auto& held) { return held.get() == effect; });
    if (!effect || it == m_listSystemEffect.end())
        return false;
    effect->Exit();
    if (effect == m_pWorldLightEffect)
        m_pWorldLightEffect = nullptr;
    m_listSystemEffect.erase(it);
    return true;
}

bool CQelSobProxy::HasSystemEffect(unsigned int type) const
{
    return std::any_of(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                       [type](const auto& held) { return held->GetType() == type; });
}

void CQelSobProxy::RemoveVisualSystemEffectColor(CQelSobProxySystemEffect* effect)
{
    // The colour is rebuilt from the effects that remain; with none left it becomes white with
    // nothing added.
    if (TakeSystemEffect(effect))
        UpdateSystemEffectColor();
}

void CQelSobProxy::RemoveVisualSystemEffectColorFlickering(CQelSobProxySystemEffect* effect)
{
    // While another flickering effect is held the colour is left to it, so white is set only after
    // the last one.
    if (!TakeSystemEffect(effect) || HasSystemEffect(SYSTEM_EFFECT_COLOR_FLICKERING))
        return;
    SetColor(255, 255, 255);
}

CQelSobProxySystemEffect* CQelSobProxy::EnableWorldLight(int enable, unsigned char r, unsigned char g, unsigned char b)
{
    if (!enable) {
        if (!m_pWorldLightEffect)
            return nullptr;
        TakeSystemEffect(m_pWorldLightEffect);
        m_pWorldLightEffect = nullptr;
        // A flickering effect still running keeps the colour; otherwise it returns to white.
        if (!HasSystemEffect(SYSTEM_EFFECT_COLOR_FLICKERING))
            SetColor(255, 255, 255);
        return nullptr;
    }
    // At most one world light exists per proxy. Enabling it again only writes new colour values
    // into the same effect, so handles given out earlier stay valid.
    if (!m_pWorldLightEffect) {
        auto effect = std::make_unique<CQelSobProxySystemEffectColor>();
        effect->Enter();
        m_pWorldLightEffect = effect.get();
        m_listSystemEffect.push_back(std::move(effect));
    }
    // The last argument makes the light multiply the colour instead of adding to it.
    m_pWorldLightEffect->SetData(r, g, b, 0);
    return m_pWorldLightEffect;
}

void CQelSobProxy::UpdateSystemEffectColor()
{
    float mul[3] = {1.0f, 1.0f, 1.0f};
    float add[3] = {0.0f, 0.0f, 0.0f};
    for (const auto& effect : m_listSystemEffect) {
        const unsigned int type = effect->GetType();
        if (type != SYSTEM_EFFECT_COLOR && type != SYSTEM_EFFECT_COLOR_FLICKERING)
            continue;
        // Both colour types are read through the plain colour class, which relies on the
        // flickering effect deriving from it.
        const auto* colour = static_cast<const CQelSobProxySystemEffectColor*>(effect.get());
        float w[3];
        colour->GetWeightValue(w[0], w[1], w[2]);
        for (int i = 0; i < 3; ++i) {
            if (colour->IsAdditive())
                add[i] += w[i];
            else
                mul[i] *= w[i];
        }
    }
    // The clamp matters for sums: additive weights of 0.75 and 0.5 make 1.25, or 318, which is
    // held at 255 instead of wrapping in the byte. Multiplied weights of 0.5 and 0.5 give 63.
    auto byte = [](float v) { return static_cast<unsigned char>(std::clamp(static_cast<int>(v * 255.0f), 0, 255)); };
    // Through the proxy, so a character's equipment takes the colour with its body.
    SetColor(byte(mul[0]), byte(mul[1]), byte(mul[2]));
    if (CQelPLEntity* entity = GetPLMainEntity())
        entity->SetAddColor(byte(add[0]), byte(add[1]), byte(add[2]));
}

CQelPLEntity* CQelSobProxy::CreatePLDamageBox(RwV3d pos, unsigned int value, int recovery)
{
    if (!m_pSobObj || !m_pSobObj->IsVisible())
        return nullptr;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return nullptr;
    const std::uint32_t classId = m_pSobObj->GetClassID();
    // The number floats 0.2 above the entity's height: for a position at y 5 and a height of 2 it
    // appears at 7.2.
    const RwV3d at{pos.x, pos.y + GetPLEntityHeight() + 0.2f, pos.z};
    SPLDamageBoxParam param;
    param.pPos = &at;
    param.uiNumber = value;
    // Recovery adds 2 and an owner whose class is neither 1 nor 2 adds 1, giving 0 to 3. Damage to
    // class 5 is kind 1; recovery for class 1 is kind 2.
    param.iKind = (recovery ? 2 : 0) + (classId != 1 && classId != 2 ? 1 : 0);
    CQelPLEntity* box = scene->CreateEntity(PLENTITY_DAMAGE_BOX, "NULL", &param);
    if (box == nullptr)
        return nullptr;
    box->SetSerialID(m_pSobObj->GetSerialID());
    ProxyFollowPace(m_pSobObj, box);
    return box;
}

void CQelSobProxy::TransformPLChildEntity(const RwMatrixTag* matrix)
{
    // Read even when there are no child effects, so the matrix must not be null. Each listed
    // effect receives the same whole matrix, replacing any placement of its own.
    RwMatrix copy = *matrix;
    for (CQelPLEntity* effect : m_listChildEffect)
        effect->SetMatrix(copy);
}
