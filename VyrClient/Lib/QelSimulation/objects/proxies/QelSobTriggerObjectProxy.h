// The presentation of a trigger object: the placed object the world already
// shows, with its name plate and marks, the seal of a dojo seal, its fades,
// and the animations its states call for, played in turn.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobPlacedObjectProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>
#include <deque>

class CQelSobTriggerObject;

class CQelSobTriggerObjectProxy : public CQelSobPlacedObjectProxy
{
    QEL_DECLARE_FREELIST(CQelSobTriggerObjectProxy)
public:
    CQelSobTriggerObjectProxy() = default;
    ~CQelSobTriggerObjectProxy() override;

    void HandleEvents(RWS::CMsg& msg) override;
    void Destroy() override;
    void Update(float elapsed) override;
    void SetAlpha(unsigned char alpha) override;
    // A fade to shown or hidden; the update does the rest.
    void EnableVisible(int visible) override;

    void InitState(std::uint8_t main, std::uint8_t sub);
    // The server's elapsed time skips what it already played.
    void UpdateState(std::uint8_t main, std::uint8_t sub, std::uint32_t elapsedMs);
    void CreateDojoSealEffect(std::uint8_t state);

    const std::deque<std::uint8_t>& GetAnimationChain() const { return m_Chain; }
    float GetCurrentAlpha() const { return m_fCurAlpha; }
    CQelPLEntity* GetQuestMark() const { return m_pQuestMark; }
    CQelPLEntity* GetSealEffect() const { return m_pSealEffect; }
    bool IsVisible() const { return m_bVisible != 0; }

private:
    CQelSobTriggerObject* Owner() const;
    // The record's chain for a main state, up to its first 255.
    std::deque<std::uint8_t> StateChain(std::uint8_t main) const;
    // Only the chain's final pose: a newly seen object shows where its state ended.
    void ShowLastOfChain(std::uint8_t main);
    void ApplySubState(std::uint8_t sub, bool ownVisibility);
    void SetQuestMark(std::uint8_t mark);
    void UpdateFade(float elapsed);
    void UpdateZQHVisibility(float elapsed);
    void UpdatePIDState();
    void ApplyVisible(bool visible);

    CQelPLEntity* m_pQuestMark = nullptr;
    CQelPLEntity* m_pSealEffect = nullptr;
    std::uint8_t m_byMainState = 255;
    std::uint8_t m_bySubState = 0;
    std::deque<std::uint8_t> m_Chain;
    std::int32_t m_bPlayNext = 0;
    float m_fStartTime = 3.4028235e38f;
    float m_fCurAlpha = 255.0f;
    float m_fTargetAlpha = 255.0f;
    std::int32_t m_bVisible = 1;
    float m_fZQHTimer = 0.0f;
};
