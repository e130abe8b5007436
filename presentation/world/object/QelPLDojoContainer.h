// The dojos shown in the world, by dojo id, with their level and emblem as
// the game server gives them; the entry -1 is the one dojo of a dojo world.
#pragma once
#include <cstdint>
#include <map>

#include "presentation/character/QelPLEmblemFactor.h"

struct SQelPLDojoProp {
    int iLevel = 1;
    sEmblemFactor sEmblem{255, 255, 255, 0, 0, 0};
};

class CQelPLDojoContainer
{
public:
    static constexpr int kDojoWorld = -1;

    virtual ~CQelPLDojoContainer() = default;

    virtual int Create() { return 1; }
    virtual void Destroy() {}
    virtual void Clear() { m_mapDojo.clear(); }
    // A negative id is reported and still stored.
    virtual void SetDojo(int id, int level, sEmblemFactor* emblem);
    virtual void SetDojo_Level(int id, int level);
    virtual void SetDojo_Emblem(int id, sEmblemFactor* emblem);
    // A negative id reads the dojo world's entry; false (prop unchanged) without one.
    virtual bool GetDojo(int id, SQelPLDojoProp* prop) const;
    virtual void SetDojoWorld(int level, sEmblemFactor* emblem)
    {
        Write(kDojoWorld).iLevel = level;
        Emblem(kDojoWorld, emblem);
    }
    virtual void SetDojoWorld_Level(int level) { Write(kDojoWorld).iLevel = level; }
    virtual void SetDojoWorld_Emblem(sEmblemFactor* emblem) { Emblem(kDojoWorld, emblem); }
    virtual bool GetDojoWorld(SQelPLDojoProp* prop) const { return GetDojo(kDojoWorld, prop); }
    // Every placed dojo picks up its entry at once.
    virtual void RefreshDojo();

    std::size_t GetDojoCount() const { return m_mapDojo.size(); }

private:
    // The entry, made at level 1 without an emblem when missing.
    SQelPLDojoProp& Write(int id) { return m_mapDojo[id]; }
    void Emblem(int id, const sEmblemFactor* emblem)
    {
        if (emblem != nullptr)
            Write(id).sEmblem = *emblem;
    }

    std::map<int, SQelPLDojoProp> m_mapDojo;
};
