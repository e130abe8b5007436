/*
 * Converts the quest condition between script properties and fields. Three quest lists arrive as
 * text, are parsed into 32-bit ids and stored as 16-bit ones through Append, while the two flags
 * are read and written directly. Lists that are empty are left out when writing.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckClrQst.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckClrQst::s_RTTI("CVyrTSCheckClrQst", &CQelTSCond::s_RTTI);

namespace vyrts_clrqst_detail {
// Quest ids keep their low 16 bits.
void Append(const std::vector<std::uint32_t>& from, std::vector<std::uint16_t>& to)
{
    // The cast wraps instead of failing: id 65537 is stored as 1, so ids above 65535 do not
    // survive a load and save.
    for (const std::uint32_t id : from)
        to.push_back(static_cast<std::uint16_t>(id));
}
} // namespace vyrts_clrqst_detail

using vyrts_clrqst_detail::Append;

bool CVyrTSCheckClrQst::SetAndIdList(const std::string& text)
{
    std::vector<std::uint32_t> ids;
    // Parsing goes into a temporary 32-bit list, so a refused text never puts part of its ids into
    // andlist.
    const bool ok = QelTSReadStrictList(text, ids);
    ok ? Append(ids, andlist) : andlist.clear();
    return ok;
}

bool CVyrTSCheckClrQst::SetOrIdList(const std::string& text)
{
    std::vector<std::uint32_t> ids;
    const bool ok = QelTSReadStrictList(text, ids);
    ok ? Append(ids, orlist) : orlist.clear();
    return ok;
}

bool CVyrTSCheckClrQst::ParsingNextQidLink(const std::string& text)
{
    std::vector<std::uint32_t> ids;
    // This list uses the lenient reader, unlike the and/or lists, so a text with spaces is
    // accepted here but refused there.
    const bool ok = QelTSReadLenientList(text, ids);
    ok ? Append(ids, flinknextqid) : flinknextqid.clear();
    return ok;
}

void CVyrTSCheckClrQst::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // A missing property leaves its list as it was; only a text that is present but refused
    // empties it. The setters' results are not passed on.
    if (const std::string* text = properties.Find("and"))
        SetAndIdList(*text);
    if (const std::string* text = properties.Find("or"))
        SetOrIdList(*text);
    QelTSRead(properties, "flink", flink);
    // The key is "not", but the field is notflag because not is an operator keyword in C++.
    QelTSRead(properties, "not", notflag);
    if (const std::string* text = properties.Find("flinknextqid"))
        ParsingNextQidLink(*text);
}

void CVyrTSCheckClrQst::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    if (!andlist.empty())
        properties.SetValue("and", QelTSWriteList(andlist));
    if (!orlist.empty())
        properties.SetValue("or", QelTSWriteList(orlist));
    QelTSWrite(properties, "flink", flink);
    QelTSWrite(properties, "not", notflag);
    if (!flinknextqid.empty())
        properties.SetValue("flinknextqid", QelTSWriteList(flinknextqid));
}
