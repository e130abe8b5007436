// The objects of one class, by serial (not owned).
#pragma once
#include <cstdint>
#include <map>

class CQelSob;

// Entries are keyed by the serial an object has when it is added. RemoveEntity reads the serial
// again, so it must not change while the object is in a group.
class CQelSobGroup
{
public:
    using MapObject = std::map<std::uint32_t, CQelSob*>;

    int Create() { return 1; }
    void Destroy();
    void AddEntity(CQelSob* sob);
    void RemoveEntity(CQelSob* sob);
    MapObject& GetObjects() { return m_mapObject; }
    int GetCount() const { return static_cast<int>(m_mapObject.size()); }
    MapObject::iterator Begin() { return m_mapObject.begin(); }
    MapObject::iterator End() { return m_mapObject.end(); }

private:
    MapObject m_mapObject;
};
