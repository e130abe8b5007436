// CQelPLWorldState: which kind of world is active and in which mini-indoor
// object the avatar stands. While it stands in one, the field-wide
// environment follows the object's own properties, not field and block
// changes; the filters below tell the environment handlers which messages
// still count.
#pragma once

#include "engine/types/RwV3d.h"
#include "presentation/world/QelActiveWorldType.h"

class CQelPLEntity;
class CQelWorldFieldManager;
class CQelPLObject;
namespace RWS {
class CEventHandler;
class CMsg;
} // namespace RWS

class CQelPLWorldState
{
public:
    static void Init();
    static void Terminate();
    // Forgets the current space, so the next update finds it again.
    static void InitSpace();
    // The probe under the avatar, once the world is ready.
    static void Update(const RwV3d& vPos);
    static void UpdateSpace(const RwV3d& vPos);
    static CQelPLObject* GetActiveMiniIndoor() { return pActiveMiniIndoor; }
    // Whether the avatar stands inside a closed mini-indoor shell, which hides the terrain around it.
    static bool InClosedMiniIndoor();

    static EActiveWorldType eActiveWorldType;
    static CQelPLObject* pActiveMiniIndoor;
    static CQelPLObject* pActiveMiniIndoorNew;
};

// True when a mini-indoor object lies under the position and no terrain between its floor and the position.
bool GetQelWorldSpace(const RwV3d* pPos, CQelPLEntity** ppEntity, float* pDist);
// Whether a field, block or object change message should change the receiver's environment effect.
bool CheckEventsWorldEffectChanged(const RWS::CMsg& msg);
// The field, block and object change messages, linked at priority 0x8000 or unlinked.
void LinkWorldEffectChanged(RWS::CEventHandler& handler);
void UnLinkWorldEffectChanged(RWS::CEventHandler& handler);
bool CheckEventsWorldEffectChangedWithOutDelay(const RWS::CMsg& msg);
// Their undelayed forms.
void LinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler);
void UnLinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler);
// The field manager of the scene's world; none while no world is set.
CQelWorldFieldManager* GetActiveFieldManager();
