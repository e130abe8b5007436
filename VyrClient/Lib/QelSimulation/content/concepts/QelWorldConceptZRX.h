// The summoning of the wish creature at an altar: a timed run of states
// (5-8 jingle and sky, 8 and 10 the creature's narrations, 12 the scatter,
// 13 the sky back) between the states the altar and reward dialogs set.
// The avatar does nothing while it runs.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include <cstdint>
#include <vector>

class CQelSobItem;

class CQelWorldConceptZRX : public CQelWorldConceptController
{
public:
    ~CQelWorldConceptZRX() override;

    void Update(float dt) override;
    bool IsEnableAction(EAvatarAction) override { return false; }
    void ChangeState(int state) override;

    void ResetRemainTime();
    std::uint32_t GetReaminTime() const { return m_uiRemainTime; }
    void AddWishgem(CQelSobItem* item) { m_Wishgems.push_back(item); }
    void RemoveWishgem(CQelSobItem* item);
    const std::vector<CQelSobItem*>& GetWishgems() const { return m_Wishgems; }

    void SetAltarSerial(std::uint32_t serial) { m_hAltarSerial = serial; }
    std::uint32_t GetAltarSerial() const { return m_hAltarSerial; }
    void SetWishgemType(std::uint8_t type) { m_byWishgemType = type; }
    std::uint8_t GetWishgemType() const { return m_byWishgemType; }
    void SetSummoned(bool summoned) { m_bSummoned = summoned; }
    bool IsSummoned() const { return m_bSummoned; }

private:
    void CountDown(float dt);
    void PlayJingle();
    void StopJingle();
    // The creature's picture and words of the set: start or end dialog.
    void Narrate(bool start);

    std::uint32_t m_hAltarSerial = 0xFFFFFFFF;
    std::uint8_t m_byWishgemType = 0;
    bool m_bSummoned = false;
    std::uint32_t m_uiRemainTime = 0;
    bool m_bCountDown = false;
    std::vector<CQelSobItem*> m_Wishgems;
    unsigned int m_hJingle = 0xFFFFFFFF;
};
