// CTimeQuestTable: quest records, their difficulty columns and direction states.
#include "shared/tables/TimeQuestTable.h"

namespace timequest_detail {

using R = sTIMEQUEST_TBLDAT;
using D = sTIMEQUEST_DIFFICULTY_DATA;
using Map = CTableColumnMap<R>;

// The order sets the index in sTimeQuestDataset: 0 easy, 1 normal, 2 hard.
const char* const kSuffixes[R::kDifficulties] = {"_Easy", "_Normal", "_Hard"};

// Joins prefix and suffix, so "World_Count" with difficulty 2 gives "World_Count_Hard". Widening
// character by character is enough because the names are plain ASCII.
std::u16string nameOf(const char* prefix, int difficulty)
{
    const std::string name = std::string(prefix) + kSuffixes[difficulty];
    return std::u16string(name.begin(), name.end());
}

// Registers one 32-bit column per difficulty, each writing the same field of its own block. The
// field and the difficulty are captured by value because the reader runs long after this loop has
// ended.
void indexColumn(Map& c, const char* prefix, std::uint32_t D::*field, int firstDifficulty = 0)
{
    for (int d = firstDifficulty; d < R::kDifficulties; ++d)
        c.Custom(nameOf(prefix, d), [field, d](R& r, const char16_t* cell) {
            r.sTimeQuestDataset[d].*field = CTable::READ_TBLIDX(cell);
            return true;
        });
}

void byteColumn(Map& c, const char* prefix, std::uint8_t D::*field)
{
    for (int d = 0; d < R::kDifficulties; ++d) {
        const std::u16string name = nameOf(prefix, d);
        // The name is copied into the reader, since READ_BYTE is given it whenever a cell is read
        // and the local string is gone by then.
        c.Custom(name, [field, d, name](R& r, const char16_t* cell) {
            r.sTimeQuestDataset[d].*field = CTable::READ_BYTE(cell, name.c_str(), 255);
            return true;
        });
    }
}

// The text stays as it was when it does not fit; the column is still accepted.
template <std::size_t N>
void textColumn(Map& c, const char16_t* name, char16_t (R::*field)[N])
{
    c.Custom(name, [field](R& r, const char16_t* cell) {
        // N comes from the array itself, so the limit follows the field if its size changes.
        CTable::READ_STRINGW(cell, r.*field, N, L"");
        return true;
    });
}

} // namespace timequest_detail

CTimeQuestTable::CTimeQuestTable() : CTableColumnConvention(true) {}
CTimeQuestTable::~CTimeQuestTable() = default;

const CTableColumnMap<sTIMEQUEST_TBLDAT>& CTimeQuestTable::Columns() const
{
    using namespace timequest_detail;
    // The map is built on the first call and shared by every table of this class. That works
    // because it holds member pointers and readers but no record or table.
    static const Map m = [] {
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Byte(u"Type", &R::byType, 255);
        c.Custom(u"Difficultyflag", [](R& r, const char16_t* cell) {
            // The cell is hexadecimal and '@' stands for no difficulty. "5" is binary 101 and sets
            // easy and hard, "7" sets all three; only the low 8 bits are kept.
            r.byDifficultyFlag = static_cast<std::uint8_t>(cell[0] == u'@' ? 0u : CTable::HexToDec(cell));
            return true;
        });
        c.Tblidx(u"StartTime", &R::dwStartTime);
        c.Ignore(u"Note");
        // Starting at 1 registers Name_Normal and Name_Hard only, as the easy block has no name
        // column.
        indexColumn(c, "Name", &D::nameTblidx, 1);
        indexColumn(c, "QuestStringTblidx", &D::questStringTblidx);
        indexColumn(c, "WorldTblidx", &D::worldTblidx);
        indexColumn(c, "ScriptTblidx", &D::scriptTblidx);
        indexColumn(c, "LimitTime", &D::dwLimitTime);
        byteColumn(c, "MinMemberCount", &D::byMinMemberCount);
        byteColumn(c, "MaxMemberCount", &D::byMaxMemberCount);
        byteColumn(c, "MinMemberLevel", &D::byMinMemberLevel);
        byteColumn(c, "MaxMemberLevel", &D::byMaxMemberLevel);
        indexColumn(c, "NeedKolda", &D::dwNeedKolda);
        indexColumn(c, "NeedItem", &D::needItemTblidx);
        c.Tblidx(u"Start_Character_Direction", &R::startCharacterDirection);
        c.Tblidx(u"Start_Object_Index", &R::startObjectIndex);
        c.Tblidx(u"Start_Trigger_Id", &R::startTriggerId);
        // The state columns are numbered from 1, while the array they fill starts at 0.
        c.Numbered("Start_Trigger_Direction_State%d", 1, R::kDirectionStates, &R::abyStartTriggerDirectionState,
                   CTableReaders::Byte(255));
        c.AcceptPrefix(u"Start_Trigger_Direction_State");
        c.Tblidx(u"Leave_Trigger_Id", &R::leaveTriggerId);
        c.Tblidx(u"Arrive_Character_Direction", &R::arriveCharacterDirection);
        c.Tblidx(u"Leave_Character_Direction", &R::leaveCharacterDirection);
        c.Tblidx(u"Arrive_Object_Index", &R::arriveObjectIndex);
        c.Tblidx(u"Arrive_Trigger_Id", &R::arriveTriggerId);
        c.Tblidx(u"Leave_Object_Index", &R::leaveObjectIndex);
        // The suffix follows the prefix directly, so the columns read here are
        // NeedLimitCount_Easy, NeedLimitCount_Normal and NeedLimitCount_Hard.
        byteColumn(c, "NeedLimitCount", &D::byNeedLimitCount);
        byteColumn(c, "World_Count", &D::byWorldCount);
        indexColumn(c, "DayRecord_Reward", &D::dayRecordRewardTblidx);
        indexColumn(c, "BestRecord_Reward", &D::bestRecordRewardTblidx);
        c.Tblidx(u"DayRecord_MailIndex", &R::dayRecordMailTblidx);
        c.Tblidx(u"BestRecord_MailIndex", &R::bestRecordMailTblidx);
        c.Byte(u"Reset_Time", &R::byResetTime, 255);
        textColumn(c, u"Prologue_Direction", &R::wszPrologueDirection);
        c.Tblidx(u"Open_Cine", &R::openCine);
        textColumn(c, u"Stage_BGM1", &R::wszStageBgm1);
        textColumn(c, u"Stage_BGM2", &R::wszStageBgm2);
        textColumn(c, u"Last_BGM", &R::wszLastBgm);
        return c;
    }();
    return m;
}

// Records are stored as read, with neither flag having a say; the result of InsertRecord goes
// straight to the caller.
bool CTimeQuestTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
