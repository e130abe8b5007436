// The multi-piece piercing shot: one piece per launch angle pair, each
// homing in by itself; it finishes when the last piece has.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelVorlanexPiece.h"

#include <list>
#include <memory>
#include <string>

struct _SVorlanexPieceSutff {
    float fAngleX; // degrees
    float fAngleY;
    std::string strEffectName;
};

class CQelBehaviorProjMultiVorlanex : public CQelBehaviorProjectile
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorProjMultiVorlanex, 10)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override;
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override;
    void Enter() override;
    void Update(float elapsed) override;

    void SetPieceStuff(const std::list<_SVorlanexPieceSutff>& pieces);
    std::size_t GetPieceCount() const { return m_listPiece.size(); }

private:
    std::list<_SVorlanexPieceSutff> m_listPieceStuff;
    std::list<std::unique_ptr<CVorlanexPiece>> m_listPiece;
};
