// The proxy base: its flags, the effects it made for its owner and the
// colour effects over its main entity.
#include "VyrClient/Lib/QelSimulation/objects/QelSobProxy.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobProxySystemEffect.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobProxySystemEffectAlphaBlend.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

#include <algorithm>

// Holds what a simulation object's proxy shows beyond its main entity: child effect entities it
// must delete itself, and system effects that tint or fade the whole object. Child effects are
// made at the owner's position and stay listed until they are deleted singly or by Destroy. System
// effects are owned here and handed out as plain pointers. Update advances them and drops the
// finished ones, then folds the rest into one colour or one alpha, so overlapping effects combine
// instead of overwriting each other.
CQelSobProxy::CQelSobProxy() = default;

CQelSobProxy::~CQelSobProxy() = default;

// Empties both lists, so pointers handed out earlier for child or system effects must not be used
// afterwards. System effects go without their Exit being called. Without a scene manager the child
// entities are only forgotten, not deleted.
void CQelSobProxy::Destroy()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    for (CQelPLEntity* effect : m_listChildEffect)
        if (scene)
            scene->DeleteEntity(effect);
    m_listChildEffect.clear();
    m_listSystemEffect.clear();
}

void CQelSobProxy::EnableVisible(int visible)
{
    for (CQelPLEntity* effect : m_listChildEffect)
        effect->SetVisible(visible);
}

// Ignores the bone name and answers with the owner's position, or the origin when there is no
// owner.
RwV3d CQelSobProxy::GetBonePosition(const char*)
{
    return m_pSobObj ? m_pSobObj->GetPosition() : RwV3d{0.0f, 0.0f, 0.0f};
}

RwV3d CQelSobProxy::GetWeaponBonePosition(const char* bone)
{
    // The qualified name keeps this on the base version, so the answer is the owner's position
    // even if a derived proxy resolves real bones in GetBonePosition.
    return CQelSobProxy::GetBonePosition(bone);
}

RwV3d CQelSobProxy::GetSubWeaponBonePosition(const char* bone)
{
    return CQelSobProxy::GetBonePosition(bone);
}

// The flag stores hidden, so showing clears the bit; the GUI flag below stores visible and works
// the other way round.
void CQelSobProxy::EnableProxySystemVisible(int visible)
{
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
    // The effect carries the owner's serial, which ties the entity back to the simulation object.
    if (effect)
        effect->SetSerialID(m_pSobObj->GetSerialID());
    return effect;
}

// Makes an effect facing the owner's way. The result is null without an owner, so the code after
// the check can use the owner freely.
CQelPLEntity* CQelSobProxy::CreatePLChildEffect(const char* name, int ignoreVisible)
{
    CQelPLEntity* effect = m_pSobObj ? CreateOwnEffect(name, m_pSobObj->GetPosition(), ignoreVisible) : nullptr;
    if (!effect)
        return nullptr;
    const RwV3d dir = m_pSobObj->GetDirection();
    effect->SetDirection(&dir);
    // An effect that deletes itself is returned but not listed; a listed pointer would dangle once
    // it was gone, and EnableVisible and Destroy would still use it.
    if (!effect->IsAutoDelete())
        m_listChildEffect.push_back(effect);
    return effect;
}

// The pointer is only compared until it is found in the list, so an effect not listed here, or one
// already deleted through here, is ignored.
void CQelSobProxy::DeletePLChildEffect(CQelPLEntity* effect)
{
    auto it = std::find(m_listChildEffect.begin(), m_listChildEffect.end(), effect);
    if (it == m_listChildEffect.end())
        return;
    m_listChildEffect.erase(it);
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(effect);
}

// Unlike a child effect, this one takes the proxy's scale and is never listed, so Destroy and
// EnableVisible do not reach it. A null position means the owner's.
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
    bool alphaChanged = false;
    bool colorChanged = false;
    for (auto it = m_listSystemEffect.begin(); it != m_listSystemEffect.end();) {
        CQelSobProxySystemEffect* effect = it->get();
        // The type is read before the erase below, which frees the effect.
        const bool alpha = effect->GetType() == SYSTEM_EFFECT_ALPHA_BLEND;
        bool changed;
        if (effect->IsFinish()) {
            // A finished effect counts as a change because its share must leave the combined
            // colour or alpha. The check comes before Update, so an effect that its own Update
            // brings to an end is erased on the next call.
            changed = true;
            effect->Exit();
            it = m_listSystemEffect.erase(it);
        } else {
            effect->Update(elapsed);
            changed = effect->IsCalcWeightValue() != 0;
            ++it;
        }
        (alpha ? alphaChanged : colorChanged) |= changed;
    }
    // Recombined once after the loop, however many effects changed, and from the surviving effects
    // only.
    if (colorChanged)
        UpdateSystemEffectColor();
    if (alphaChanged)
        UpdateSystemEffectAlpha();
}

// Nothing is applied yet: the blend shows once Update sees its weight change. The returned pointer
// is borrowed and ends with the effect, so a caller that keeps it can ask IsExitSystemEffect
// first.
CQelSobProxySystemEffect* CQelSobProxy::AddVisualSystemEffectAlphaBlend(float weight, float lifeTime, int loop,
                                                                        int exceptDecoration)
{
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

// True while the effect is still held. Only addresses are compared, so the pointer is never
// followed.
bool CQelSobProxy::IsExitSystemEffect(const CQelSobProxySystemEffect* effect) const
{
    return effect && std::any_of(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                                 [effect](const auto& held) { return held.get() == effect; });
}

void CQelSobProxy::RemoveVisualSystemEffectAlpha(CQelSobProxySystemEffect* effect)
{
    auto it = std::find_if(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                           [effect](const auto& held) { return held.get() == effect; });
    if (!effect || it == m_listSystemEffect.end())
        return;
    // Read before the erase, since the effect is gone after it.
    const unsigned int type = effect->GetType();
    effect->Exit();
    m_listSystemEffect.erase(it);
    if (type != SYSTEM_EFFECT_ALPHA_BLEND)
        return;
    // Full alpha returns only with the last blend; while another remains, the object stays faded.
    if (std::any_of(m_listSystemEffect.begin(), m_listSystemEffect.end(),
                    [](const auto& held) { return held->GetType() == SYSTEM_EFFECT_ALPHA_BLEND; }))
        return;
    RestoreAlpha();
}

void CQelSobProxy::RestoreAlpha()
{
    SetAlpha(255);
    SetInkThickness(1.2f);
    if (m_pSobObj && !m_pSobObj->IsVisible())
        m_pSobObj->EnableVisible(1);
}

// Multiplies the weights of the alpha blends: two at 0.5 give 0.25, and 0.25 * 255 is cut to an
// alpha of 63.
void CQelSobProxy::UpdateSystemEffectAlpha()
{
    float product = 1.0f;
    int count = 0;
    bool exceptDecoration = false;
    for (const auto& effect : m_listSystemEffect) {
        if (effect->GetType() != SYSTEM_EFFECT_ALPHA_BLEND)
            continue;
        const auto* blend = static_cast<const CQelSobProxySystemEffectAlphaBlend*>(effect.get());
        product *= blend->GetWeightValue();
        exceptDecoration = exceptDecoration || blend->IsExceptDecorationProxy();
        ++count;
    }
    if (count == 0)
        return;
    // The ink outline is dropped as soon as the object is at all transparent.
    SetInkThickness(product < 1.0f ? 0.0f : 1.2f);
    if (product <= 0.0f) {
        // A product of zero hides the owner outright, and only on the change, so later calls do
        // not hide it again; the branch below shows it once the product rises.
        if (m_pSobObj && m_pSobObj->IsVisible()) {
            SetAlpha(0);
            m_pSobObj->EnableVisible(0);
        }
    } else {
        SetAlpha(static_cast<unsigned char>(product * 255.0f));
        if (m_pSobObj && !m_pSobObj->IsVisible())
            m_pSobObj->EnableVisible(1);
    }
    // One blend with the flag is enough. This comes after the owner's visibility is settled, so
    // the decoration is switched on even when the owner was just hidden.
    if (exceptDecoration) {
        SetDecorationProxyAlpha(product <= 0.0f ? 255 : 125);
        EnableDecorationProxyVisible(1);
    }
}

// Unlike an alpha blend, a colour shows at once, without waiting for Update.
CQelSobProxySystemEffect* CQelSobProxy::AddVisualSystemEffectColor(unsigned char r, unsigned char g, unsigned char b,
                                                                   int additive)
{
    m_listSystemEffect.push_back(std::make_unique<CQelSobProxySystemEffect>(r, g, b, additive));
    CQelSobProxySystemEffect* effect = m_listSystemEffect.back().get();
    UpdateSystemEffectColor();
    return effect;
}

void CQelSobProxy::RemoveVisualSystemEffectColor(CQelSobProxySystemEffect* effect)
{
    const auto count = std::erase_if(m_listSystemEffect, [effect](const auto& held) { return held.get() == effect; });
    if (count)
        UpdateSystemEffectColor();
}

// Rebuilds both colours from scratch, so with no colour effect left the entity gets white and a
// zero add colour back. Multiplying effects scale each channel: two of 128 give about 64. Adding
// ones sum and stop at 255, so 200 and 100 give 255.
void CQelSobProxy::UpdateSystemEffectColor()
{
    CQelPLEntity* entity = GetPLMainEntity();
    if (!entity)
        return;
    float mul[3] = {1.0f, 1.0f, 1.0f};
    int add[3] = {0, 0, 0};
    for (const auto& effect : m_listSystemEffect) {
        if (effect->GetType() != SYSTEM_EFFECT_COLOR)
            continue;
        const unsigned char rgb[3] = {effect->GetRed(), effect->GetGreen(), effect->GetBlue()};
        for (int i = 0; i < 3; ++i) {
            if (effect->IsAdditive())
                add[i] = std::min(255, add[i] + rgb[i]);
            else
                mul[i] *= static_cast<float>(rgb[i]) / 255.0f;
        }
    }
    // Adding 0.5 rounds to nearest; 1.0 becomes 255.5 and is cut to 255, so it cannot overflow the
    // byte.
    auto byte = [](float v) { return static_cast<unsigned char>(v * 255.0f + 0.5f); };
    entity->SetColor(byte(mul[0]), byte(mul[1]), byte(mul[2]));
    entity->SetAddColor(static_cast<unsigned char>(add[0]), static_cast<unsigned char>(add[1]),
                        static_cast<unsigned char>(add[2]));
}
