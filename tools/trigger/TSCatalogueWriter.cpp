/*
 * Turns entity types into trigger scripts, one trigger per type or per edge case. Both public
 * methods register the types with a local factory, create an entity, and pass the type name and
 * property values to TriggerScript, which lays them out through CTSScriptWriter. The entity is
 * needed to tell whether its type is a container, which decides its place in the tree. Ids count
 * up from the caller's first one, and a skipped type uses none.
 */
#include "tools/trigger/TSCatalogueWriter.h"

#include <map>
#include <memory>
#include <utility>

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"
#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"
#include "tools/trigger/TSScriptWriter.h"

namespace vyr_trigger {

namespace {

using VALUES = std::vector<std::pair<std::string, std::string>>;

// Edge values as the catalogue's rules name them: narrowed numbers, branches
// chosen by a kind, lists with a bare ';', unset coordinates.
const std::vector<std::pair<std::string, VALUES>>& EdgeCases()
{
    // A row's position decides its trigger id, so a row put in the middle moves the ids of those
    // after it. A type may have several rows, each giving its own script. Values are the text as
    // the script will hold it: "256" is one more than eight bits can hold, and "70000" is more
    // than sixteen can.
    static const std::vector<std::pair<std::string, VALUES>> cases = {
        {"CVyrTSActETimerS", {{"taid", "256"}, {"time", "-1"}}},
        {"CVyrTSActConcCheck", {{"etsid", "70000"}}},
        {"CVyrTSActDirIndicator", {{"dtype", "2"}, {"x", "1.5"}}},
        {"CVyrTSActDirIndicator", {{"dtype", "7"}, {"tblidx", "4"}}},
        {"CVyrTSActTelecast", {{"msgtype", "300"}}},
        {"CVyrTSActOPCam", {{"fname", ""}}},
        {"CVyrTSActOutMsg", {{"taid", "7"}}},
        {"CVyrTSActRegQInfo", {{"stype", "5"}, {"rwd", "300"}, {"m1widx", "3"}, {"m1fx", "1.25"}}},
        {"CVyrTSActRegCTiming", {{"rtype", "1"}, {"flags", "31"}, {"3_minx", "2.5"}, {"etype", "0"}}},
        {"CVyrTSActPortal", {{"widx", "3"}, {"px", "1"}}},
        {"CVyrTSActItem", {{"iidx1", "5"}, {"stype2", "3"}}},
        {"CVyrTSActQItem", {{"iidx0", "8"}, {"icnt0", "2"}}},
        {"CVyrTSActObjState", {{"osh", "-1"}, {"osh_uc", "3"}}},
        {"CVyrTSActMail", {{"icnt", "300"}, {"taid", "3"}}},
        {"CVyrTSActSToCEvt", {{"eitype", "2"}, {"idx0", "100"}, {"cnt0", "5"}, {"ectype", "3"}, {"esctype", "3"}}},
        {"CVyrTSActSToCEvt", {{"eitype", "6"}, {"otype1", "3"}, {"widx1", "1"}}},
        {"CVyrTSActSToCEvt", {{"eitype", "4"}, {"rate0", "0.5"}}},
        {"CVyrTSDialogOpen", {{"dotype", "300"}}},
        {"CVyrTSClickNPC", {{"npcidx", "12; 34;"}}},
        {"CVyrTSClickObject", {{"objidx", "5;3;5"}}},
        {"CVyrTSColObject", {{"objidx", "5; 3;"}}},
        {"CVyrTSColRgn", {{"crt", "0"}, {"cct", "7"}, {"x", "0"}, {"z", "0"}, {"r", "5"}}},
        {"CVyrTSColRgn", {{"crt", "1"}, {"x0", "0"}, {"z2", "10"}}},
        {"CVyrTSCheckClrQst", {{"and", "1001;1002"}, {"or", "70000;"}, {"flink", "257"}, {"flinknextqid", "1; 2;"}}},
        {"CVyrTSCheckNPCDead", {{"idxlist", ";5"}}},
        {"CVyrTSCheckOutRGN", {{"fx", "12.5"}}},
        {"CVyrTSCheckTolvarState", {{"md", "3"}, {"st", "2"}}},
        {"CVyrTSContGCond", {{"yeslnk", "300"}, {"rm", "2"}}},
        {"CVyrTSContStart", {{"stdiag", "-5"}}},
        {"CVyrTSContEnd", {{"nextlnk", "3"}, {"type", "2"}}},
        {"CVyrTSContReward", {{"dtype2", "1"}, {"didx2", "5"}, {"dval2", "6"}}},
        {"CVyrTSContUsrSel", {{"nid3", "7"}, {"ndesc3", "70"}, {"nid1", "4"}}},
        {"CVyrTSContSwitch", {{"cid2", "9"}, {"bid2", "3"}}},
        {"CVyrTSContProposal", {{"ds", "0"}}},
    };
    return cases;
}

bool IsContainer(const CQelTSEntity& entity)
{
    return entity.IsDerivedClass("CQelTSCont");
}

// A trigger with the type in group 0: a container as container 1 after the
// start, anything else as a child of the start container.
std::string TriggerScript(unsigned short tid, const std::string& type, const VALUES& values, bool container)
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid).Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0);
    // For a container the start container is closed first, so the two stand side by side in the
    // group with cid 0 and cid 1. Otherwise the start container stays open and the new object
    // lands inside it.
    if (container)
        w.Close().Open(type).Prop("cid", 1);
    else
        w.Open(type);
    for (const auto& [name, value] : values)
        w.Prop(name, value);
    w.Close();
    // The braces must balance in both cases. A nested type is at depth 4 while its properties are
    // written, so it takes four closes: itself, the start container, the group and the trigger. A
    // container is at depth 3 and takes three, as the start container is closed already.
    if (!container)
        w.Close();
    w.Close().Close();
    return w.Text();
}

} // namespace

std::vector<CTSCatalogueWriter::sSCRIPT> CTSCatalogueWriter::DefaultScripts(unsigned short firstTid)
{
    CVyrTSEntityFactory factory;
    factory.RegisterEntityType();
    std::vector<sSCRIPT> scripts;
    // The id has sixteen bits, so firstTid plus the number of scripts has to stay within 65535, or
    // the ids wrap round to 0.
    unsigned short tid = firstTid;
    for (const auto& [type, factoryType] : factory.GetTypes()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. A type that fails it is passed over before the id advances.
        if (type.rfind("CVyrTS", 0) != 0)
            continue;
        // The cast is unchecked: it relies on the names let through above belonging to types
        // derived from CQelTSEntity. The entity is deleted at the end of each pass, before the
        // types are unregistered.
        std::unique_ptr<CQelTSEntity> entity(static_cast<CQelTSEntity*>(factoryType->CreateObj()));
        CQelTSScrProperty bag;
        entity->TakeScriptDataForScript(bag);
        // The defaults come from the entity itself, which writes its properties into the bag. They
        // are copied to a vector so that cid can be dropped; TriggerScript writes cid 1 for a
        // container, and keeping the default would state it twice.
        VALUES values(bag.GetPropertyMap().begin(), bag.GetPropertyMap().end());
        // The container's id is the script's own.
        std::erase_if(values, [](const auto& value) { return value.first == "cid"; });
        scripts.push_back(sSCRIPT{tid, type, TriggerScript(tid, type, values, IsContainer(*entity)),
                                  entity->IsDerivedClass("CQelTSEvent")});
        ++tid;
    }
    factory.UnRegisterEntityType();
    return scripts;
}

std::vector<CTSCatalogueWriter::sSCRIPT> CTSCatalogueWriter::EdgeScripts(unsigned short firstTid)
{
    CVyrTSEntityFactory factory;
    factory.RegisterEntityType();
    std::vector<sSCRIPT> scripts;
    unsigned short tid = firstTid;
    for (const auto& [type, values] : EdgeCases()) {
        std::unique_ptr<CQelTSEntity> entity(static_cast<CQelTSEntity*>(factory.CreateObj(type)));
        // A row for which the factory gives no entity is left out without a message, and the
        // following rows take ids one lower.
        if (!entity)
            continue;
        scripts.push_back(sSCRIPT{tid, type, TriggerScript(tid, type, values, IsContainer(*entity))});
        ++tid;
    }
    factory.UnRegisterEntityType();
    return scripts;
}

} // namespace vyr_trigger
