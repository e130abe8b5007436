// The multi-piece shot: its pieces made at entry and updated until done.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjMultiVorlanex.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "shared/maths/QelMath.h"

QEL_DEFINE_FREELIST(CQelBehaviorProjMultiVorlanex)

CQelBehaviorBase* CQelBehaviorProjMultiVorlanex::CreateBehaviorFactory()
{
    return new CQelBehaviorProjMultiVorlanex;
}

void CQelBehaviorProjMultiVorlanex::DestroyBehaviorFactory(CQelBehaviorBase* behavior)
{
    delete behavior;
}

void CQelBehaviorProjMultiVorlanex::SetPieceStuff(const std::list<_SVorlanexPieceSutff>& pieces)
{
    // Appends, so several calls add up. Call it before Enter, which is where the pieces are made
    // from this list.
    m_listPieceStuff.insert(m_listPieceStuff.end(), pieces.begin(), pieces.end());
}

void CQelBehaviorProjMultiVorlanex::Enter()
{
    const RwV3d dir = m_pActor->GetDirection();
    float pitch = 0.0f, heading = 0.0f;
    // The shot's own direction becomes two angles, and each piece adds its offsets to them: a
    // heading of 90 with fAngleY of -15 launches that piece at 75.
    CQelMath::LineToAngleXY(&dir, pitch, heading);
    for (const _SVorlanexPieceSutff& stuff : m_listPieceStuff) {
        auto piece = std::make_unique<CVorlanexPiece>();
        piece->Enter(Projectile(), m_pActor->GetPosition(), ForwardOf(pitch + stuff.fAngleX, heading + stuff.fAngleY),
                     stuff.strEffectName.c_str());
        m_listPiece.push_back(std::move(piece));
    }
}

void CQelBehaviorProjMultiVorlanex::Update(float elapsed)
{
    for (auto it = m_listPiece.begin(); it != m_listPiece.end();) {
        (*it)->Update(elapsed);
        // erase returns the element after the removed piece, so the loop goes on without using a
        // dead iterator.
        it = (*it)->IsFinish() ? m_listPiece.erase(it) : std::next(it);
    }
    // Also true when no pieces were ever set, so such a shot finishes at its first Update.
    if (m_listPiece.empty())
        m_bFinish = 1;
}
