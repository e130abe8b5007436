// The dojos shown in the world, by dojo id, with their level and emblem; the
// entry -1 is the one dojo of a dojo world.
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
    virtual ~CQelPLDojoContainer() = default;

    virtual int Create() { return 1; }
    virtual void Destroy() { Clear(); }

    virtual void Clear() { m_mapDojo.clear(); }
    virtual void SetDojo(int id, int level, sEmblemFactor* emblem);
    virtual bool GetDojo(int id, SQelPLDojoProp* prop) const;
    virtual void SetDojoWorld(int level, sEmblemFactor* emblem) { Write(kDojoWorld, level, emblem); }
    virtual bool GetDojoWorld(SQelPLDojoProp* prop) const { return GetDojo(kDojoWorld, prop); }

    std::size_t GetDojoCount() const { return m_mapDojo.size(); }

    static constexpr int kDojoWorld = -1;

private:
    void Write(int id, int level, const sEmblemFactor* emblem);
    std::map<int, SQelPLDojoProp> m_mapDojo;
};
