// The rank battle hub: not a dialog but the one handler that follows the
// battle from outside its dialogs. It builds the battle's own dialogs when the
// rank battle world concept starts and frees them when it ends, switches the
// interface into the direction mode around the scripted parts, puts battle
// gauges over the fighters while a stage runs and tells who fainted, left the
// arena or gave up.
#pragma once
#include "core/RwsEventHandler.h"

class CCounterGui;
class CRBBattleInfoGui;
class CRBDirectionGui;
class CRBResultGui;
class CResultNarrationGui;

class CRBGui : public RWS::CEventHandler
{
public:
    static void CreateInstance();
    static void DeleteInstance();
    static CRBGui* GetInstance() { return m_pInstance; }

    ~CRBGui() override;

    void Create();
    void Destroy();
    void DirectionMode(int on);
    void SetCounterTime(float seconds);
    void HideCounterTime();
    void HandleEvents(RWS::CMsg& msg) override;

    bool IsCreated() const { return m_bCreated != 0; }
    CRBResultGui* GetResultGui() const { return m_pResult; }
    CRBBattleInfoGui* GetBattleInfoGui() const { return m_pBattleInfo; }
    CRBDirectionGui* GetDirectionGui() const { return m_pDirection; }
    CCounterGui* GetCounterGui() const { return m_pCounter; }
    CResultNarrationGui* GetNarrationGui() const { return m_pNarration; }
    bool IsCounterShown() const;

private:
    CRBGui() = default;
    void BattleGauges(bool fadeOut);
    void MemberState(const void* payload);

    static CRBGui* m_pInstance;

    CRBResultGui* m_pResult = nullptr;
    CRBBattleInfoGui* m_pBattleInfo = nullptr;
    CRBDirectionGui* m_pDirection = nullptr;
    CCounterGui* m_pCounter = nullptr;
    CResultNarrationGui* m_pNarration = nullptr;
    int m_bCreated = 0;
    bool m_bDirectAdded = false; // the narration added the direct-play concept
};
