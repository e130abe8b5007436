/*
 * Moves a quest's information between script properties and the fields of CVyrTSActRegQInfo.
 * ApplyScriptDataForScript reads and TakeScriptDataForScript writes, both calling the base class
 * first and using the same keys, so a key changed in one must change in the other. Plain fields
 * pass straight through, while the sort type is turned from a flag into a bit number and back. The
 * keys of markers and pat entries are numbered and come from MarkerName.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActRegQInfo.h"

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActRegQInfo::s_RTTI("CVyrTSActRegQInfo", &CQelTSAction::s_RTTI);

namespace vyrts_regqinfo_detail {
// Marker 2 with the suffix "fx" gives the key "m2fx"; the pat entries share the scheme, as in
// "m0pat".
std::string MarkerName(int marker, const char* suffix)
{
    // Appended in place: GCC 12's -O3 misreads the temporary of "m" + string as overlapping.
    std::string name = "m";
    name += std::to_string(marker);
    name += suffix;
    return name;
}
} // namespace vyrts_regqinfo_detail

using vyrts_regqinfo_detail::MarkerName;

void CVyrTSActRegQInfo::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "title", title);
    QelTSRead(properties, "area", area);
    QelTSRead(properties, "goal", goal);
    QelTSRead(properties, "grade", grade);
    QelTSRead(properties, "gtype", gtype);
    // The script holds the sort type as a flag: its highest bit of 0 to 7 counts.
    std::uint32_t flag = 0;
    // With a flag of 0x0A, bits 3 and 1 are set and the loop, running down from 7, stops at 3. A
    // flag of 0, or one with bits above 7 only, leaves -1.
    if (QelTSRead(properties, "stype", flag)) {
        stype = -1;
        for (int bit = 7; bit >= 0; --bit) {
            if (flag & (1u << bit)) {
                stype = bit;
                break;
            }
        }
    }
    QelTSRead(properties, "sort", sort);
    QelTSRead(properties, "cont", cont);
    QelTSRead(properties, "rwd", rwd);
    // A marker is given by its world; its place and tooltip then must be there too.
    for (int n = 0; n < MAX_MARKER; ++n) {
        sMARKER& mark = marker[n];
        // The temporary string behind c_str() lives until the call is over, so the pointer must
        // not be kept. If no world is read, the marker's other fields stay as they were.
        if (!QelTSRead(properties, MarkerName(n, "widx").c_str(), mark.widx))
            continue;
        mark.x = QelTSGet<float>(properties, MarkerName(n, "fx").c_str());
        mark.y = QelTSGet<float>(properties, MarkerName(n, "fy").c_str());
        mark.z = QelTSGet<float>(properties, MarkerName(n, "fz").c_str());
        mark.ttip = QelTSGet<std::uint32_t>(properties, MarkerName(n, "ttip").c_str());
    }
    for (int n = 0; n < MAX_PAT; ++n)
        QelTSRead(properties, MarkerName(n, "pat").c_str(), pat[n]);
    QelTSRead(properties, "scitem", scitem);
}

void CVyrTSActRegQInfo::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "title", title);
    QelTSWrite(properties, "area", area);
    QelTSWrite(properties, "goal", goal);
    QelTSWrite(properties, "grade", grade);
    QelTSWrite(properties, "gtype", gtype);
    // Only one bit goes back: 3 becomes 8 and -1 becomes 0, so a flag read as 0x0A is written as
    // 0x08.
    QelTSWrite(properties, "stype", stype == -1 ? 0 : 1 << stype);
    QelTSWrite(properties, "sort", sort);
    QelTSWrite(properties, "cont", cont);
    QelTSWrite(properties, "rwd", rwd);
    for (int n = 0; n < MAX_MARKER; ++n) {
        const sMARKER& mark = marker[n];
        // Without its world key the marker is skipped when the script is read again.
        if (mark.widx == 0xFFFFFFFF)
            continue;
        QelTSWrite(properties, MarkerName(n, "widx").c_str(), mark.widx);
        QelTSWrite(properties, MarkerName(n, "fx").c_str(), mark.x);
        QelTSWrite(properties, MarkerName(n, "fy").c_str(), mark.y);
        QelTSWrite(properties, MarkerName(n, "fz").c_str(), mark.z);
        QelTSWrite(properties, MarkerName(n, "ttip").c_str(), mark.ttip);
    }
    // Unlike markers, unset entries are written too, as 0xFFFFFFFF.
    for (int n = 0; n < MAX_PAT; ++n)
        QelTSWrite(properties, MarkerName(n, "pat").c_str(), pat[n]);
    QelTSWrite(properties, "scitem", scitem);
}
