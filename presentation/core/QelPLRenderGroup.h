// One set of entities, ordered by pointer value: a type's instances or
// updates, or one render layer. The group never owns its members.
#pragma once

#include <list>
#include <map>

class CQelPLEntity;

class CQelPLRenderGroup
{
public:
    using MapEntity = std::map<CQelPLEntity*, CQelPLEntity*>;

    ~CQelPLRenderGroup();

    int AddEntity(CQelPLEntity* pEntity);
    void RemoveEntity(CQelPLEntity* pEntity);
    void Gets(std::list<CQelPLEntity*>& list) const;
    const MapEntity& GetEntities() const { return m_mapEntity; }
    bool Has(CQelPLEntity* pEntity) const { return m_mapEntity.count(pEntity) != 0; }
    // Counts members taken out: a walk over a copy of the members that sees it unchanged knows every
    // member is still there without looking each one up.
    unsigned int GetRemovals() const { return m_uiRemovals; }
    void Destroy();

    unsigned int m_uiLayer = 0;

private:
    MapEntity m_mapEntity;
    unsigned int m_uiRemovals = 0;
};
