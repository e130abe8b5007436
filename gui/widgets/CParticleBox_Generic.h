// The particle box's systems, built from the script document's group.
#pragma once

#include <list>
#include <memory>

#include "gui/core/CSlot.h"

namespace gui {
// Holds the particle systems of one box and passes play, time, paint and move events to them. Load
// fills the list from the script, and the other methods work on whatever it holds.
class CComponentOptions;
class CParticleBox;
class CParticleDoc;
class CParticleItem;
class CParticleSystem;

class CParticleBox_Generic
{
public:
    explicit CParticleBox_Generic(CParticleBox* owner);
    ~CParticleBox_Generic();
    CParticleBox_Generic(const CParticleBox_Generic&) = delete;
    CParticleBox_Generic& operator=(const CParticleBox_Generic&) = delete;

    void Load(const char* group);
    void Play(int loop);
    void Update(float elapsed);

    void OnSetOptions(const CComponentOptions&) {}
    void OnPaint();
    void OnMove(int x, int y);

    const std::list<std::unique_ptr<CParticleSystem>>& GetSystems() const { return m_Systems; }

private:
    std::unique_ptr<CParticleSystem> Build(CParticleItem& particle);

    CSlot m_slotSetOptions;
    CSlot m_slotPaint;
    CSlot m_slotMove;
    // Owned here and replaced as a whole by each Load.
    std::list<std::unique_ptr<CParticleSystem>> m_Systems;
    // The shared document, which outlives any one box and is not freed here.
    CParticleDoc* m_pDoc;
    CParticleBox* m_pOwner;
};
} // namespace gui
