// A status state's effect: made through the actor's proxy, at its position
// raised by its height, and deleted when the state that owns it ends.
#pragma once

class CQelPLEntity;
class CQelSobActor;

class CQelFSMCharActStatusEffect
{
public:
    CQelFSMCharActStatusEffect() = default;
    ~CQelFSMCharActStatusEffect() { Delete(); }
    CQelFSMCharActStatusEffect(const CQelFSMCharActStatusEffect&) = delete;
    CQelFSMCharActStatusEffect& operator=(const CQelFSMCharActStatusEffect&) = delete;

    // `raise`: above the actor's head rather than at its feet; `attach`:
    // the effect follows the actor.
    void Create(CQelSobActor* actor, const char* name, bool raise, bool attach);
    void Delete();

private:
    CQelPLEntity* m_pEffect = nullptr;
};
