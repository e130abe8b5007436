// The trigger catalogue: every type the game's scripts name is made by the
// entity factory, reads its properties and writes them back.
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"
#include "QelLib/Shared/QelTrigger/QelTSScrParser.h"
#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSToCEvt.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckTolvarState.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContSwitch.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickObject.h"
#include "VyrShared/VyrTrigger/events/VyrTSColRgn.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/QuestRewardSelectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tools/trigger/TSCatalogueWriter.h"

using vyrts_test::CRecordingLog;
using vyrts_test::CStdoutCapture;

namespace {

// Ties registration to scope, so each test works on its own filled factory. Entities declared
// after it are destroyed before the types are unregistered.
struct CFactory {
    CFactory() { factory.RegisterEntityType(); }
    ~CFactory() { factory.UnRegisterEntityType(); }

    // The caller owns the result. A null from CreateObj stays null through the cast, which is what
    // the ASSERT_NE checks on the result look for.
    std::unique_ptr<CQelTSEntity> Make(const std::string& type)
    {
        return std::unique_ptr<CQelTSEntity>(static_cast<CQelTSEntity*>(factory.CreateObj(type)));
    }

    CVyrTSEntityFactory factory;
};

using BAG = std::map<std::string, std::string>;

// The map holds a name once, so a property given twice in one script can't be expressed here; the
// parser has to be used for that.
CQelTSScrProperty ToBag(const BAG& values)
{
    CQelTSScrProperty bag;
    for (const auto& [name, value] : values)
        bag.SetValue(name, value);
    return bag;
}

// Writes into a fresh bag, so a name missing from the result is one the entity did not write.
// Being a sorted map, two results compare with == whatever order the entity wrote in.
BAG Written(CQelTSEntity& entity)
{
    CQelTSScrProperty bag;
    entity.TakeScriptDataForScript(bag);
    return bag.GetPropertyMap();
}

// The game's types with the id each answers.
const std::map<std::string, unsigned int>& GameTypes()
{
    // Built once, on the first call. The ids come from the position of a name in its array, so
    // inserting or reordering a name shifts the id expected of those after it.
    static const std::map<std::string, unsigned int> types = [] {
        std::map<std::string, unsigned int> t;
        const char* events[] = {"CVyrTSClickNPC",   "CVyrTSClickObject",  "CVyrTSColObject",   "CVyrTSItemUse",
                                "CVyrTSItemGet",    "CVyrTSItemEquip",    "CVyrTSScoutUse",    "CVyrTSRcvSvrEvt",
                                "CVyrTSSkillUse",   "CVyrTSColRgn",       "CVyrTSRB",          "CVyrTSClickMob",
                                "CVyrTSBindStone",  "CVyrTSSearchQuest",  "CVyrTSItemUpgrade", "CVyrTSTeleport",
                                "CVyrTSTolvar",     "CVyrTSSlotMachine",  "CVyrTSQuiboMix",    "CVyrTSPrivateShop",
                                "CVyrTSFreeBattle", "CVyrTSItemIdentity", "CVyrTSUseMail",     "CVyrTSParty"};
        // Events count from 1: CVyrTSClickNPC is 1 and CVyrTSParty, the last of the 24, is 24.
        for (unsigned int i = 0; i < 24; ++i)
            t[events[i]] = i + 1;
        // Set by hand because the ids jump here: 25 and 26 have no entry in this list.
        t["CVyrTSClickSideIcon"] = 27, t["CVyrTSDialogOpen"] = 28, t["CVyrTSQuest"] = 29, t["CVyrTSLevelCheck"] = 30;
        const char* conditions[] = {"Lvl",        "PCCls",       "PCRace",       "QItem",      "ClrQst",
                                    "SToCEvt",    "Item",        "WItem",        "QJV",        "ObjItem",
                                    "InNPC",      "ObjState",    "InWorld",      "OPObject",   "HasCoupon",
                                    "NPCDead",    "DistWithNPC", "SToCDelivery", "AttachObj",  "ProgQuest",
                                    "Reputation", "TolvarState", "CustomEvent",  "AvatarDead", "OutRGN"};
        // Conditions start at 0x10000001. CVyrTSCheckOutRGN, at index 24, gets 0x10000019.
        for (unsigned int i = 0; i < 25; ++i)
            t[std::string("CVyrTSCheck") + conditions[i]] = 0x10000001 + i;
        const char* actions[] = {"Item",         "SToCEvt",   "QItem",        "NPCConv",         "RegQInfo",
                                 "Dir",          "OPCam",     "TWaitTS",      "InQJV",           "TSState",
                                 "ETimerS",      "ETimerE",   "Portal",       "ObjState",        "ConcCheck",
                                 "ObjConv",      "Hint",      "SendSvrEvt",   "VURStage",        "OpenWindow",
                                 "VURTimeBonus", "Telecast",  "DirIndicator", "OPObject",        "Drop",
                                 "RmvCoupon",    "Escort",    "VURInfoShow",  "WorldPlayScript", "SWProbSF",
                                 "PCConv",       "CustomEvt", "TelTrevik",    "TelMinorMatch",   "PIDgn",
                                 "ZQH",          "DoSkill",   "TObjFriendly", "BroadMsg",        "MiniNarration",
                                 "RegCTiming",   "ExcCGroup", "SkipCont",     "ObjWPS",          "Dojo",
                                 "OutMsg",       "WPSFD",     "Mail",         "AvatarDead",      "SkyDgn"};
        // Actions start at 0x20000001. CVyrTSActHint, at index 16, gets 0x20000011, and
        // CVyrTSActSkyDgn, at index 49, gets 0x20000032.
        for (unsigned int i = 0; i < 50; ++i)
            t[std::string("CVyrTSAct") + actions[i]] = 0x20000001 + i;
        const char* containers[] = {"GCond",  "Start",     "GAct",     "Reward", "End",
                                    "UsrSel", "Narration", "Proposal", "Switch", "UnifiedNarration"};
        // Containers start at 0x30000001, so CVyrTSContUnifiedNarration, at index 9, gets
        // 0x3000000A.
        for (unsigned int i = 0; i < 10; ++i)
            t[std::string("CVyrTSCont") + containers[i]] = 0x30000001 + i;
        return t;
    }();
    return types;
}

// The top four bits of an id hold its kind: 0x20000011 >> 28 is 2, an action. Event ids are small
// numbers, so they shift down to 0.
const char* KindBase(unsigned int id)
{
    switch (id >> 28) {
    case 0: return "CQelTSEvent";
    case 1: return "CQelTSCond";
    case 2: return "CQelTSAction";
    default: return "CQelTSCont";
    }
}

} // namespace

TEST(TSCatalogue, RegistryHoldsEveryTypeUnderItsCaseSensitiveName)
{
    CFactory f;
    // 28 events, 25 conditions, 50 actions and 10 containers make 113. The factory holds six more
    // types than this list, so a newly registered type changes one count or both.
    EXPECT_EQ(GameTypes().size(), 113u);
    EXPECT_EQ(f.factory.GetTypes().size(), 119u);
    for (const auto& [name, id] : GameTypes()) {
        auto entity = f.Make(name);
        // Fatal on purpose: the checks below dereference the entity.
        ASSERT_NE(entity, nullptr) << name;
        EXPECT_EQ(entity->GetEntityType(), id) << name;
        EXPECT_STREQ(entity->GetClassName(), name.c_str());
        EXPECT_TRUE(entity->IsDerivedClass(KindBase(id))) << name;
    }
    EXPECT_NE(f.factory.GetFactoryType("CVyrTSActHint"), nullptr);
    // The factory looks a type up by its exact case, whereas IsDerivedClass, a few lines down,
    // accepts the base's name in lower case.
    EXPECT_EQ(f.factory.GetFactoryType("cvyrtsacthint"), nullptr);
    // Containers form a deeper tree than the other kinds tested here: Reward and End build on GAct
    // and Start builds on GCond, while Reward and GCond stay separate branches.
    auto reward = f.Make("CVyrTSContReward");
    EXPECT_TRUE(reward->IsDerivedClass("CVyrTSContGAct"));
    EXPECT_TRUE(reward->IsDerivedClass("cqeltscont"));
    EXPECT_FALSE(reward->IsDerivedClass("CVyrTSContGCond"));
    EXPECT_TRUE(f.Make("CVyrTSContStart")->IsDerivedClass("CVyrTSContGCond"));
    EXPECT_TRUE(f.Make("CVyrTSContEnd")->IsDerivedClass("CVyrTSContGAct"));
    // Every container takes the base's names, every action its id.
    EXPECT_NE(f.factory.GetFactoryType("CVyrTSContNarration")->GetProperty("prelnk"), nullptr);
    EXPECT_NE(f.factory.GetFactoryType("CVyrTSActTelTrevik")->GetProperty("taid"), nullptr);
    // The action's own id is the one property this type has, so the count also shows that nothing
    // else is inherited.
    EXPECT_EQ(f.factory.GetFactoryType("CVyrTSActTelTrevik")->GetPropertyMap().size(), 1u);
    // End accepts the link names of its base in a script even though it leaves them out when
    // written, as the edge cases of CVyrTSContEnd show. A property being known and being written
    // are two separate things.
    EXPECT_NE(f.factory.GetFactoryType("CVyrTSContEnd")->GetProperty("nextlnk"), nullptr);
    EXPECT_EQ(f.factory.GetFactoryType("CVyrTSContProposal")->GetProperty("lilnk"), nullptr);
    // The numbered slots are registered name by name, so these totals move as soon as a slot or a
    // field of a slot is added or dropped.
    EXPECT_EQ(f.factory.GetFactoryType("CVyrTSActSToCEvt")->GetPropertyMap().size(), 36u);
    EXPECT_EQ(f.factory.GetFactoryType("CVyrTSActRegQInfo")->GetPropertyMap().size(), 41u);
    EXPECT_EQ(f.factory.GetFactoryType("CVyrTSCheckOutRGN")->GetProperty("fx")->eType, 3);
    EXPECT_EQ(f.factory.GetFactoryType("CVyrTSActDir")->GetProperty("rng")->eType, 1);
}

// Take(defaults) -> Apply -> Take gives the same bag, every written name is
// one the parser accepts, and the script text of it parses back to it.
TEST(TSCatalogue, EveryTypeWritesWhatItReadsBack)
{
    CFactory f;
    for (const auto& [name, id] : GameTypes()) {
        auto first = f.Make(name);
        // Nothing has been applied yet, so these are the values the constructor leaves, in script
        // form.
        const BAG defaults = Written(*first);
        const CQelTSScrFactoryType* type = f.factory.GetFactoryType(name);
        // Builds the text form the parser reads, for example a type name, an opening brace, then a
        // line such as sort = "0"; for each default, and a closing brace.
        std::string script = name + " {\n";
        for (const auto& [property, value] : defaults) {
            EXPECT_NE(type->GetProperty(property), nullptr) << name << " writes " << property;
            // An empty quoted value would end the script there.
            script += "  " + property + (value.empty() ? " = ;\n" : " = \"" + value + "\";\n");
        }
        script += "}\n";
        auto second = f.Make(name);
        // A second, untouched entity takes the bag. Reusing the first would prove nothing, since
        // it already holds these values.
        second->ApplyScriptDataForScript(ToBag(defaults));
        EXPECT_EQ(Written(*second), defaults) << name;

        CQelTSScrParser parser(&f.factory);
        std::vector<CQelTSScrObject*> built;
        CStdoutCapture capture;
        // Parses against the same factory that made the entities, so the text goes through the
        // same type and property tables. The captured output is part of the failure message,
        // because the parser's complaint is otherwise hidden by the capture.
        ASSERT_TRUE(parser.Parsing("catalogue.t", script.data(), static_cast<int>(script.size()), built))
            << script << capture.Text();
        // The message above is evaluated only when the assertion fails, so on the passing path
        // this is the call that takes the captured text.
        capture.Text();
        ASSERT_EQ(built.size(), 1u);
        // The parser hands back raw pointers through the vector. Taking ownership here frees the
        // object at the end of each round.
        std::unique_ptr<CQelTSEntity> parsed(static_cast<CQelTSEntity*>(built[0]));
        EXPECT_EQ(Written(*parsed), defaults) << script;
    }
}

namespace {
// One row of a table-driven check: apply the given bag to a new entity, write it out, and compare.
// Names that appear in neither expected nor absent are not checked, so a row can stay limited to
// the values it is about.
struct sCASE {
    const char* type;
    BAG given;
    // Expected written values; an empty text with `absent` listed below means not written.
    BAG expected;
    // Names that must not be written at all. That differs from an empty text in expected, which
    // must be written and be empty, as fname of CVyrTSActOPCam is.
    std::vector<std::string> absent;
};

// Each case gets a new entity, so no value carries over from one row to the next. A fatal
// assertion returns from this function and ends the rows that follow, while an EXPECT failure lets
// them run.
void RunCases(const std::vector<sCASE>& cases)
{
    CFactory f;
    for (const sCASE& c : cases) {
        auto entity = f.Make(c.type);
        ASSERT_NE(entity, nullptr) << c.type;
        // Applying incomplete or malformed bags can print messages. They are caught here, since
        // the rows look only at the written result.
        CStdoutCapture capture;
        entity->ApplyScriptDataForScript(ToBag(c.given));
        const BAG written = Written(*entity);
        capture.Text();
        // Many rows share a type, so the label adds the given bag to tell which row failed, for
        // example "CVyrTSActETimerS taid=256".
        std::string label = c.type;
        for (const auto& [name, value] : c.given)
            label += " " + name + "=" + value;
        for (const auto& [name, value] : c.expected) {
            const auto it = written.find(name);
            // Has to be fatal, because the next line reads through the iterator.
            ASSERT_NE(it, written.end()) << label << ": " << name << " not written";
            EXPECT_EQ(it->second, value) << label << ": " << name;
        }
        for (const std::string& name : c.absent)
            EXPECT_EQ(written.count(name), 0u) << label << ": " << name << " written";
    }
}
} // namespace

// Numbers wider than their field keep the low bits: 256 becomes 0, 300 becomes 44 and -1 becomes
// 255 in one byte, and 70000 becomes 70000 - 65536 = 4464 in two. RegQInfo's stype is narrowed
// first and capped afterwards: 5 is cut to 4, but 256 is already 0 when the cap is applied.
// Defaults count as edge values too, so many rows give nothing and expect -1, 255 or 0.
TEST(TSCatalogue, ActionsReadAndWriteTheirEdgeValues)
{
    // An unset coordinate of CVyrTSActPortal is written as FLT_MAX. The text is made with the same
    // %f form as the expected output instead of being typed in, and one row feeds it back to show
    // that it reads as the same value.
    const std::string unset = [] {
        char text[64];
        std::snprintf(text, sizeof(text), "%f", static_cast<double>(FLT_MAX));
        return std::string(text);
    }();
    // One value often decides which others are written. A dtype of 2 brings x, y and z, 1 brings
    // tblidx, and 7 brings neither. In RegCTiming, flags 8 is bit 3 and brings the 3_ names, while
    // 992 is bits 5 to 9 and brings none of the numbered names listed. A slot counts by its index:
    // stype2 without iidx2 is dropped, and so is m2fx without m2widx. In ObjState an explicit
    // osh_sh wins over what osh would set. In SToCEvt, eitype, ectype and esctype each pick their
    // own group of slots.
    RunCases({
        {"CVyrTSActETimerS", {{"taid", "2"}}, {{"taid", "2"}, {"sort", "0"}, {"time", "-1"}, {"tgid", "255"}}, {}},
        {"CVyrTSActETimerS", {{"taid", "256"}}, {{"taid", "0"}}, {}},
        {"CVyrTSActETimerS", {{"taid", "-1"}}, {{"taid", "255"}}, {}},
        {"CVyrTSActHint", {}, {{"taid", "255"}, {"type", "0"}, {"idx", "-1"}}, {}},
        {"CVyrTSActDir", {{"taid", "1"}}, {{"rng", "10.000000"}, {"type", "255"}}, {}},
        {"CVyrTSActDirIndicator",
         {{"taid", "1"}},
         {{"self", "0"}, {"stype", "1"}, {"dtype", "255"}},
         {"tblidx", "x", "y", "z"}},
        {"CVyrTSActDirIndicator",
         {{"dtype", "2"}, {"x", "1.5"}},
         {{"x", "1.500000"}, {"y", "0.000000"}, {"z", "0.000000"}},
         {"tblidx"}},
        {"CVyrTSActDirIndicator", {{"dtype", "1"}}, {{"tblidx", "-1"}}, {"x"}},
        {"CVyrTSActDirIndicator", {{"dtype", "7"}, {"tblidx", "4"}, {"x", "1"}}, {{"dtype", "7"}}, {"tblidx", "x"}},
        {"CVyrTSActAvatarDead", {{"taid", "4"}, {"start", "1"}}, {{"taid", "4"}, {"start", "1"}}, {}},
        {"CVyrTSActConcCheck", {{"etsid", "70000"}}, {{"etsid", "4464"}, {"ccnt", "2"}}, {}},
        {"CVyrTSActExcCGroup", {}, {{"rtype", "1"}, {"gid", "255"}}, {}},
        {"CVyrTSActBroadMsg", {}, {{"et", "2"}, {"oidx", "-1"}, {"dt", "-1"}}, {}},
        {"CVyrTSActOpenWindow", {}, {{"show", "1"}, {"wtype", "1"}, {"tblidx", "-1"}}, {}},
        {"CVyrTSActOpenWindow", {{"show", "0"}, {"wtype", "4"}}, {{"show", "0"}, {"wtype", "4"}}, {}},
        {"CVyrTSActTelecast", {{"msgtype", "300"}}, {{"msgtype", "44"}}, {}},
        {"CVyrTSActOPCam", {}, {{"fname", ""}}, {}},
        {"CVyrTSActOutMsg", {{"taid", "7"}}, {{"taid", "7"}, {"idx", "-1"}}, {}},
        {"CVyrTSActTWaitTS", {}, {{"time", "-1"}}, {}},
        {"CVyrTSActSkipCont", {{"stid", "70000"}}, {{"stid", "4464"}, {"stcid", "255"}}, {}},
        {"CVyrTSActSendSvrEvt", {{"stradius", "2.5"}}, {{"stradius", "2.500000"}, {"ttype", "255"}}, {}},
        {"CVyrTSActRegCTiming", {}, {{"rtype", "0"}}, {"flags", "etype", "ntidx"}},
        {"CVyrTSActRegCTiming",
         {{"rtype", "1"},
          {"flags", "8"},
          {"3_widx", "2"},
          {"3_minx", "1"},
          {"3_minz", "2"},
          {"3_maxx", "3"},
          {"3_maxz", "4"},
          {"ntidx", "9"}},
         {{"flags", "8"},
          {"3_widx", "2"},
          {"3_minx", "1.000000"},
          {"3_maxz", "4.000000"},
          {"etype", "0"},
          {"ntidx", "9"}},
         {"0_midx", "1_nidx", "2_widx", "2_oidx", "4_qidx"}},
        {"CVyrTSActRegCTiming",
         {{"rtype", "1"}, {"flags", "992"}, {"etype", "1"}},
         {{"flags", "992"}, {"etype", "1"}},
         {"0_midx", "3_widx", "4_qidx", "ntidx"}},
        {"CVyrTSActPortal",
         {{"widx", "3"}, {"px", "1"}},
         {{"type", "255"}, {"widx", "3"}, {"px", "1.000000"}, {"py", unset}, {"dz", unset}},
         {}},
        {"CVyrTSActPortal", {{"py", unset}}, {{"py", unset}}, {}},
        {"CVyrTSActVURStage", {{"stage", "256"}}, {{"stage", "0"}}, {}},
        {"CVyrTSActVURInfoShow", {}, {{"itype", "255"}}, {}},
        {"CVyrTSActSkyDgn", {{"idx", "12"}}, {{"idx", "12"}, {"type", "0"}}, {}},
        {"CVyrTSActItem",
         {{"iidx1", "5"}, {"stype2", "3"}},
         {{"iidx1", "5"}, {"stype1", "0"}, {"type", "0"}},
         {"stype0", "iidx0", "stype2", "iidx2"}},
        {"CVyrTSActQItem",
         {{"iidx0", "8"}, {"icnt0", "2"}},
         {{"iidx0", "8"}, {"icnt0", "2"}, {"iprob0", "1.000000"}},
         {"iidx1", "icnt1", "iprob1"}},
        {"CVyrTSActObjState", {{"osh", "-1"}}, {{"osh_sh", "255"}, {"osh_uc", "255"}, {"mstate", "255"}}, {"osh"}},
        {"CVyrTSActObjState", {{"osh", "0"}}, {{"osh_sh", "0"}, {"osh_uc", "255"}}, {}},
        {"CVyrTSActObjState", {{"osh", "1"}}, {{"osh_sh", "0"}, {"osh_uc", "255"}}, {}},
        {"CVyrTSActObjState", {{"osh", "255"}}, {{"osh_sh", "255"}}, {}},
        {"CVyrTSActObjState", {{"osh", "5"}, {"osh_uc", "3"}}, {{"osh_sh", "255"}, {"osh_uc", "3"}}, {}},
        {"CVyrTSActObjState", {{"osh", "0"}, {"osh_sh", "7"}}, {{"osh_sh", "7"}}, {}},
        {"CVyrTSActMail", {{"icnt", "300"}, {"taid", "3"}}, {{"icnt", "44"}, {"taid", "3"}, {"kolda", "-1"}}, {}},
        {"CVyrTSActWPSFD", {{"taid", "6"}, {"sid", "70000"}}, {{"taid", "6"}, {"sid", "4464"}}, {}},
        {"CVyrTSActWorldPlayScript", {}, {{"start", "1"}, {"uof", "0"}, {"sid", "-1"}}, {}},
        {"CVyrTSActTelTrevik", {{"taid", "3"}}, {{"taid", "3"}}, {}},
        {"CVyrTSActRegQInfo",
         {},
         {{"title", "-1"}, {"stype", "0"}, {"rwd", "255"}, {"m0pat", "-1"}, {"m4pat", "-1"}, {"scitem", "-1"}},
         {"m0widx", "m0fx", "m4ttip"}},
        {"CVyrTSActRegQInfo", {{"stype", "5"}, {"rwd", "300"}}, {{"stype", "4"}, {"rwd", "44"}}, {}},
        {"CVyrTSActRegQInfo", {{"stype", "256"}}, {{"stype", "0"}}, {}},
        {"CVyrTSActRegQInfo",
         {{"m1widx", "3"}, {"m1fx", "1.25"}, {"m1fz", "2"}, {"m1ttip", "9"}},
         {{"m1widx", "3"}, {"m1fx", "1.250000"}, {"m1fy", "0.000000"}, {"m1ttip", "9"}},
         {"m0widx"}},
        {"CVyrTSActRegQInfo", {{"m2fx", "1"}}, {}, {"m2widx", "m2fx"}},
        {"CVyrTSActSToCEvt", {}, {{"eitype", "-1"}, {"ectype", "-1"}, {"esctype", "0"}}, {"idx0", "cd0", "scd0"}},
        {"CVyrTSActSToCEvt", {{"eitype", "9"}}, {{"eitype", "9"}}, {"idx0", "cnt0", "qtidx", "otype0"}},
        {"CVyrTSActSToCEvt",
         {{"eitype", "0"}, {"idx0", "1"}, {"cnt0", "2"}, {"idx1", "3"}, {"cnt1", "4"}, {"idx2", "5"}, {"cnt2", "6"}},
         {{"idx0", "1"}, {"cnt0", "2"}, {"idx2", "5"}, {"cnt2", "6"}},
         {"nidx0"}},
        {"CVyrTSActSToCEvt",
         {{"eitype", "4"}, {"idx0", "1"}, {"nidx0", "2"}, {"rate0", "0.5"}, {"cnt0", "3"}},
         {{"rate0", "0.500000"}, {"nidx0", "2"}},
         {"idx1"}},
        {"CVyrTSActSToCEvt",
         {{"eitype", "5"}, {"qtidx", "7"}, {"idx0", "1"}, {"cnt0", "3"}},
         {{"qtidx", "7"}},
         {"idx1"}},
        {"CVyrTSActSToCEvt",
         {{"eitype", "6"}, {"otype1", "3"}, {"widx1", "1"}, {"tidx1", "2"}, {"it1", "3"}, {"dt1", "4"}, {"iidx1", "5"}},
         {{"otype1", "3"}, {"iidx1", "5"}},
         {"otype0", "widx0", "otype2"}},
        {"CVyrTSActSToCEvt", {{"ectype", "3"}}, {{"ectype", "3"}, {"cd0", "0"}, {"cd1", "0"}}, {}},
        {"CVyrTSActSToCEvt", {{"ectype", "5"}, {"cd0", "4"}}, {{"ectype", "5"}}, {"cd0", "cd1"}},
        {"CVyrTSActSToCEvt", {{"esctype", "2"}, {"scd0", "7"}}, {{"esctype", "2"}}, {"scd0"}},
        {"CVyrTSActSToCEvt", {{"esctype", "3"}, {"scd0", "7"}}, {{"scd0", "7"}}, {}},
    });
}

// Index lists differ in how strict they are. npcidx and flinknextqid accept a space after the
// separator, but objidx, idxlist and the and list reject it. One bad entry drops the whole list,
// so 12;a;34 leaves nothing. An empty entry reads as 0, so ;7 is written as 0;7; with a closing
// separator. objidx is a set, which turns 5;3;5 into 3;5;.
TEST(TSCatalogue, EventsConditionsAndContainersReadAndWriteTheirEdgeValues)
{
    // Flags do not share one rule: rm takes 2 as true and a1 as false, while usetbl is true for
    // yes and 1 but false for Yes and 2. UsrSel and Switch pack their numbered pairs from slot 0,
    // so nid1 and nid3 come out as nid0 and nid1; Reward keeps dtype2 in place. A UsrSel id of 255
    // is skipped, and a repeated id keeps the later text. With usetbl on, the scripted reward
    // slots are not written. A region's crt decides which coordinates are written.
    RunCases({
        {"CVyrTSItemUse", {}, {{"idx", "-1"}, {"ttype", "3"}, {"tidx", "-1"}}, {}},
        {"CVyrTSDialogOpen", {{"dotype", "300"}}, {{"dotype", "44"}}, {}},
        {"CVyrTSDialogOpen", {}, {{"dotype", "255"}}, {}},
        {"CVyrTSSlotMachine", {}, {{"st", "0"}}, {}},
        {"CVyrTSSkillUse", {{"idx", "x1"}}, {{"idx", "0"}, {"ttype", "-1"}, {"stype", "3"}}, {}},
        {"CVyrTSClickNPC", {{"npcidx", "12; 34;"}}, {{"npcidx", "12;34;"}}, {}},
        {"CVyrTSClickNPC", {{"npcidx", "12;a;34"}}, {}, {"npcidx"}},
        {"CVyrTSClickNPC", {{"npcidx", ";7"}}, {{"npcidx", "0;7;"}}, {}},
        {"CVyrTSClickObject", {{"objidx", "5;3;5"}}, {{"objidx", "3;5;"}, {"widx", "-1"}}, {}},
        {"CVyrTSClickObject", {{"objidx", "5; 3;"}}, {{"widx", "-1"}}, {"objidx"}},
        {"CVyrTSColObject", {}, {{"objidx", ""}}, {}},
        {"CVyrTSColRgn",
         {{"crt", "0"}, {"x", "1"}, {"z", "2"}},
         {{"x", "1.000000"}, {"r", "340282346638528859811704183484516925440.000000"}},
         {"x0"}},
        {"CVyrTSColRgn", {{"crt", "2"}, {"x", "1"}}, {{"crt", "2"}, {"cct", "0"}}, {"x", "x0"}},
        {"CVyrTSCheckClrQst", {}, {{"flink", "0"}, {"not", "0"}}, {"and", "or", "flinknextqid"}},
        {"CVyrTSCheckClrQst",
         {{"and", "1001;1002"}, {"or", "70000;"}, {"flink", "257"}},
         {{"and", "1001;1002;"}, {"or", "4464;"}, {"flink", "1"}},
         {}},
        {"CVyrTSCheckClrQst",
         {{"and", "1001; 1002;"}, {"flinknextqid", "1001; 1002;"}},
         {{"flinknextqid", "1001;1002;"}},
         {"and"}},
        {"CVyrTSCheckClrQst", {{"flinknextqid", "1001,1002"}}, {}, {"flinknextqid"}},
        {"CVyrTSCheckNPCDead", {{"idxlist", ";5"}}, {{"idxlist", "0;5;"}}, {}},
        {"CVyrTSCheckDistWithNPC", {{"dist", "2"}, {"idxlist", "1 ;"}}, {{"dist", "2.000000"}}, {"idxlist"}},
        {"CVyrTSCheckAttachObj", {{"objidx", "9;4"}}, {{"objidx", "4;9;"}, {"widx", "-1"}}, {}},
        {"CVyrTSCheckQItem", {}, {{"ct", "1"}, {"iidx", "-1"}, {"icnt", "0"}}, {}},
        {"CVyrTSCheckOutRGN", {{"fx", "12.5"}}, {{"fx", "12.500000"}, {"widx", "-1"}}, {}},
        {"CVyrTSCheckProgQuest", {{"qid", "70000"}}, {{"qid", "4464"}, {"not", "0"}}, {}},
        {"CVyrTSCheckInNPC", {}, {{"rad", "15"}}, {}},
        {"CVyrTSContGCond", {}, {{"cid", "255"}, {"yeslnk", "255"}, {"nolnk", "255"}, {"rm", "0"}}, {"prelnk"}},
        {"CVyrTSContGCond", {{"yeslnk", "300"}, {"rm", "2"}}, {{"yeslnk", "44"}, {"rm", "1"}}, {}},
        {"CVyrTSContGCond", {{"rm", "a1"}}, {{"rm", "0"}}, {}},
        {"CVyrTSContStart", {{"stdiag", "-5"}}, {{"stdiag", "-5"}, {"yeslnk", "255"}}, {}},
        {"CVyrTSContStart", {}, {{"stdiag", "-1"}}, {}},
        {"CVyrTSContGAct", {{"nextlnk", "3"}}, {{"nextlnk", "3"}, {"elnk", "255"}}, {}},
        {"CVyrTSContEnd", {{"nextlnk", "3"}, {"elnk", "4"}, {"type", "2"}}, {{"type", "2"}}, {"nextlnk", "elnk"}},
        {"CVyrTSContReward",
         {{"dtype2", "1"}, {"didx2", "5"}, {"dval2", "6"}},
         {{"dtype2", "1"}, {"didx2", "5"}, {"dval2", "6"}, {"rwdtbl", "-1"}},
         {"dtype0", "dtype1", "dtype3", "stype0"}},
        {"CVyrTSContReward", {{"usetbl", "yes"}, {"dtype0", "1"}}, {{"usetbl", "1"}}, {"dtype0"}},
        {"CVyrTSContReward",
         {{"usetbl", "Yes"}, {"dtype0", "1"}},
         {{"usetbl", "0"}, {"dtype0", "1"}, {"didx0", "-1"}},
         {}},
        {"CVyrTSContReward", {{"usetbl", "2"}}, {{"usetbl", "0"}}, {}},
        {"CVyrTSContUsrSel",
         {{"nid3", "7"}, {"ndesc3", "70"}, {"nid1", "4"}, {"ndesc1", "40"}},
         {{"nid0", "4"}, {"ndesc0", "40"}, {"nid1", "7"}, {"ndesc1", "70"}, {"ust", "0"}, {"lilnk", "255"}},
         {"nid2", "nid3"}},
        {"CVyrTSContUsrSel",
         {{"nid0", "255"}, {"ndesc0", "1"}, {"nid1", "4"}, {"ndesc1", "2"}},
         {{"nid0", "4"}},
         {"nid1"}},
        {"CVyrTSContUsrSel",
         {{"nid0", "4"}, {"ndesc0", "1"}, {"nid1", "4"}, {"ndesc1", "2"}},
         {{"nid0", "4"}, {"ndesc0", "2"}},
         {"nid1"}},
        {"CVyrTSContSwitch", {{"cid2", "9"}, {"bid2", "3"}}, {{"cid0", "9"}, {"bid0", "3"}}, {"cid2"}},
        {"CVyrTSContNarration",
         {{"dg", "5"}},
         {{"pt", "0"},
          {"ot", "0"},
          {"oi", "-1"},
          {"os", "0"},
          {"dt", "0"},
          {"dg", "5"},
          {"gt", "0"},
          {"mlt", "-1"},
          {"oklnk", "255"},
          {"cancellnk", "255"},
          {"lilnk", "255"}},
         {}},
        {"CVyrTSContProposal", {{"ds", "0"}}, {{"ds", "0"}, {"rwd", "255"}}, {"lilnk"}},
        {"CVyrTSContProposal", {}, {{"ds", "1"}}, {}},
        {"CVyrTSContUnifiedNarration", {}, {{"idx", "-1"}, {"lilnk", "255"}}, {}},
    });
}

TEST(TSCatalogue, ServerEventDataFillsTheKindsSlots)
{
    // Made directly and not through the factory, because the test needs the concrete type to reach
    // GetEvtBlock.
    CVyrTSActSToCEvt action;
    CStdoutCapture capture;
    // Only slot 0 is given. Slots 1 and 2 stay at zero, and each name left out is reported on the
    // standard output, not refused.
    action.ApplyScriptDataForScript(ToBag({{"eitype", "2"}, {"idx0", "100"}, {"cnt0", "5"}}));
    const std::string output = capture.Text();
    // A reference into the action's own event block, so these checks must come before the second
    // apply below changes that block.
    const auto& slots = action.GetEvtBlock().uData.sCountSlot;
    EXPECT_EQ(slots[0].uiIndex, 100u);
    EXPECT_EQ(slots[0].nCurCount, 5u) << "a delivery starts with its items";
    EXPECT_EQ(slots[2].nCount, 0u);
    for (const char* missing : {"idx1", "cnt1", "idx2", "cnt2"})
        EXPECT_NE(output.find(std::string("Can not seek this property name. Info[") + missing), std::string::npos);
    CStdoutCapture visits;
    // The same action changes its kind from count slots to visit slots. Slot 1 is filled because
    // otype1 is present, its missing fields read as 0, and slot 0, which has no otype0, is marked
    // unused with 0xFF.
    action.ApplyScriptDataForScript(ToBag({{"eitype", "6"}, {"otype1", "3"}}));
    EXPECT_NE(visits.Text().find("Info[iidx1]"), std::string::npos);
    EXPECT_EQ(action.GetEvtBlock().uData.sVisitSlot[0].byObjType, 0xFF);
    EXPECT_EQ(action.GetEvtBlock().uData.sVisitSlot[1].byObjType, 3);
    EXPECT_EQ(action.GetEvtBlock().uData.sVisitSlot[1].uiWorldIdx, 0u);
}

// A loaded script's number that does not fit its field keeps its low bits, and nothing says so.
TEST(TSCatalogue, NarrowedNumbersKeepTheirLowBitsSilently)
{
    CRecordingLog log;
    // The log is a local object, so it must be unregistered before this test returns by whatever
    // path.
    CQelTSLog::Register(&log);
    CFactory f;
    // Unlike the table rows above, these values pass through the parser, which shows that its own
    // number check lets them through too.
    const std::string script = "CVyrTSActConcCheck {\n  taid = -1;\n  etsid = 70000;\n  eobjidx = 4294967297;\n"
                               "  ccnt = 99999999999999999999999;\n}\n"
                               "CVyrTSActHint {\n  taid = 300;\n}\n";
    CQelTSScrParser parser(&f.factory);
    std::vector<CQelTSScrObject*> built;
    CStdoutCapture capture;
    const bool parsed = parser.Parsing("narrowed.t", script.data(), static_cast<int>(script.size()), built);
    const std::string printed = capture.Text();
    // Comes before the fatal assertions: a failed ASSERT returns from the test, and the registered
    // log would then point to a destroyed object.
    CQelTSLog::Unregister();
    // Takes over the parsed objects before any assertion can return, so they are freed even when
    // parsing failed halfway.
    std::vector<std::unique_ptr<CQelTSEntity>> owned;
    for (CQelTSScrObject* object : built)
        owned.emplace_back(static_cast<CQelTSEntity*>(object));
    ASSERT_TRUE(parsed) << printed;
    ASSERT_EQ(owned.size(), 2u);
    // For ccnt, a value saturated at 2^63 - 1 has 32 low bits that are all ones, which read as -1
    // in a signed field.
    const BAG written = Written(*owned[0]);
    EXPECT_EQ(written.at("taid"), "255");
    EXPECT_EQ(written.at("etsid"), "4464");
    EXPECT_EQ(written.at("eobjidx"), "1") << "the low 32 bits of 2^32 + 1";
    // Beyond 64 bits the number saturates before it is narrowed.
    EXPECT_EQ(written.at("ccnt"), "-1");
    EXPECT_EQ(Written(*owned[1]).at("taid"), "44");
    // Reading front() is fine in the message, since it is evaluated only when there is a line to
    // show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(TSCatalogue, LinksAreTakenOnceAndChoicesAreCapped)
{
    CRecordingLog log;
    CQelTSLog::Register(&log);
    CVyrTSContGAct action;
    // The first apply takes the link. The second one doesn't replace it but logs a message, so one
    // container object can't be reloaded with another script to move its link.
    action.ApplyScriptDataForScript(ToBag({{"nextlnk", "3"}}));
    action.ApplyScriptDataForScript(ToBag({{"nextlnk", "4"}}));
    EXPECT_EQ(action.GetNextLinkID(), 3);
    EXPECT_TRUE(log.Has("The next link count of the general action container have only one."));

    CVyrTSContUsrSel choices;
    // Fills the ten places with ids 0 to 9, each accepted because it is new.
    for (int link = 0; link < 10; ++link)
        EXPECT_TRUE(choices.AttachNextLink(static_cast<std::uint8_t>(link), 100u + link));
    EXPECT_FALSE(choices.AttachNextLink(10, 1));
    // The cap is tested before the search for an existing id. Below the cap a repeated id updates
    // its entry, as the UsrSel row with nid0 and nid1 both 4 shows.
    EXPECT_FALSE(choices.AttachNextLink(3, 1)) << "held already, but ten are held";
    EXPECT_TRUE(log.Has("The next link count can not more than 10."));
    // Reported as an invalid id although the list is full as well, so the test for 255 comes
    // before the cap.
    EXPECT_FALSE(choices.AttachNextLink(255, 1));
    EXPECT_TRUE(log.Has("Invalid trigger container id. Info[255]."));
    CQelTSLog::Unregister();
}

TEST(TSCatalogue, SwitchProbabilityChecksItsPlaceWhenWritten)
{
    CFactory f;
    CRecordingLog log;
    CQelTSLog::Register(&log);
    auto lone = f.Make("CVyrTSActSWProbSF");
    // Writing is what triggers the check of the parent, so the result is dropped and the log is
    // what counts. An action may therefore be built and filled before it has a container.
    Written(*lone);
    EXPECT_TRUE(log.Has("SWProbSF is not in a switch container."));

    // Declared before the action that gets it as a parent, so it is destroyed after that action.
    CVyrTSContSwitch branches;
    CStdoutCapture capture;
    branches.ApplyScriptDataForScript(ToBag({{"cid0", "2"}, {"bid0", "7"}}));
    capture.Text();
    auto action = f.Make("CVyrTSActSWProbSF");
    // The switch knows one branch, 7. The success id matches it and the fail id 8 does not, so
    // exactly one of the two mismatch messages is expected.
    action->ApplyScriptDataForScript(ToBag({{"sbi", "7"}, {"fbi", "8"}, {"prob", "0.25"}}));
    // Must precede Written, or the action would report a missing switch again and not compare
    // branch ids.
    action->SetParentForScript(&branches);
    const BAG written = Written(*action);
    CQelTSLog::Unregister();
    // The recorder still holds the lines from the lone action, so each message looked for here is
    // one that only the second action can cause.
    EXPECT_FALSE(log.Has("The success branch id is mismatch."));
    EXPECT_TRUE(log.Has("The fail branch id is mismatch. Info[8]."));
    // A mismatch is reported but does not stop the properties from being written.
    EXPECT_EQ(written.at("prob"), "0.250000");
}

TEST(TSCatalogue, ObjectIndexCursorWalksTheSetInOrder)
{
    CVyrTSClickObject event;
    EXPECT_EQ(event.NextObjectIdx(), 0xFFFFFFFFu) << "before any begin the cursor is at the end";
    // The list is stored as a set: the repeated 5 is dropped and the walk goes 3, 5, not in the
    // order of the text.
    event.ApplyScriptDataForScript(ToBag({{"objidx", "5;3;5"}}));
    EXPECT_TRUE(event.HasObjectIdx(5));
    // Begin both rewinds the cursor and returns the first index. Next moves on, and at the end it
    // keeps returning 0xFFFFFFFF without wrapping round.
    EXPECT_EQ(event.BeginObjectIdx(), 3u);
    EXPECT_EQ(event.NextObjectIdx(), 5u);
    EXPECT_EQ(event.NextObjectIdx(), 0xFFFFFFFFu);
    EXPECT_EQ(event.NextObjectIdx(), 0xFFFFFFFFu);
    CRecordingLog log;
    CQelTSLog::Register(&log);
    // The space after the separator makes the list invalid. The indices held before are gone too,
    // as the next Begin finds nothing.
    event.UnPackingObjectIdxList("5; 3;");
    CQelTSLog::Unregister();
    EXPECT_EQ(event.BeginObjectIdx(), 0xFFFFFFFFu);
    // The message quotes the rejected text and then gives the place it came from, which the next
    // check identifies by the method's name.
    EXPECT_TRUE(log.Has("Only must have numbers. Info[5; 3;]. [[")) << log.lines.size();
    EXPECT_TRUE(log.Has("[UnPackingObjectIdxList]"));
}

TEST(TSCatalogue, RegionsTestPointsAndMoves)
{
    CVyrTSColRgn circle;
    // cct is a mask of moves that count: 1 for entering, 2 for leaving and 4 for passing through,
    // so 7 accepts all three. A radius of 5 makes (5, 0) a point on the edge, which belongs to the
    // region.
    circle.ApplyScriptDataForScript(ToBag({{"crt", "0"}, {"cct", "7"}, {"x", "0"}, {"z", "0"}, {"r", "5"}}));
    EXPECT_TRUE(circle.InCheck(5, 0));
    // One move from start to end, with the answer expected of the region that accepts every kind
    // and of the one that accepts only passing through.
    struct sMOVE {
        float x0, z0, x1, z1;
        bool all;
        bool throughOnly;
    };
    // In order: entering, leaving, passing through, missing, and stopping short. At z = 3 the
    // circle spans x from -4 to 4, so a move from -10 to 10 crosses it, but one that ends at -6
    // does not, although its line would. At z = 6 the line lies beyond the radius.
    const sMOVE moves[] = {
        {-10, 0, 0, 0, true, false},   {0, 0, 10, 0, true, false},    {-10, 3, 10, 3, true, true},
        {-10, 6, 10, 6, false, false}, {-10, 3, -6, 3, false, false},
    };
    CVyrTSColRgn through;
    // The same circle with only bit 4 set, so a move that has one end inside must be refused.
    through.ApplyScriptDataForScript(ToBag({{"crt", "0"}, {"cct", "4"}, {"x", "0"}, {"z", "0"}, {"r", "5"}}));
    for (const sMOVE& m : moves) {
        EXPECT_EQ(circle.ColCheck(m.x0, m.z0, m.x1, m.z1), m.all) << m.x0 << "," << m.z0 << " " << m.x1 << "," << m.z1;
        EXPECT_EQ(through.ColCheck(m.x0, m.z0, m.x1, m.z1), m.throughOnly) << m.x0 << "," << m.z0;
    }

    // The same square from 0 to 10 with its corners listed in two orders. All results below must
    // be equal for both, so the tests can't depend on where the corner list begins or which way it
    // runs.
    const CVyrTSColRgn::sRectangleData squares[] = {{0, 10, 10, 0, 0, 0, 10, 10}, {0, 0, 10, 10, 0, 10, 10, 0}};
    for (const auto& square : squares) {
        // x = 10 lies on the side and counts as inside, as the circle's edge does; 11 is outside.
        EXPECT_TRUE(CVyrTSColRgn::IsInRectangle(10, 5, square));
        EXPECT_TRUE(CVyrTSColRgn::IsInRectangle(5, 5, square));
        EXPECT_FALSE(CVyrTSColRgn::IsInRectangle(11, 5, square));
        // Fields are set directly here, which skips the script reading and leaves the geometry as
        // the one thing tested.
        CVyrTSColRgn region;
        region.crt = CVyrTSColRgn::REGION_RECTANGLE;
        region.rect = square;
        // The result is the kind of move, in the same bits as cct. From x = -5 to 15 both sides
        // are crossed, giving 4. Ending at 5 gives 1 and starting at 5 gives 2. At z = 20 the move
        // misses, and a move of no length outside the square gives 0.
        EXPECT_EQ(region.ColCheck_Retangle(-5, 5, 15, 5), 4u);
        EXPECT_EQ(region.ColCheck_Retangle(-5, 5, 5, 5), 1u);
        EXPECT_EQ(region.ColCheck_Retangle(5, 5, -5, 5), 2u);
        EXPECT_EQ(region.ColCheck_Retangle(-5, 20, 15, 20), 0u);
        EXPECT_EQ(region.ColCheck_Retangle(-5, 5, -5, 5), 0u);
        // The move from 5 to 15 is a leaving one, kind 2, and 2 & 1 is 0, so ColCheck refuses it.
        region.cct = 1;
        EXPECT_FALSE(region.ColCheck(5, 5, 15, 5)) << "leaving does not count for enter-only";
    }
    CVyrTSColRgn open;
    // Without r in the script the radius keeps its FLT_MAX marker. Taken as a number it would
    // cover every point, so it has to be recognised as unset even for the centre.
    open.ApplyScriptDataForScript(ToBag({{"crt", "0"}, {"x", "0"}, {"z", "0"}}));
    EXPECT_FALSE(open.InCheck(0, 0)) << "an unset radius never matches";
}

TEST(TSCatalogue, TournamentStateFollowsModeAndState)
{
    // Hides the sCASE of the edge tables inside this test. yes lists the state values for which
    // the condition holds.
    struct sCASE {
        int md, st;
        std::vector<int> yes;
    };
    // Mode 2 is the union of modes 0 and 1: {8} and {3} give {3, 8}, and the two longer sets join
    // in the same way. A mode of 3 or a state of 2 matches nothing.
    const sCASE cases[] = {
        {0, 0, {8}},          {0, 1, {5, 6, 7, 9}}, {1, 0, {3}},
        {1, 1, {0, 1, 2, 4}}, {2, 0, {3, 8}},       {2, 1, {0, 1, 2, 4, 5, 6, 7, 9, 10, 200}},
        {3, 0, {}},           {0, 2, {}},
    };
    for (const sCASE& c : cases) {
        CVyrTSCheckTolvarState condition;
        condition.md = c.md;
        condition.st = c.st;
        // Walks every value a byte can hold, so values outside the named states are covered too.
        // For mode 2 with state 1, those above 9 are expected to hold as well, which the second
        // half of the expression adds to the listed ones.
        for (int state = 0; state < 256; ++state) {
            const bool expected =
                std::find(c.yes.begin(), c.yes.end(), state) != c.yes.end() || (c.md == 2 && c.st == 1 && state > 9);
            EXPECT_EQ(condition.IsConditionYes(static_cast<std::uint8_t>(state)), expected)
                << "md " << c.md << " st " << c.st << " state " << state;
        }
    }
}

// The generated scripts that fill the demo's archives and seed the corpus
// parse whole, and a default script reads back to what it was made from.
TEST(TSCatalogue, GeneratedScriptsParseWhole)
{
    // The count has to equal the size of GameTypes(), so a type added to the catalogue needs a
    // default script as well. For the edge scripts only a lower bound is checked, which leaves
    // room to add more.
    const auto defaults = vyr_trigger::CTSCatalogueWriter::DefaultScripts(1);
    const auto edges = vyr_trigger::CTSCatalogueWriter::EdgeScripts(500);
    EXPECT_EQ(defaults.size(), 113u);
    EXPECT_GT(edges.size(), 30u);
    CFactory f;
    for (const auto* set : {&defaults, &edges}) {
        for (const auto& script : *set) {
            CQelTSScrParser parser(&f.factory);
            std::vector<CQelTSScrObject*> built;
            CStdoutCapture capture;
            const bool parsed =
                parser.Parsing("gen.t", script.text.data(), static_cast<int>(script.text.size()), built);
            capture.Text();
            ASSERT_TRUE(parsed) << script.text;
            // A generated text must yield exactly one root object, the trigger itself, with its
            // containers and entities below it.
            ASSERT_EQ(built.size(), 1u) << script.text;
            auto* trigger = static_cast<CQelTSTrigger*>(built[0]);
            // Connects the parsed object with the id the writer recorded next to the text, so the
            // two can't drift apart.
            EXPECT_EQ(trigger->GetID(), script.tid);
            CQelTSScrObject* root = trigger;
            // The trigger is released through the factory that its parser built it from, and not
            // with a plain delete.
            f.factory.DeleteObj(root);
        }
    }
}

namespace {
// A table container with the reward tables, an item table and the one
// select row the test fills by hand (no column fills a select row).
class CRewardTables
{
public:
    // Assertions inside a helper return only from the helper, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop when the tables are not ready. The files must be written
    // before Create loads them, and the select row can be filled only after that.
    void Build()
    {
        using vyr_tables::CTableWriter;
        using vyr_tables::TableData;
        // Files are written under a bare name and later read from ".", so both steps rely on the
        // same working directory.
        auto write = [&](const char* file, const char* schema, const TableData& rows) {
            ASSERT_TRUE(CTableWriter::WriteFile(file, CTableWriter::ToRdf(*vyr_tables::FindTableSchema(schema), rows)));
        };
        // The class masks are hexadecimal: item 10 needs bit 1, item 11 takes bits 0 to 6, item 12
        // bit 0, item 13 bit 21 and item 14 bit 20. The tests choose their classes to hit or miss
        // these bits.
        write("table_item_data.rdf", "CItemTable",
              {{"Tblidx", "Validity_Able", "Need_Class_Bit_Flag"},
               {{"10", "1", "2"}, {"11", "1", "7F"}, {"12", "1", "1"}, {"13", "1", "200000"}, {"14", "1", "100000"}}});
        // Row 7 gives 100 experience and 50 money. Its default slot 0 points to select row 50, its
        // slot 1 is item 11 with value 1, and its choice slot 0 has index 9 and value 2.
        write("table_quest_reward_data.rdf", "CQuestRewardTable",
              {{"Tblidx", "Def_Reward_EXP", "Def_Reward_Kelto", "Def_Reward_Type_0", "Def_Reward_Idx_0",
                "Def_Reward_Val_0", "Def_Reward_Type_1", "Def_Reward_Idx_1", "Def_Reward_Val_1", "Sel_Reward_Type_0",
                "Sel_Reward_Idx_0", "Sel_Reward_Val_0"},
               {{"7", "100", "50", "11", "50", "0", "0", "11", "1", "1", "9", "2"}}});
        write("table_quest_reward_select_data.rdf", "CQuestRewardSelectTable", {{"Tblidx"}, {{"50"}}});
        // One bit for each table to load. Only the three written above are set, so Create does not
        // need files for the rest of the container.
        CQelBitFlagManager selection;
        selection.Create(CTableContainer::TABLE_COUNT);
        CTableFileNameList names;
        names.Create();
        for (auto [id, file] :
             {std::pair{CTableContainer::TABLE_ITEM, "table_item_data"},
              std::pair{CTableContainer::TABLE_QUEST_REWARD, "table_quest_reward_data"},
              std::pair{CTableContainer::TABLE_QUEST_REWARD_SELECT, "table_quest_reward_select_data"}}) {
            selection.Set(id);
            names.SetFileName(id, file);
        }
        ASSERT_TRUE(tables.Create(selection, ".", &names, CTable::LOADING_METHOD_BINARY, 65001, nullptr));
        // Casts the loaded row to write into it, so that the reward code finds the hand-filled
        // data when it looks up the same row.
        auto* row = static_cast<sQUEST_REWARD_SELECT_TBLDAT*>(
            tables.GetTable(CTableContainer::TABLE_QUEST_REWARD_SELECT)->FindData(50));
        ASSERT_NE(row, nullptr);
        // {kind, index, value}: an item for class tier 1, a kind the container
        // does not know, an item for class 0 only, then three items for all.
        const std::uint32_t entries[][3] = {{0, 10, 1}, {4, 0, 0},  {0, 12, 3}, {0, 11, 4},
                                            {0, 11, 5}, {0, 11, 6}, {255, 0, 0}};
        // Zeroes would read as kind 0, an item, so clearing is not enough to end the list; the
        // entry of kind 255 closes it.
        std::memset(row->abyData, 0, sizeof row->abyData);
        for (size_t n = 0; n < std::size(entries); ++n) {
            // An entry takes 12 bytes: the kind in the first byte, three bytes left at zero, then
            // the index at offset 4 and the value at offset 8. Entry 5 therefore starts at byte
            // 60.
            row->abyData[n * 12] = static_cast<std::uint8_t>(entries[n][0]);
            std::memcpy(row->abyData + n * 12 + 4, &entries[n][1], 4);
            std::memcpy(row->abyData + n * 12 + 8, &entries[n][2], 4);
        }
    }

    // Declared before the tables, so the folder exists first and is removed last.
    TempFolder folder{"vyr_reward_tables_"};
    CTableContainer tables;
};

// Packs a slot into one number so that a whole list compares at a glance: item 10 with value 1
// becomes 1001. The digits stay readable as long as values are below 100. An empty slot, type -1,
// becomes 0xFFFFFFFF.
std::vector<std::uint32_t> Slots(const CVyrTSContReward::REWARDS& rewards)
{
    std::vector<std::uint32_t> out;
    for (const sREWARD_INFO& reward : rewards)
        out.push_back(reward.eRewardType == -1 ? 0xFFFFFFFF : reward.uiIdx * 100 + reward.uiValue);
    return out;
}
} // namespace

// A class above 20 has no tier below it: only its own bit, or the mask of all, gives it a reward.
TEST(TSCatalogue, ARewardForAClassAbove20NeedsItsOwnBit)
{
    CRewardTables data;
    ASSERT_NO_FATAL_FAILURE(data.Build());
    // Replaces the row that Build filled, because this test needs the items limited to classes 20
    // and 21.
    auto* row = static_cast<sQUEST_REWARD_SELECT_TBLDAT*>(
        data.tables.GetTable(CTableContainer::TABLE_QUEST_REWARD_SELECT)->FindData(50));
    ASSERT_NE(row, nullptr);
    // Items for: tier 1 (bit 1), class 21, class 20, every class.
    const std::uint32_t entries[][3] = {{0, 10, 1}, {0, 13, 2}, {0, 14, 3}, {0, 11, 4}, {255, 0, 0}};
    // Clears the whole row first, so nothing of Build's longer list remains behind the shorter
    // one.
    std::memset(row->abyData, 0, sizeof row->abyData);
    for (size_t n = 0; n < std::size(entries); ++n) {
        row->abyData[n * 12] = static_cast<std::uint8_t>(entries[n][0]);
        std::memcpy(row->abyData + n * 12 + 4, &entries[n][1], 4);
        std::memcpy(row->abyData + n * 12 + 8, &entries[n][2], 4);
    }
    CVyrTSContReward reward;
    reward.ApplyScriptDataForScript(ToBag({{"usetbl", "yes"}, {"rwdtbl", "7"}}));
    // For class 21, item 10 (bit 1) and item 14 (bit 20) are skipped. Item 13 fills slot 0 as 1302
    // and item 11, open to all, fills slot 1 as 1104 over the table's own 1101. The other two stay
    // empty.
    reward.GetContRewardFinal(&data.tables, 21);
    EXPECT_EQ(Slots(reward.GetDefRewardInfo()), (std::vector<std::uint32_t>{1302, 1104, 0xFFFFFFFF, 0xFFFFFFFF}));
}

TEST(TSCatalogue, RewardTablesResolveOnceForTheClassGiven)
{
    CRewardTables data;
    // Comes before the log is registered, so a return from here leaves no pointer to a local log
    // behind.
    ASSERT_NO_FATAL_FAILURE(data.Build());
    CRecordingLog log;
    CQelTSLog::Register(&log);
    CVyrTSContReward reward;
    // Gives a scripted amount and a scripted slot along with the table, so that the checks can
    // show which of them gives way.
    reward.ApplyScriptDataForScript(ToBag({{"usetbl", "yes"}, {"rwdtbl", "7"}, {"rwdkelto", "9"}, {"dtype0", "1"}}));
    EXPECT_EQ(reward.GetDefRewardInfo()[0].eRewardType, -1) << "the table form ignores scripted rewards";
    // Class 10 has no bit of its own in these masks and gets item 10 through its tier, bit 1. The
    // last item, with value 6, finds no slot left and is dropped.
    reward.GetContRewardFinal(&data.tables, 10);
    // Slot 0 from the select row; slot 1 used up by the unknown kind keeps the
    // table's entry; the class-0 item is skipped; two items fill slots 2 and 3.
    EXPECT_EQ(Slots(reward.GetDefRewardInfo()), (std::vector<std::uint32_t>{1001, 1101, 1104, 1105}));
    // The choice slots come straight from row 7: index 9 with value 2 gives 902.
    EXPECT_EQ(Slots(reward.GetSelRewardInfo()), (std::vector<std::uint32_t>{902, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}));
    EXPECT_EQ(reward.GetRewardExp(), 100);
    EXPECT_EQ(reward.GetRewardMoney(), 50) << "the table's amounts replace the script's";
    EXPECT_TRUE(log.Has("Can not find the reward type. [4] [0]"));
    // Item 10's mask lacks bit 0, so resolving again for class 0 would change slot 0. That it
    // still reads 1001 shows that the second call did nothing.
    reward.GetContRewardFinal(&data.tables, 0);
    EXPECT_EQ(Slots(reward.GetDefRewardInfo())[0], 1001u) << "resolved once, for the first class";

    CVyrTSContReward other;
    // Both switches are given here: the table form is on, but the reward type is not the one that
    // reads the table. The slots stay empty and the scripted 3 is kept.
    other.ApplyScriptDataForScript(ToBag({{"usetbl", "1"}, {"rwdtbl", "7"}, {"rwdtype", "1"}, {"rwdexp", "3"}}));
    other.GetContRewardFinal(&data.tables, 10);
    EXPECT_EQ(Slots(other.GetDefRewardInfo()), (std::vector<std::uint32_t>(4, 0xFFFFFFFF)));
    EXPECT_EQ(other.GetRewardExp(), 3) << "another reward type keeps the scripted amounts";

    CVyrTSContReward missing;
    // The reward table holds only row 7, so 8 is looked up and not found. The message carries the
    // index that was missing.
    missing.ApplyScriptDataForScript(ToBag({{"usetbl", "1"}, {"rwdtbl", "8"}}));
    missing.GetContRewardFinal(&data.tables, 10);
    EXPECT_TRUE(log.Has("Can not find the reward table. [0, 8]"));
    CVyrTSContReward noTables;
    noTables.ApplyScriptDataForScript(ToBag({{"usetbl", "1"}}));
    // A null container ends in a log message, not in a crash. No row is looked up, so this message
    // carries no index, which tells it from the one above.
    noTables.GetContRewardFinal(nullptr, 10);
    EXPECT_TRUE(log.Has("Can not find the reward table. [0]"));
    CQelTSLog::Unregister();
}
