// CNpcSpeechTable: records and their columns.
#include "shared/tables/NpcSpeechTable.h"

#include <cctype>

namespace npcspeech_detail {

bool beginsWithIgnoringCase(const char* text, const char* word)
{
    for (; *word != 0; ++text, ++word)
        if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*word)))
            return false;
    return true;
}

// The situation a text begins with, compared without regard to case.
std::uint8_t speechTypeOf(const char* text)
{
    static constexpr const char* kWords[NPC_SPEECH_TYPE_COUNT] = {"Fainting", "Idle", "Fighting"};
    for (std::uint8_t type = 0; type < NPC_SPEECH_TYPE_COUNT; ++type)
        if (beginsWithIgnoringCase(text, kWords[type]))
            return type;
    return NPC_SPEECH_TYPE_INVALID;
}

} // namespace npcspeech_detail

CNpcSpeechTable::CNpcSpeechTable() {}
CNpcSpeechTable::~CNpcSpeechTable()
{
    Reset();
}

const CTableColumnMap<sNPC_SPEECH_TBLDAT>& CNpcSpeechTable::Columns() const
{
    static const CTableColumnMap<sNPC_SPEECH_TBLDAT> m = [] {
        using R = sNPC_SPEECH_TBLDAT;
        using npcspeech_detail::speechTypeOf;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Dialog_Group", &R::dwDialog_Group, 0xFFFFFFFF);
        c.Custom(u"Dialog_Type", [](R& r, const char16_t* cell) {
            const bool stored = CTable::READ_STRING(cell, r.szDialog_Type, sizeof r.szDialog_Type, "");
            r.bySpeechType = speechTypeOf(r.szDialog_Type);
            return stored;
        });
        c.Byte(u"Rate", &R::byRate, 255);
        c.Tblidx(u"Text_Index", &R::dwText_Index, 0xFFFFFFFF);
        c.Byte(u"Ballon_Type", &R::byBallon_Type, 255);
        c.Tblidx(u"Display_Time", &R::dwDisplay_Time, 0xFFFFFFFF);
        c.String(u"Note", &R::szNote);
        return c;
    }();
    return m;
}

bool sNPC_SPEECH_GROUP::SetSpeechData(std::uint8_t byType, std::uint8_t byRate, TBLIDX speechTblidx)
{
    if (byType >= NPC_SPEECH_TYPE_COUNT)
        return false;
    sENTRY& entry = aEntry[byType];
    const int total = entry.listSpeech.empty() ? 0 : entry.listSpeech.back().byRate;
    // Departure [speech-rate-no-wrap]: the rates are summed without wrapping at 8 bits, so a speech
    // whose rate takes its situation past 100 is left out; wrapped, a rate of 200 after 90 would read
    // as 34 and be filed with a cumulative rate below the one before it.
    const int cumulative = total + byRate;
    if (cumulative > 100)
        return false;
    entry.byRateLeft = static_cast<std::uint8_t>(100 - cumulative);
    entry.listSpeech.push_back({static_cast<std::uint8_t>(cumulative), speechTblidx});
    return true;
}

bool CNpcSpeechTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sNPC_SPEECH_TBLDAT*>(pTbldat);
    if (!InsertRecord(rec))
        return false;
    if (rec->bySpeechType != NPC_SPEECH_TYPE_INVALID)
        AddSpeechGroup(rec);
    return true;
}

bool CNpcSpeechTable::AddSpeechGroup(sNPC_SPEECH_TBLDAT* pTbldat)
{
    const std::uint32_t group = pTbldat->dwDialog_Group;
    auto it = group == INVALID_TBLIDX ? m_mapSpeechGroup.end() : m_mapSpeechGroup.find(group);
    if (it == m_mapSpeechGroup.end()) {
        auto [inserted, created] = m_mapSpeechGroup.emplace(group, sNPC_SPEECH_GROUP{});
        if (!created)
            return false; // only the first speech of the unset group is filed
        it = inserted;
    }
    return it->second.SetSpeechData(pTbldat->bySpeechType, pTbldat->byRate, pTbldat->tblidx);
}

const sNPC_SPEECH_GROUP* CNpcSpeechTable::FindSpeechGroup(std::uint32_t dwGroup) const
{
    auto it = m_mapSpeechGroup.find(dwGroup);
    return it == m_mapSpeechGroup.end() ? nullptr : &it->second;
}
