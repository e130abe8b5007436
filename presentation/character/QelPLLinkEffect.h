// The effects that belong to a model for as long as it exists (a glowing
// blade, smoke from a chimney): made from the property's link-effect
// records, hung on a bone or following the model, shown and hidden with it.
#pragma once

#include <vector>

class CQelPLAttach;
struct SEventLinkEffect;

class CQelPLLinkEffect
{
public:
    CQelPLLinkEffect() = default;
    virtual ~CQelPLLinkEffect();
    CQelPLLinkEffect(const CQelPLLinkEffect&) = delete;
    CQelPLLinkEffect& operator=(const CQelPLLinkEffect&) = delete;

    // The new effect on the owner, or null (no owner or record, no such effect, or one that ends by itself).
    CQelPLAttach* AttachLinkEffect(CQelPLAttach* pOwner, SEventLinkEffect* pRecord);
    void SetVisible(int bVisible);
    const std::vector<CQelPLAttach*>& GetLinkEffects() const { return m_vecLinkEffect; }

private:
    std::vector<CQelPLAttach*> m_vecLinkEffect;
};
