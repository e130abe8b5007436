// The queue of one entity type: requests served in batches within a budget
// of work, each entity's latest request only, and deferred releases.
#pragma once

#include <list>
#include <map>

struct SResourceScheduleNode;
class CQelPLEntity;
class CQelPLResource;

extern int g_bLoadSeamless;
extern float g_fLoadObjectTime;
extern float g_fLoadObjectSeamlessTime;
extern float g_fLoadCharacterSeamlessTime;
extern float g_fCharScheduleTime;
// When above 0, what one served model takes from a batch's budget instead of
// its measured time: a run with a fixed frame time sets it, so that a batch
// serves the same models on a fast machine and a slow one. 0 measures.
extern float g_fScheduleModelCost;

void SetLoadObjectSeamlessScheduling(int bSeamless);
void SetLoadObjectSeamlessSchedulingOneTickTime(float fTime);

class CQelResourceScheduleUnit
{
public:
    explicit CQelResourceScheduleUnit(unsigned char byEntityType);
    virtual void UpdateDeleteScheduling(float fElapsed);
    virtual ~CQelResourceScheduleUnit();
    virtual void Update(float fElapsed);
    virtual void AddSchedulingNode(CQelPLEntity* pEntity, SResourceScheduleNode* pNode);
    virtual void UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource);
    virtual bool IsEmptyLoadScheduling();

    unsigned char GetEntityType() const { return m_byEntityType; }
    float GetInterval() const { return m_fInterval; }
    std::size_t GetDeferredCount() const { return m_listDelete.size(); }

protected:
    // Reads the node's model, tells the entity, gives the node back; the seconds it counts for.
    static float ServeRequest(CQelPLEntity* pEntity, SResourceScheduleNode* pNode);
    // The next interval after a batch that took `fTime`: past the threshold, five times it, at most 0.25.
    static float NextInterval(float fTime, float fThreshold, float fBase);

    unsigned char m_byEntityType;
    float m_fInterval;
    float m_fAccumulator = 0.0f;
    std::list<CQelPLResource*> m_listDelete;

private:
    float RunBatch(float fBudget);

    std::map<CQelPLEntity*, SResourceScheduleNode*> m_mapNode;
};
