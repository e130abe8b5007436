// The base of an actor's states: the state id and the flag word whose bits
// forbid reactions while the state is current, and the process-wide
// terminate flag the object manager raises while it tears down.
#pragma once
#include <cstdint>

// Bits of a state's flag word that the rule functions test.
enum : std::uint32_t {
    FSMSTATEFLAG_NOT_MOVE = 0x1,
    FSMSTATEFLAG_NOT_SKILL = 0x10,
    FSMSTATEFLAG_NOT_ATTACK = 0x400,
    FSMSTATEFLAG_NOT_HURT = 0x800,
};

class CQelFSMStateBase
{
public:
    CQelFSMStateBase() = default;
    virtual ~CQelFSMStateBase() = default;

    virtual int IsActorActiveState() { return 1; }

    std::uint32_t GetStateId() const { return m_uiStateId; }
    void SetStateId(std::uint32_t id) { m_uiStateId = id; }
    std::uint32_t GetFlags() const { return m_uiFlags; }
    void SetFlags(std::uint32_t flags) { m_uiFlags = flags; }

    static void Terminate(int terminate) { m_bTerminate = terminate != 0; }
    static bool IsTerminate() { return m_bTerminate; }

protected:
    std::uint32_t m_uiStateId = 0;
    std::uint32_t m_uiFlags = 0;

private:
    static bool m_bTerminate;
};
