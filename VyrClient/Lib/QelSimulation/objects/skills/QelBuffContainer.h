// The buffs of a living actor as buff objects, created and deleted as the
// server adds, drops and refreshes them. The actor hands it the buff
// messages (the avatar its creation too); after every change the actor's
// info update with the buff kind tells the buff bars.
#pragma once
#include "core/RwsEventHandler.h"

#include <list>

class CQelSob;
class CQelSobBuff;

class CQelBuffContainer : public RWS::CEventHandler
{
public:
    using BuffList = std::list<CQelSobBuff*>;

    void HandleEvents(RWS::CMsg& msg) override;
    bool Create() { return true; }
    // Deletes every buff object.
    void Destroy();

    void SetObj(const CQelSob* owner) { m_pSobObj = owner; }
    const CQelSob* GetObj() const { return m_pSobObj; }
    BuffList::const_iterator GetBeginBuff() const { return m_listBuff.begin(); }
    BuffList::const_iterator GetEndBuff() const { return m_listBuff.end(); }

private:
    const CQelSob* m_pSobObj = nullptr;
    BuffList m_listBuff;

    void AddBuff(std::uint8_t index, std::uint8_t source, std::uint32_t tblidx, std::uint32_t remain,
                 std::uint32_t keep, const void* parameter, std::uint8_t active);
    void DropEventHandler(RWS::CMsg& msg);
    void RefreshAllEventHandler(RWS::CMsg& msg);
    void CreateEventHandler(RWS::CMsg& msg);
    // The first buff with the index (and, when given, the source), or the end.
    BuffList::iterator Find(std::uint8_t index, int source = -1);
    void RaiseUpdate();
};
