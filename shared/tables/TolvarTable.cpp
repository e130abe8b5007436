// CTolvarTable: setting rows, the settings block they fill, the table's own
// binary form, and the tournament's state and schedule rules.
#include "shared/tables/TolvarTable.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <functional>
#include <map>
#include <memory>

#include "shared/text/VyrText.h"

namespace tolvar_detail {

using R = sTOLVAR_TBLDAT;
using S = sTOLVAR_SETTINGS;
using Setting = std::function<bool(CTolvarTable&, S&, const R&)>;

// Blanks, one sign, decimal digits; no digits give 0. Accumulated with
// wrapping so that an endless run of digits stays defined.
std::int64_t integerOf(const std::wstring& cell)
{
    std::size_t i = 0;
    while (i < cell.size() && (cell[i] == L'\t' || cell[i] == L'\n' || cell[i] == L'\r' || cell[i] == L' '))
        ++i;
    bool negative = false;
    // Only one sign is taken, so "--5" stops at the second sign and gives 0. Reading also stops at
    // the first character that is no digit: "12ab" gives 12.
    if (i < cell.size() && (cell[i] == L'+' || cell[i] == L'-'))
        negative = cell[i++] == L'-';
    std::uint64_t value = 0;
    for (; i < cell.size() && cell[i] >= L'0' && cell[i] <= L'9'; ++i)
        value = value * 10u + static_cast<std::uint64_t>(cell[i] - L'0');
    // Negating in unsigned arithmetic stays defined for every value: for "-5", ~5 + 1 is 2^64 - 5,
    // which converts to -5.
    return static_cast<std::int64_t>(negative ? ~value + 1u : value);
}

// Values are counted from 1 like their columns, so 1 is row.Value[0]. The number is not checked;
// callers must keep it between 1 and kValues.
const std::wstring& cellOf(const R& row, int value)
{
    return row.Value[value - 1];
}

// Reads cells in order; the first refused cell is reported and ends the row.
struct CellRun {
    CTolvarTable& table;
    const R& row;
    // Once this is false, the later reads do nothing and their fields keep what they held. Fields
    // read before the refused cell keep their new values.
    bool ok = true;

    // Reports at most once per run, because a run that has already failed skips the report. It
    // returns the state of the whole run, not just of this cell.
    bool check(bool accepted, int value)
    {
        if (ok && !accepted) {
            table.ReportInvalidValue(row, &cellOf(row, value));
            ok = false;
        }
        return ok;
    }
    // With the default bound an empty cell is accepted and gives 255; with a smaller bound it is
    // refused.
    void byte(std::uint8_t& out, int value, std::uint64_t bound = 255)
    {
        if (ok)
            check(CTolvarTable::ReadByte(out, cellOf(row, value), bound), value);
    }
    void dword(std::uint32_t& out, int value)
    {
        if (ok)
            check(CTolvarTable::ReadDWORD(out, cellOf(row, value), 0xFFFFFFFF), value);
    }
    void index(std::uint32_t& out, int value)
    {
        if (ok)
            check(CTolvarTable::ReadTBLIDX(out, cellOf(row, value), 0xFFFFFFFF), value);
    }
    void real(float& out, int value)
    {
        if (ok)
            check(CTolvarTable::ReadFLOAT(out, cellOf(row, value), FLT_MAX), value);
    }
};

// The setting holds a member pointer and not an address, and gets the table and its settings on
// each call. One shared list can therefore serve every CTolvarTable.
Setting byteSetting(std::uint8_t S::*field, std::uint64_t bound)
{
    return [field, bound](CTolvarTable& t, S& s, const R& row) {
        CellRun run{t, row};
        run.byte(s.*field, 1, bound);
        return run.ok;
    };
}

Setting dwordSetting(std::uint32_t S::*field)
{
    return [field](CTolvarTable& t, S& s, const R& row) {
        CellRun run{t, row};
        run.dword(s.*field, 1);
        return run.ok;
    };
}

Setting textSetting(char16_t (S::*field)[kTolvarTextUnits])
{
    return [field](CTolvarTable& t, S& s, const R& row) {
        if (t.ReadSTR(s.*field, kTolvarTextUnits - 1, cellOf(row, 1)))
            return true;
        t.ReportInvalidValue(row, &cellOf(row, 1));
        return false;
    };
}

// The news texts form an array, which a pointer to a single text member cannot index, so the
// position is captured instead.
Setting newsSetting(int n)
{
    return [n](CTolvarTable& t, S& s, const R& row) {
        if (t.ReadSTR(s.awszNewsRandom[n], kTolvarTextUnits - 1, cellOf(row, 1)))
            return true;
        t.ReportInvalidValue(row, &cellOf(row, 1));
        return false;
    };
}

template <std::size_t N>
Setting locationSetting(sTOLVAR_LOCATION (S::*list)[N])
{
    return [list](CTolvarTable& t, S& s, const R& row) {
        CellRun run{t, row};
        std::uint32_t entry = 0;
        run.dword(entry, 1);
        // The first cell picks the entry, counted from 0, and has to be checked before it is used
        // as an index. An empty cell reads as 0xFFFFFFFF and is refused here. If the read itself
        // failed, the run has already reported it and no second report follows.
        if (!run.check(run.ok && entry < N, 1))
            return false;
        sTOLVAR_LOCATION& at = (s.*list)[entry];
        run.real(at.fPosX, 2);
        run.real(at.fPosY, 3);
        run.real(at.fPosZ, 4);
        run.real(at.fDirX, 5);
        // No cell carries the Y direction, so it is set to zero here, unless an earlier cell of
        // the row was refused.
        if (run.ok)
            at.fDirY = 0.0f;
        run.real(at.fDirZ, 6);
        return run.ok;
    };
}

template <std::size_t N>
Setting roundSetting(sTOLVAR_ROUND_REWARD (S::*list)[N])
{
    // The first cell names a round by a power of two, and the reward goes to the matching entry.
    return [list](CTolvarTable& t, S& s, const R& row) {
        CellRun run{t, row};
        std::uint32_t key = 0;
        run.dword(key, 1);
        std::size_t entry = N;
        for (std::size_t k = 0; k < N; ++k)
            if (key == (2u << k))
                entry = k;
        if (!run.check(run.ok && entry < N, 1))
            return false;
        sTOLVAR_ROUND_REWARD& r = (s.*list)[entry];
        run.dword(r.dwValue1, 2);
        run.dword(r.dwValue2, 3);
        run.index(r.index1, 4);
        run.byte(r.byIndex1, 5);
        run.index(r.index2, 6);
        run.byte(r.byIndex2, 7);
        return run.ok;
    };
}

// There is no entry to pick here, so all seven cells are values. The first one goes to dwValue3,
// and the other six keep the order of the round rewards.
Setting minorSetting(sTOLVAR_MINOR_REWARD S::*field)
{
    return [field](CTolvarTable& t, S& s, const R& row) {
        CellRun run{t, row};
        sTOLVAR_MINOR_REWARD& r = s.*field;
        run.dword(r.dwValue3, 1);
        run.dword(r.dwValue1, 2);
        run.dword(r.dwValue2, 3);
        run.index(r.index1, 4);
        run.byte(r.byIndex1, 5);
        run.index(r.index2, 6);
        run.byte(r.byIndex2, 7);
        return run.ok;
    };
}

Setting awardSetting(sTOLVAR_AWARD_REWARD S::*field)
{
    return [field](CTolvarTable& t, S& s, const R& row) {
        CellRun run{t, row};
        for (int place = 0; place < 3; ++place) {
            auto& p = (s.*field).aPlace[place];
            // Each place takes three cells in a row: place 0 reads 1 to 3, place 1 reads 4 to 6
            // and place 2 reads 7 to 9.
            run.dword(p.dwValue, 3 * place + 1);
            run.index(p.index, 3 * place + 2);
            run.byte(p.byIndex, 3 * place + 3);
        }
        return run.ok;
    };
}

// Every setting by its name: the one list the rows are parsed by.
const std::map<std::wstring, Setting>& settings()
{
    // The list is built on first use and only read afterwards. A row's name has to match a key
    // exactly, including upper and lower case, or AddTable refuses the row.
    static const std::map<std::wstring, Setting> all = [] {
        std::map<std::wstring, Setting> m;
        m[L"Junior_OpenTerm"] = byteSetting(&S::byJuniorOpenTerm, 255);
        // Days run from 0 to 6 with Sunday as 0, the count of tm_wday, which
        // CalcTolvarNextStartTime subtracts from the day it is given.
        m[L"Junior_OpenDayOfWeek"] = byteSetting(&S::byJuniorOpenDayOfWeek, 6);
        // These bounds also make the cell compulsory: an empty cell reads as 255, which is above
        // 23 and is refused.
        m[L"Junior_OpenHour"] = byteSetting(&S::byJuniorOpenHour, 23);
        m[L"Junior_OpenMinute"] = byteSetting(&S::byJuniorOpenMinute, 59);
        // A bound of 255 lets an empty cell through, so this field can end up as 255.
        m[L"OpenTerm"] = byteSetting(&S::byOpenTerm, 255);
        m[L"OpenDayOfWeek"] = byteSetting(&S::byOpenDayOfWeek, 6);
        m[L"OpenHour"] = byteSetting(&S::byOpenHour, 23);
        m[L"OpenMinute"] = byteSetting(&S::byOpenMinute, 59);
        m[L"Junior_Level_Min"] = byteSetting(&S::byJuniorLevelMin, 100);
        m[L"Junior_Level_Max"] = byteSetting(&S::byJuniorLevelMax, 100);
        m[L"Adult_Level_Min"] = byteSetting(&S::byAdultLevelMin, 100);
        m[L"Adult_Level_Max"] = byteSetting(&S::byAdultLevelMax, 100);
        m[L"MatchIntervalTime"] = dwordSetting(&S::dwMatchIntervalTime);
        m[L"Tolvar_Restart_Delay_Time"] = dwordSetting(&S::dwRestartDelayTime);
        m[L"OpenNoticeTime"] = dwordSetting(&S::dwOpenNoticeTime);
        m[L"DojoRecommendTime"] = dwordSetting(&S::dwDojoRecommendTime);
        m[L"RegisterTime"] = dwordSetting(&S::dwRegisterTime);
        m[L"MinorMatch_WaitTime"] = dwordSetting(&S::dwMinorMatchWaitTime);
        m[L"MajorMatch_WaitTime"] = dwordSetting(&S::dwMajorMatchWaitTime);
        m[L"FinalMatch_WaitTime"] = dwordSetting(&S::dwFinalMatchWaitTime);
        m[L"Tolvar_End_Time"] = dwordSetting(&S::dwEndTime);
        // The key's spelling is what rows are matched by; changing it would turn away rows that
        // carry this name.
        m[L"MinorMatch_Last_Alram"] = dwordSetting(&S::dwMinorMatchLastAlarm);
        m[L"MajorMatch_Last_Alram"] = dwordSetting(&S::dwMajorMatchLastAlarm);
        m[L"FinalMatch_Last_Alram"] = dwordSetting(&S::dwFinalMatchLastAlarm);
        m[L"MinorMatch_MapIndex"] = dwordSetting(&S::minorMatchMapIndex);
        m[L"MajorMatch_MapIndex"] = dwordSetting(&S::majorMatchMapIndex);
        m[L"FinalMatch_MapIndex"] = dwordSetting(&S::finalMatchMapIndex);
        m[L"Party_MinorMatch_MapIndex"] = dwordSetting(&S::partyMinorMatchMapIndex);
        m[L"Party_MajorMatch_MapIndex"] = dwordSetting(&S::partyMajorMatchMapIndex);
        m[L"Party_FinalMatch_MapIndex"] = dwordSetting(&S::partyFinalMatchMapIndex);
        m[L"FinalMatch_DirectionTime"] = dwordSetting(&S::dwFinalMatchDirectionTime);
        m[L"FinalMatch_AwardingTime"] = dwordSetting(&S::dwFinalMatchAwardingTime);
        m[L"Oskaru_EndingWaitTime"] = dwordSetting(&S::dwEndingWaitTime);
        m[L"Open_Notice"] = textSetting(&S::wszOpenNotice);
        m[L"Dojo_Recommend"] = textSetting(&S::wszDojoRecommend);
        m[L"Request"] = textSetting(&S::wszRequest);
        // The names count from 1 and the array from 0, so NewsRandom_1 fills awszNewsRandom[0].
        for (int n = 0; n < kTolvarNewsTexts; ++n)
            m[L"NewsRandom_" + std::to_wstring(n + 1)] = newsSetting(n);
        m[L"Award"] = textSetting(&S::wszAward);
        m[L"Awarding_Location_Team"] = locationSetting(&S::asAwardingLocationTeam);
        m[L"Junior_Minormatch_Reward_Personal"] = minorSetting(&S::sJuniorMinorRewardPersonal);
        m[L"Junior_Major_Reward_Personal"] = roundSetting(&S::asJuniorMajorRewardPersonal);
        m[L"Junior_Awarding_Reward_Personal"] = awardSetting(&S::sJuniorAwardingRewardPersonal);
        m[L"Junior_Minormatch_Reward_Party"] = minorSetting(&S::sJuniorMinorRewardParty);
        m[L"Junior_Major_Reward_Party"] = roundSetting(&S::asJuniorMajorRewardParty);
        m[L"Junior_Awarding_Reward_Party"] = awardSetting(&S::sJuniorAwardingRewardParty);
        m[L"Minormatch_Reward_Personal"] = minorSetting(&S::sMinorRewardPersonal);
        m[L"Major_Reward_Personal"] = roundSetting(&S::asMajorRewardPersonal);
        m[L"Awarding_Reward_Personal"] = awardSetting(&S::sAwardingRewardPersonal);
        m[L"Minormatch_Reward_Party"] = minorSetting(&S::sMinorRewardParty);
        m[L"Major_Reward_Party"] = roundSetting(&S::asMajorRewardParty);
        m[L"Awarding_Reward_Party"] = awardSetting(&S::sAwardingRewardParty);
        m[L"Major_Location"] = locationSetting(&S::asMajorLocation);
        m[L"Final_Location"] = locationSetting(&S::asFinalLocation);
        return m;
    }();
    return all;
}

// Reads a 16-bit count and then that many 16-bit units. Both lengths are checked against the
// remaining data first, so a cut-off text gives false and leaves the string as it was.
bool readText(std::wstring& text, CQelSerializer& serializer)
{
    if (serializer.GetDataSize() < 2)
        return false;
    unsigned short length = 0;
    serializer >> length;
    if (serializer.GetDataSize() < 2 * static_cast<int>(length))
        return false;
    std::u16string units(length, u'\0');
    for (char16_t& u : units) {
        unsigned short unit = 0;
        serializer >> unit;
        u = static_cast<char16_t>(unit);
    }
    text = vyr_text::a_wstring(units.c_str(), units.size());
    return true;
}

// Writes the form readText takes back: an empty text is just the zero count, two bytes, and a text
// of three units takes eight.
void writeText(CQelSerializer& serializer, const std::wstring& text)
{
    std::u16string units = vyr_text::a_utf16(text.c_str(), vyr_text::kNoLimit);
    if (units.size() > 0xFFFF) // the count is 16 bits wide: a longer text keeps its first 65,535 units
        units.resize(0xFFFF);
    serializer << static_cast<unsigned short>(units.size());
    for (char16_t u : units)
        serializer << static_cast<unsigned short>(u);
}

std::u16string utf16(const std::wstring& text)
{
    return vyr_text::a_utf16(text.c_str(), vyr_text::kNoLimit);
}

} // namespace tolvar_detail

CTolvarTable::CTolvarTable() : CTableColumnConvention(true)
{
    // Gives the settings their starting values, so they can be read before the first load.
    OnReset();
}

CTolvarTable::~CTolvarTable()
{
    Reset();
}

void CTolvarTable::OnReset()
{
    // Numbers start with all bits set (255, 0xFFFFFFFF, NaN); texts start empty.
    std::memset(&m_sSettings, 0xFF, sizeof m_sSettings);
    // This has to come after the fill above, which covers the texts too: without it every unit
    // would be 0xFFFF and no text would have an end.
    for (auto* text : {m_sSettings.wszReserved, m_sSettings.wszOpenNotice, m_sSettings.wszDojoRecommend,
                       m_sSettings.wszRequest, m_sSettings.wszAward})
        std::memset(text, 0, sizeof(char16_t) * kTolvarTextUnits);
    std::memset(m_sSettings.awszNewsRandom, 0, sizeof m_sSettings.awszNewsRandom);
}

const CTableColumnMap<sTOLVAR_TBLDAT>& CTolvarTable::Columns() const
{
    static const CTableColumnMap<sTOLVAR_TBLDAT> m = [] {
        using R = sTOLVAR_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        // Name and values are kept as plain text here. What a value means depends on the row's
        // name and is settled later, in AddTable.
        c.Custom(u"Name", [](R& r, const char16_t* cell) { return CTable::READ_STR(r.Name, cell); });
        // The number is captured by value, so each column keeps its own: Value1 goes to Value[0].
        for (int n = 1; n <= R::kValues; ++n)
            c.Custom(CTableColumnMap<R>::Name("Value%d", n),
                     [n](R& r, const char16_t* cell) { return CTable::READ_STR(r.Value[n - 1], cell); });
        c.Ignore(u"Note");
        return c;
    }();
    return m;
}

// Empty cells count as 255 and are held to the bound like any other value.
bool CTolvarTable::ReadByte(std::uint8_t& out, const std::wstring& cell, std::uint64_t bound)
{
    const std::int64_t value = cell.empty() ? 255 : tolvar_detail::integerOf(cell);
    // The comparison is unsigned, which turns a negative number into a huge one and refuses it:
    // "-1" fails even with a bound of 255.
    const bool accepted = static_cast<std::uint64_t>(value) <= bound;
    out = accepted ? static_cast<std::uint8_t>(value) : 255;
    return accepted;
}

bool CTolvarTable::ReadDWORD(std::uint32_t& out, const std::wstring& cell, std::int64_t bound)
{
    const std::int64_t value = cell.empty() ? 0xFFFFFFFF : tolvar_detail::integerOf(cell);
    // The bound is a signed upper limit only. "4294967296" is refused under 0xFFFFFFFF, while a
    // negative number passes and keeps its low 32 bits.
    const bool accepted = value <= bound;
    out = accepted ? static_cast<std::uint32_t>(value) : 0xFFFFFFFF;
    return accepted;
}

bool CTolvarTable::ReadTBLIDX(std::uint32_t& out, const std::wstring& cell, std::int64_t bound)
{
    return ReadDWORD(out, cell, bound);
}

bool CTolvarTable::ReadFLOAT(float& out, const std::wstring& cell, float bound)
{
    // An empty cell gives FLT_MAX, which the usual bound still accepts. wcstod reads as far as the
    // number goes and gives 0 for text without one.
    const double value = cell.empty() ? static_cast<double>(FLT_MAX) : std::wcstod(cell.c_str(), nullptr);
    // NaN is turned away by its own test. A number too large for a float, such as "1e39", is above
    // the bound and leaves FLT_MAX in the field.
    const bool accepted = !std::isnan(value) && value <= static_cast<double>(bound);
    out = accepted ? static_cast<float>(value) : FLT_MAX;
    return accepted;
}

bool CTolvarTable::ReadSTR(char16_t* text, std::size_t limit, const std::wstring& cell)
{
    // A cell that starts with '@' stands for an empty text, whatever follows it.
    if (!cell.empty() && cell[0] == L'@') {
        text[0] = 0;
        return true;
    }
    // The limit includes the closing zero: with a limit of 10, nine characters fit and ten are
    // refused. A refused cell leaves the field untouched.
    if (cell.size() + 1 > limit) {
        CallErrorCallbackFunction(
            L"[File] : %s\n[Error] : The string[%s]'s length[%u] is bigger than the max. length[%u]", m_wszXmlFileName,
            tolvar_detail::utf16(cell).c_str(), static_cast<unsigned>(cell.size()), static_cast<unsigned>(limit - 1));
        return false;
    }
    std::size_t n = 0;
    // Each character has to fit one 16-bit unit, so the text is cut at the first one beyond
    // 0xFFFF, or at a zero.
    for (; n < cell.size() && cell[n] >= 1 && static_cast<std::uint32_t>(cell[n]) <= 0xFFFF; ++n)
        text[n] = static_cast<char16_t>(cell[n]);
    text[n] = 0;
    return true;
}

// A null cell means that the name itself is unknown, so the message has no value to show.
void CTolvarTable::ReportInvalidValue(const sTOLVAR_TBLDAT& row, const std::wstring* cell)
{
    const std::u16string name = tolvar_detail::utf16(row.Name);
    if (cell == nullptr)
        CallErrorCallbackFunction(L"[File] : %s\n[Error] : Invalid Value. (Field Name = %s)", m_wszXmlFileName,
                                  name.c_str());
    else
        CallErrorCallbackFunction(L"[File] : %s\n[Error] : Invalid Value. (Field Name = %s, Value = %s)",
                                  m_wszXmlFileName, name.c_str(), tolvar_detail::utf16(*cell).c_str());
}

// Storing a row also applies it: its name picks the setting, which parses the cells into the
// settings block. On false the caller keeps the row.
bool CTolvarTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* row = static_cast<sTOLVAR_TBLDAT*>(pTbldat);
    const auto& all = tolvar_detail::settings();
    auto it = all.find(row->Name);
    if (it == all.end()) {
        ReportInvalidValue(*row, nullptr);
        return false;
    }
    // The settings are filled before the row is stored, so a row that fails here or in
    // InsertRecord may already have changed some fields.
    if (!it->second(*this, m_sSettings, *row))
        return false;
    return InsertRecord(row);
}

bool CTolvarTable::LoadFromBinary(CQelSerializer& serializer, bool bReload, bool)
{
    // A reload keeps the rows and settings already there and applies the new rows on top; the
    // update flag has no influence.
    if (!bReload)
        Reset();
    std::uint8_t header = 0;
    serializer >> header;
    while (serializer.GetDataSize() >= 1) {
        // The row is owned here until the table takes it, so the early returns below free a
        // half-read row.
        auto row = std::make_unique<sTOLVAR_TBLDAT>();
        if (serializer.GetDataSize() < 4)
            return false;
        serializer >> row->tblidx;
        // Data that ends inside a row fails the load, but rows completed before it stay in the
        // table.
        if (!tolvar_detail::readText(row->Name, serializer))
            return false;
        for (std::wstring& value : row->Value)
            if (!tolvar_detail::readText(value, serializer))
                return false;
        // A row that is refused is freed at the end of this pass, and the load goes on with the
        // next one.
        if (AddTable(row.get(), bReload, false))
            row.release(); // the map owns it now
    }
    return true;
}

// Only the rows are written, not the settings block, because LoadFromBinary sends each row through
// AddTable and so fills the block again. Every value is written, even an empty one, as the reader
// expects kValues texts per row.
bool CTolvarTable::SaveToBinary(CQelSerializer& serializer)
{
    serializer.Refresh();
    serializer << static_cast<unsigned char>(1);
    for (auto& entry : m_mapTableList) {
        auto* row = static_cast<sTOLVAR_TBLDAT*>(entry.second);
        serializer << static_cast<unsigned int>(row->tblidx);
        tolvar_detail::writeText(serializer, row->Name);
        for (const std::wstring& value : row->Value)
            tolvar_detail::writeText(serializer, value);
    }
    return true;
}

// States 0 to 4 belong to type 0 and 5 to 9 to type 1; 255 says that the state belongs to neither.
std::uint8_t GetTolvarType(std::uint8_t state)
{
    if (state <= 4)
        return 0;
    if (state <= 9)
        return 1;
    return 255;
}

// The two open states hold the same place in their groups of five: 3 in 0 to 4, and 8 = 5 + 3 in 5
// to 9.
bool IsTolvarOpen(std::uint8_t state)
{
    return state == 3 || state == 8;
}

std::int64_t CalcTolvarNextStartTime(std::int64_t now, std::uint8_t term, std::uint8_t dayOfWeek, std::uint8_t hour,
                                     std::uint8_t minute)
{
    // Departure [tolvar-start-time-64-bit]: the time is taken and given in 64-bit seconds, where the 32-bit
    // reckoning would wrap in 2038 and send the schedule back to 1901.
    const std::time_t when = static_cast<std::time_t>(now);
    // Day, hour and minute are meant in local time, so the result depends on the time zone of the
    // process.
    std::tm local{};
    // A time that cannot be converted gives 0 instead of a start time.
    if (localtime_r(&when, &local) == nullptr)
        return 0;
    constexpr std::int64_t kDay = 86400, kWeek = 7 * kDay;
    // Moves to the wanted day and time within the current Sunday-to-Saturday week, then adds one
    // week plus term weeks. From Wednesday 10:15:20 with term 0, day 6 and 20:30, that is 3 days,
    // 7 days, 10 hours and 15 minutes less 20 seconds: Saturday of next week at 20:30:00. The
    // extra week keeps the result ahead of now: Saturday 23:59:59 with Sunday 00:00 wanted still
    // gives one second later.
    return now + term * kWeek + (dayOfWeek - local.tm_wday) * kDay + kWeek - local.tm_sec +
           (hour - local.tm_hour) * std::int64_t{3600} + (minute - local.tm_min) * std::int64_t{60};
}
