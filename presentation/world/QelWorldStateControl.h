// What the terrain, the surroundings, the objects and the weather ask of the
// world state: the mini-indoor object the avatar stands in and whether it is
// closed, to forget it, whether a message changes their environment and to be
// linked to those messages, and the scene's field manager. The world state
// implements it; the one instance always stands.
#pragma once

class CQelPLObject;
class CQelWorldFieldControl;
namespace RWS {
class CEventHandler;
class CMsg;
} // namespace RWS

class CQelWorldStateControl
{
public:
    static CQelWorldStateControl& GetInstance();

    virtual CQelPLObject* GetActiveMiniIndoor() const = 0;
    virtual bool InClosedMiniIndoor() const = 0;
    virtual void InitSpace() = 0;
    virtual bool CheckEventsWorldEffectChanged(const RWS::CMsg& msg) const = 0;
    virtual void LinkWorldEffectChanged(RWS::CEventHandler& handler) = 0;
    virtual void UnLinkWorldEffectChanged(RWS::CEventHandler& handler) = 0;
    virtual bool CheckEventsWorldEffectChangedWithOutDelay(const RWS::CMsg& msg) const = 0;
    virtual void LinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler) = 0;
    virtual void UnLinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler) = 0;
    // None while no world is set.
    virtual CQelWorldFieldControl* GetActiveFieldManager() const = 0;

protected:
    CQelWorldStateControl() = default;
    virtual ~CQelWorldStateControl() = default;
};
