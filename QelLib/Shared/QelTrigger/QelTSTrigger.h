// The root of a trigger tree: its groups by id, its trigger id and the
// flags and texts of its script. Groups are not owned.
#pragma once

#include <map>

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"

class CQelTSGroup;

// There is no destructor that frees groups, so whoever made them must delete them and must not use
// the trigger's searches afterwards, as the map would still hold their addresses.
class CQelTSTrigger : public CQelTSEntity
{
public:
    using GROUP_MAP = std::map<unsigned char, CQelTSGroup*>;
    // GetClassName() and IsDerivedClass() work from this record, so a derived class needs its own
    // record and its own GetRTTI().
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    CQelTSScrObject* BeginChildForScript() override;
    CQelTSScrObject* NextChildForScript() override;
    void AttachChildForScript(CQelTSScrObject* child) override;
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;
    void AppendTreeChildren(std::vector<CQelTSEntity*>& children) const override;
    unsigned int GetEntityType() const override { return QELTS_ENTITY_TYPE_TRIGGER; }
    virtual unsigned int SearchAll(CQelTSRecv* recv, void* param);
    virtual unsigned int SearchTarget(unsigned char groupId, unsigned char containerId, CQelTSRecv* recv, void* param);

    unsigned int RunTarget(unsigned char groupId, unsigned char containerId, CQelTSRecv* recv, void* param);
    // Keeps the group stored first under an id.
    void AttachGroup(CQelTSGroup* group);
    // Returns null for an id that has no group.
    CQelTSGroup* GetGroup(unsigned char id) const;
    const GROUP_MAP& GetGroups() const { return m_mapGroup; }

    unsigned short GetID() const { return m_tID; }
    void SetID(unsigned short id) { m_tID = id; }
    bool IsRepeatQuest() const { return m_bRepeatQuest; }
    bool IsShareQuest() const { return m_bShareQuest; }
    bool IsShowMark() const { return m_bShowMark; }
    unsigned int GetTitle() const { return m_uiTitle; }
    unsigned int GetQuestCategory() const { return m_uiQuestCategory; }

private:
    // The key type limits a trigger to 256 groups, with ids 0 to 255, and the map's ordering fixes
    // the order in which they are visited and written.
    GROUP_MAP m_mapGroup;
    // -1 before the first child, 0 to 255 for the id last returned, 256 once the walk has ended;
    // an unsigned char could not hold the two outer states.
    int m_nCursorId = -1;
    // Stays at the invalid id until SetID() or a script's "tid" gives a real one.
    unsigned short m_tID = QELTS_INVALID_TID;
    bool m_bRepeatQuest = false;
    bool m_bShareQuest = true;
    bool m_bShowMark = true;
    unsigned int m_uiTitle = 0xFFFFFFFF;
    unsigned int m_uiQuestCategory = 0xFFFFFFFF;
};
