// The first-time milestones that unlock help topics: levels, the first
// faint, kill, quest item, visit and so on. Each one met unlocks its topics
// once as hints and is reported to the game server, so it is not hinted
// again; a message whose milestones are all met stops being heard.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/RwsEventHandler.h"

class CHelpHintConditionCheck : public RWS::CEventHandler
{
public:
    enum eHELPHINT_CONDITION_CHECK : std::uint8_t {
        HELPHINT_LEVEL_2 = 0, // 0 to 12: the levels 2 to 10, 15, 20, 25, 30
        HELPHINT_LEVEL_30 = 12,
        HELPHINT_FIRST_KILL = 13,
        HELPHINT_FIRST_FAINT = 14,
        HELPHINT_TALK_TRAINER = 15,
        HELPHINT_LEARN_FIRST_SKILL = 16,
        HELPHINT_TALK_MERCHANT = 17,
        HELPHINT_LEARN_SECOND_SKILL = 18,
        HELPHINT_LEARN_QZB = 19,
        HELPHINT_SELECT_MONSTER = 20,
        HELPHINT_QUEST_ITEM = 21,
        HELPHINT_ENTER_WORLD = 22,
        HELPHINT_QUEST_EQUIP = 23,
        HELPHINT_AVATAR_KILLED = 24,
        HELPHINT_DURABILITY_DOWN = 25,
        HELPHINT_QUIBO_STONE = 26,
        HELPHINT_OPEN_BAG = 27,
        HELPHINT_OPEN_GAUGEL = 28,
        HELPHINT_ENTER_VUR = 29,
        HELPHINT_NONE = 255,
    };

    ~CHelpHintConditionCheck() override;

    // Groups the help topics by their condition and starts listening.
    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    // False (to be tried again) while the tutorial runs; true once done,
    // and for a condition no topic names.
    bool RegHelpHint(const unsigned char& condition);

    bool IsHelpHint_Level(RWS::CMsg& msg, std::uint8_t condition);
    bool IsHelpHint_Learn_Skill(RWS::CMsg& msg, std::uint8_t condition);
    bool IsHelpHint_First_Battle_Finish(RWS::CMsg& msg);
    bool IsHelpHint_First_Into_Vur(RWS::CMsg& msg);
    bool IsHelpHint_First_TSItemGetEquip(RWS::CMsg& msg);
    bool IsHelpHint_First_TSItemGetQuiboStone(RWS::CMsg& msg);
    bool IsHelpHint_First_AvatarKillMob(RWS::CMsg& msg);

    std::uint32_t GetFlags() const { return m_uiFlags; }
    bool IsListening(const RWS::CEventId& id) const;

private:
    bool Met(std::uint8_t condition) const { return (m_uiFlags >> (condition % 32)) & 1u; }
    // A condition met before, or met by this message.
    bool Check(std::uint8_t condition, bool reached);
    bool CheckTarget(RWS::CMsg& msg, std::uint8_t condition);
    void Listen(RWS::CEventId& id);
    void StopListening(RWS::CEventId& id);

    std::uint32_t m_uiFlags = 0;
    bool m_bChanged = false;
    std::map<std::uint8_t, std::vector<std::uint32_t>> m_mapTopics;
    std::set<const RWS::CEventId*> m_setLinked;
};
