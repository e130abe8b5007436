/*
 * Builds the demo's quest and trigger scripts as text and packs them into three enciphered
 * archives under "ts", beside a separate Lua timeline that runs one of the quests. Each script is
 * a trigger holding one group of numbered containers: control enters at cid 0, follows the link
 * properties and finishes at cid 254. Elements nest by call order, so each Open is matched by a
 * Close before Text is taken. The same ids recur in scripts, archive entry names, the timeline and
 * the progress record, so a change in one place has to be carried to the others.
 */
#include "tools/demo/TriggersDemo.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "VyrShared/VyrTrigger/VyrTSMain.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSCatalogueWriter.h"
#include "tools/trigger/TSScriptWriter.h"

namespace vyr_demo {

namespace {
namespace fs = std::filesystem;
using vyr_trigger::CTSArchiveWriter;
using vyr_trigger::CTSCatalogueWriter;

// Takes the entries by value because the catalogue's scripts are appended to them before packing.
// Entries are named by script id, and each caller passes a different firstId to the catalogue.
bool EscribirArchivo(const fs::path& path, unsigned short firstId, CTSArchiveWriter::ENTRIES entries)
{
    // The catalogue is there for the loading to read every kind; its events stay out, as a trigger
    // of the catalogue that a road's crafting or mail started would only fail for want of a next step.
    for (const auto& script : CTSCatalogueWriter::DefaultScripts(firstId))
        if (!script.event)
            entries.emplace_back(std::to_string(script.tid) + ".t", script.text);
    // The whole zip is enciphered, not its single entries, with the key taken from CVyrTSMain so
    // that no second copy of it has to be kept in step here.
    const std::string encrypted =
        CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(entries), CVyrTSMain::GetArchiveKey());
    // An empty result counts as a failure and skips the write, so a file already at that path
    // stays as it was.
    return !encrypted.empty() && CTSArchiveWriter::WriteFile(path.string(), encrypted);
}
} // namespace

// The path is 0, 1, 2, 3, 254. Text ids are a base plus the quest id: tid 12 gives title 70012,
// goal 80012, content 50012 and conversation 90012. Ids have to stay below 10000, or a title
// (70000 + 10000) lands among the goals.
std::string ScriptQuestTimed(unsigned short tid)
{
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid).Prop("title", 70000 + tid).Prop("sm", 1);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2);
    // The rwd value 4 is the cid of the reward container further down, so the two are renumbered
    // together.
    w.Open("CVyrTSActRegQInfo")
        .Prop("taid", 1)
        .Prop("title", 70000 + tid)
        .Prop("goal", 80000 + tid)
        .Prop("cont", 50000 + tid)
        .Prop("rwd", 4)
        .Prop("stype", 1 << 2)
        .Close();
    // Container 1 and taid 2 are the pair LogQuestTimed puts in its first timer slot; moving or
    // renumbering this action means changing that record too.
    w.Open("CVyrTSActETimerS").Prop("taid", 2).Prop("sort", 0).Prop("time", 600000).Prop("tgid", 255).Close();
    // Only the first slot has a target to count; the other two hold an all-ones index and a zero
    // count.
    w.Open("CVyrTSActSToCEvt")
        .Prop("taid", kActionGoal)
        .Prop("etype", 0)
        .Prop("eitype", 0)
        .Prop("idx0", kPartyMonsterDemo)
        .Prop("cnt0", kMonstersQuestTimed)
        .Prop("idx1", 0xFFFFFFFFu)
        .Prop("cnt1", 0)
        .Prop("idx2", 0xFFFFFFFFu)
        .Prop("cnt2", 0)
        .Close();
    w.Close();
    // It waits at its NPC, who says its message in the NPC menu before it ends.
    w.Open("CVyrTSContGCond").Prop("cid", 2).Prop("yeslnk", 3);
    // The conversation in container 3 uses the same NPC id, so the one clicked is the one who
    // speaks.
    w.Open("CVyrTSClickNPC").Prop("npcidx", kNpcQuestTimed).Close();
    w.Close();
    w.Open("CVyrTSContGAct").Prop("cid", 3).Prop("nextlnk", 254);
    w.Open("CVyrTSActNPCConv")
        .Prop("taid", 3)
        .Prop("idx", kNpcQuestTimed)
        .Prop("ctype", 0)
        .Prop("conv", 90000 + tid)
        .Close();
    w.Close();
    // The reward the quest's windows show; no step leads to it, the server gives it.
    w.Open("CVyrTSContReward")
        .Prop("cid", 4)
        .Prop("nextlnk", 254)
        .Prop("canclnk", 254)
        .Prop("rwdtype", 0)
        .Prop("desc", 50000 + tid)
        .Prop("usetbl", 0)
        .Prop("dtype0", 2)
        .Prop("didx0", 0)
        .Prop("dval0", kExperienceQuestTimed)
        .Prop("rwdexp", kExperienceQuestTimed)
        .Prop("rwdkelto", kKoldaQuestTimed)
        .Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    // Ends the group, then the trigger.
    w.Close().Close();
    return w.Text();
}

// A region condition around x 0, z 0 with r 20 guards the start; container 1 then registers the
// quest and container 2 leads to the end.
std::string ScriptFirstSteps()
{
    const unsigned short tid = kQuestFirstSteps;
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid).Prop("title", 70000 + tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254);
    w.Open("CVyrTSColRgn")
        .Prop("widx", 1)
        .Prop("cct", 1)
        .Prop("crt", 0)
        .Prop("x", 0)
        .Prop("z", 0)
        .Prop("r", 20)
        .Close();
    w.Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2);
    w.Open("CVyrTSActRegQInfo").Prop("taid", 1).Prop("title", 70000 + tid).Prop("goal", 80000 + tid).Prop("stype", 1);
    // The first Close ends the quest info opened above, the second its container.
    w.Close().Close();
    w.Open("CVyrTSContGCond").Prop("cid", 2).Prop("yeslnk", 254).Prop("rm", 1);
    // The bounds span the full range of a byte, so no byte-sized level falls outside them.
    w.Open("CVyrTSCheckLvl").Prop("minlvl", 0).Prop("maxlvl", 255).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 1).Close();
    w.Close().Close();
    return w.Text();
}

// Started by a server event. Container 1 links straight to the end with no condition between, and
// kTextDoor serves both as title and as the line spoken.
std::string ScriptTriggerDoor()
{
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kTriggerDoor).Prop("title", kTextDoor);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254);
    w.Open("CVyrTSRcvSvrEvt").Prop("id", kEventDoor).Close();
    w.Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 254);
    w.Open("CVyrTSActPCConv").Prop("taid", 1).Prop("tblidx", kTextDoor).Close();
    w.Open("CVyrTSActInQJV").Prop("taid", 2).Prop("qjvid", 0).Prop("val", 1).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// Accepting the proposal leads through 2 and 3 to the end; cancelling jumps from 1 to 254, so a
// declined errand never reaches the registration in container 2.
std::string ScriptErrand()
{
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kQuestErrand).Prop("title", kTitleErrand);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254);
    w.Open("CVyrTSRcvSvrEvt").Prop("id", kEventErrand).Close();
    w.Close();
    w.Open("CVyrTSContProposal")
        .Prop("cid", 1)
        .Prop("ds", 0)
        .Prop("title", kTitleErrand)
        .Prop("goal", kGoalErrand)
        .Prop("grade", 1)
        .Prop("gtype", -1)
        .Prop("sort", kCategoryErrand)
        .Prop("cont", kTextErrand)
        .Prop("rwd", 3)
        .Prop("oklnk", 2)
        .Prop("cancellnk", 254)
        .Close();
    w.Open("CVyrTSContGAct").Prop("cid", 2).Prop("nextlnk", 3);
    w.Open("CVyrTSActRegQInfo")
        .Prop("taid", 1)
        .Prop("title", kTitleErrand)
        .Prop("area", kCategoryErrand)
        .Prop("goal", kGoalErrand)
        .Prop("stype", 1);
    w.Close().Close();
    // The amounts are stated twice and have to agree: 150 in dval0 and rwdexp, 200 in sval0 and
    // rwdkelto.
    w.Open("CVyrTSContReward")
        .Prop("cid", 3)
        .Prop("nextlnk", 254)
        .Prop("canclnk", 254)
        .Prop("rwdtype", 0)
        .Prop("desc", kTextErrand)
        .Prop("usetbl", 0)
        .Prop("dtype0", 2)
        .Prop("didx0", 0)
        .Prop("dval0", 150)
        .Prop("stype0", 4)
        .Prop("sidx0", 0)
        .Prop("sval0", 200)
        .Prop("stype1", 7)
        .Prop("sidx1", 0)
        .Prop("sval1", 1)
        .Prop("rwdexp", 150)
        .Prop("rwdkelto", 200)
        .Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 1).Close();
    w.Close().Close();
    return w.Text();
}

// Container 2 waits for a click on the NPC that the timed quest also uses.
std::string TutorialQuestScript()
{
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kTutorialQuest).Prop("title", kTutorialQuestTitle);
    w.Open("CQelTSGroup").Prop("gid", 0);
    // No event starts it: the timeline's order runs its start without one.
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2);
    w.Open("CVyrTSActRegQInfo")
        .Prop("taid", 1)
        .Prop("title", kTutorialQuestTitle)
        .Prop("goal", kTutorialQuestGoal)
        .Prop("stype", 1);
    w.Close().Close();
    w.Open("CVyrTSContGCond").Prop("cid", 2).Prop("yeslnk", 254).Prop("rm", 1);
    w.Open("CVyrTSClickNPC").Prop("npcidx", kNpcQuestTimed).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 1).Close();
    w.Close().Close();
    return w.Text();
}

// The quest id goes into both the order that runs the quest and the condition after it; the praise
// comes last, behind that condition.
std::string TutorialTimeline()
{
    const std::string quest = std::to_string(kTutorialQuest);
    return "-- The demo's tutorial: the camp's first lesson is a quest.\n"
           "TLSyncGroup(0)\n"
           "TLEnableSkip(1)\n"
           "TLExcuteQuest(" +
           quest +
           ")\n"
           "TLSyncGroup(0)\n"
           "TLCondition(21, " +
           quest + ")\n" + "TLSyncGroup(0)\n" + "TLBroadMsg(" + std::to_string(kNpcQuestTimed) + ", " +
           std::to_string(kTutorialPraise) + ", 4)\n";
}

bool WriteTutorialTimeline(const std::string& folder)
{
    const fs::path script = fs::path(folder) / "script";
    std::error_code error;
    fs::create_directories(script, error);
    // A folder that could not be created is not reported above; it shows here, as the stream fails
    // to open and the result is false.
    return static_cast<bool>(std::ofstream(script / "tl.lua", std::ios::binary) << TutorialTimeline());
}

// A progress record for the timed quest standing at container 2, having come from 1. The version 0
// layout is filled whatever version is passed.
sPROGRESS_QUEST_INFO LogQuestTimed(std::uint32_t leftMs, std::uint8_t version, unsigned short tid)
{
    // The fill with 0xFF has to come first: fields not set afterwards, such as the other timer
    // slots, keep all ones, while the sQJV array is zeroed as a whole.
    sPROGRESS_QUEST_INFO info;
    std::memset(&info, 0xFF, sizeof info);
    info.byVer = version;
    info.tId = tid;
    auto& v0 = info.uData.sQInfoV0;
    v0.wQState = 0;
    v0.tcQuestInfo = 2;
    v0.tcPreQuestInfo = 1;
    v0.sETSlot[0] = {1, 2, leftMs};
    std::memset(v0.sQJV, 0, sizeof v0.sQJV);
    v0.tcRegQInfo = 1;
    v0.taRegQInfo = 1;
    return info;
}

// No event-mapper archive: the client parses every script when it loads.
bool WriteTriggersDemo(const std::string& dataFolder)
{
    // This overload throws when the folder cannot be created, so that case does not come back as
    // false.
    const fs::path ts = fs::path(dataFolder) / "ts";
    fs::create_directories(ts);
    const CTSArchiveWriter::ENTRIES quests{
        {std::to_string(kQuestTimed) + ".t", ScriptQuestTimed(kQuestTimed)},
        {std::to_string(kQuestFirstSteps) + ".t", ScriptFirstSteps()},
        {std::to_string(kQuestErrand) + ".t", ScriptErrand()},
        {std::to_string(kTutorialQuest) + ".t", TutorialQuestScript()}};
    const CTSArchiveWriter::ENTRIES triggers{{std::to_string(kTriggerDoor) + ".t", ScriptTriggerDoor()}};
    // The first archive that fails stops the rest. The object archive has no script of its own and
    // holds just the catalogue's.
    return EscribirArchivo(ts / "quest.e", 1, quests) && EscribirArchivo(ts / "pctrigger.e", 1001, triggers) &&
           EscribirArchivo(ts / "objtrigger.e", 2001, {});
}

} // namespace vyr_demo
