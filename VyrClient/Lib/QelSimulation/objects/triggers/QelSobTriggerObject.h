// An object of the world's object table that the trigger system drives: a
// door, chest, lever or seal the server gives states; the player may click
// it while its record and state allow.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelQuestMark.h"

#include <cstdint>

struct SQelEventTObjectUpdateState;
struct sOBJECT_TBLDAT;

class CQelSobTriggerObject : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobTriggerObject)
public:
    CQelSobTriggerObject();

    // With its proxy, which shows the placed object the world already has.
    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed) override;
    // The placed object keeps its own turn: the direction is only stored.
    void SetDirection(const RwV3d* dir) override;
    // No state machine and no influence: the server's states drive it.
    CQelSobActionLayer* CreateFSM() override { return nullptr; }
    CQelSobInfluence* CreateSobInfluence() override { return nullptr; }

    void InitState();
    void UpdateState(const SQelEventTObjectUpdateState* state);
    void PlayClickSound();
    void ActiveQuestMark(int enable);

    // The record's function bits.
    bool IsGaugelObject() const;
    bool IsPIDObject() const;
    bool IsZQHObject() const;
    bool IsDojoSealObject() const;

    std::uint8_t GetMainState() const { return m_byMainState; }
    std::uint8_t GetSubState() const { return m_bySubState; }
    std::uint8_t GetPrevMainState() const { return m_byPrevMainState; }
    std::uint8_t GetQuestMark() const { return m_QuestMark.GetMark(); }
    const sOBJECT_TBLDAT* GetRecord() const;

private:
    void CreateEventHandler(RWS::CMsg& msg);
    void UpdateClickable();
    void UpdateQuestMark(float elapsed);
    bool HasFunction(std::uint32_t bit) const;

    CQelQuestMark m_QuestMark{1.5f};
    std::uint8_t m_byModeType = 255;
    std::uint8_t m_byPrevMainState = 255;
    std::uint8_t m_byPrevSubState = 0;
    std::uint8_t m_byMainState = 255;
    std::uint8_t m_bySubState = 0;
};
