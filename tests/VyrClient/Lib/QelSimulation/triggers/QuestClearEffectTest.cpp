// The avatar's greeting when the server accepts a quest's hand-in: the clear
// effect of the quest's grade type, from the quest the avatar has in
// progress, and the happy animation. Real trigger system, avatar and
// restored progress records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSQuestProgressRecord.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/triggers/TriggerWorld.h"
#include "tools/trigger/TSScriptWriter.h"

namespace questcleareffect_test {

// The base animation key the proxy must hold after every acceptance.
constexpr unsigned int kSocialHappy = 1503;

// Registered at its container 1 with the grade type given, then waiting at an NPC.
std::string GradedQuest(unsigned short tid, int gradeType)
{
    // The start leads to container 1, which registers the quest with its grade type and goes on to
    // container 2. That one waits for a click on NPC 1 and then leads to the end, 254. Each Close
    // ends the innermost open element, so the last two close the group and the trigger.
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid).Prop("title", 70000 + tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2);
    w.Open("CVyrTSActRegQInfo")
        .Prop("taid", 1)
        .Prop("title", 70000 + tid)
        .Prop("goal", 80000 + tid)
        .Prop("grade", 1)
        .Prop("gtype", gradeType)
        .Close();
    w.Close();
    w.Open("CVyrTSContGCond").Prop("cid", 2).Prop("yeslnk", 254);
    w.Open("CVyrTSClickNPC").Prop("npcidx", 1).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 1).Close();
    w.Close().Close();
    return w.Text();
}

// The server's progress record of a quest waiting at its container 2, registered at 1.
sPROGRESS_QUEST_INFO Waiting(unsigned short tid)
{
    // Filled with 0xFF first, so whatever is not set below reads as 0xFF and not as a valid 0.
    sPROGRESS_QUEST_INFO info;
    std::memset(&info, 0xFF, sizeof info);
    info.byVer = 0;
    info.tId = tid;
    auto& v0 = info.uData.sQInfoV0;
    v0.wQState = 0;
    // These numbers must agree with the script of GradedQuest: the quest stands at container 2,
    // came from 1, and was registered by action 1 of container 1, which holds the grade type.
    v0.tcQuestInfo = 2;
    v0.tcPreQuestInfo = 1;
    std::memset(v0.sQJV, 0, sizeof v0.sQJV);
    v0.tcRegQInfo = 1;
    v0.taRegQInfo = 1;
    return info;
}

// A trigger that starts and ends, for the archives that need one.
std::string Plain(int tid)
{
    // Both links of the start lead to 254, so it ends whichever one is taken.
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

struct Quest {
    unsigned short tid;
    int gradeType;
};
// Grade types 2 and 4 have a clear effect, while 0 and 5 have none. The scripts and the progress
// records are both made from this table, so they always name the same quests.
constexpr Quest kQuests[] = {{2100, 2}, {2101, 0}, {2102, 4}, {2103, 5}};

class QuestClearEffect : public sltest::TriggerWorld
{
protected:
    ENTRIES Quests() override
    {
        ENTRIES quests;
        for (const Quest& q : kQuests)
            quests.emplace_back(std::to_string(q.tid) + ".t", GradedQuest(q.tid, q.gradeType));
        return quests;
    }
    ENTRIES PlayerTriggers() override { return {{"50.t", Plain(50)}}; }
    ENTRIES ObjectTriggers() override { return {{"90.t", Plain(90)}}; }
    // The records must be in the avatar info before the avatar is made, since its quest agency is
    // expected to hold these quests from the start. The count has to equal the number of rows
    // filled.
    void BeforeAvatar() override
    {
        _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
        info->byQuestProgressCount = static_cast<std::uint8_t>(std::size(kQuests));
        for (std::size_t i = 0; i < std::size(kQuests); ++i) {
            const sPROGRESS_QUEST_INFO record = Waiting(kQuests[i].tid);
            const auto bytes = VyrTS_QuestProgressBytes(record);
            std::copy(bytes.begin(), bytes.end(), info->abyQuestProgress[i]);
        }
    }

    // Made first, so the avatar's proxy makes its effects in it.
    std::unique_ptr<proxytest::RecordingScene> scene = std::make_unique<proxytest::RecordingScene>();
};

TEST_F(QuestClearEffect, TheGradeTypeOfTheQuestInProgressPicksTheClearEffectAndTheAvatarIsHappy)
{
    CVyrTSCQAgency* quests = avatar->GetQuestAgency();
    ASSERT_NE(quests, nullptr);
    // Gives null if the avatar's proxy is of another type, which the next check catches.
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy());
    ASSERT_NE(proxy, nullptr);
    avatar->EnableVisible(0); // the clear effect shows even so
    const char* kEffects[] = {"GME_Quest_Clear_Effect_01", "GME_Quest_Clear_Effect_02", "GME_Quest_Clear_Effect_03",
                              "GME_Quest_Clear_Effect_04"};
    // Lists every clear effect made, a name once for each time it was made. Comparing this one
    // string therefore checks both which effect appeared and that it appeared once, and an empty
    // string means none did.
    auto effects = [&] {
        std::string made;
        for (const char* name : kEffects)
            for (int n = scene->Count(PLENTITY_EFFECT, name); n > 0; --n)
                made += std::string(made.empty() ? "" : " ") + name;
        return made;
    };
    struct Case {
        unsigned short tid;
        const char* effect; // "" for none
    };
    // The effect's number follows the grade type: quest 2100 has type 2 and gets effect 02, quest
    // 2102 has type 4 and gets 04.
    const Case cases[] = {{2100, "GME_Quest_Clear_Effect_02"},
                          {2101, ""},
                          {2102, "GME_Quest_Clear_Effect_04"},
                          {2103, ""},
                          {2999, ""}}; // no such quest in progress
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        // Quest 2999 has neither a script nor a record, so there is nothing to find for it.
        if (c.tid != 2999) {
            const CVyrTSCQCtrl* quest = quests->FindQuest(c.tid);
            ASSERT_NE(quest, nullptr) << "restored in progress";
        }
        // Forgets the effects of the case before, so that only this one's are counted.
        scene->made.clear();
        // Moves the proxy off the happy animation the previous case left, or the check at the end
        // would pass without a new one being set.
        proxy->SetBaseAnimation(2, 1, 0.0f);
        sTS_KEY key;
        key.byKind = 0;
        key.tID = c.tid;
        // The container at which the progress record has the quest waiting.
        key.tcID = 2;
        // The title is built as in the script, 72100 for quest 2100.
        CQelSLEventGenerator::QuestAcceptReward_Nfy(key, 70000u + c.tid, 1);
        EXPECT_EQ(effects(), c.effect);
        // Expected in every case, also where no effect is made and for the quest that is not in
        // progress.
        EXPECT_EQ(proxy->GetBaseAnimationKey(), kSocialHappy);
    }
}

} // namespace questcleareffect_test
