// One farm's lobby record: bounded copies of the character server's lists.
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "port/basics/VyrUtf16.h"
#include "core/RwsDebugStream.h"

#include <cstring>

// Holds one farm's data as fixed-size copies, so the caller's records need not outlive a call.
// Channel and character lists come with a count that is checked against the array size before
// anything is copied. Characters fill the slots from 0 up to m_byCharacterCount, and GetCharacter,
// on which renaming and the single-character deletion calls rest, searches just that range.
// SetCharacterInfo has to run before SetDeletingCharcterInfo, which walks the stored characters;
// CountDown then lowers the waits.
CLobby::CLobby()
    : m_byServerFarmID(0xFF), m_awcServerFarmName{}, m_eServerStatus(0), m_uiLoad(0), m_byChannelCount(0),
      m_bySelectedCharacterIndex(VYR_LOBBY_INVALID_INDEX), m_byCharacterCount(0)
{}

void CLobby::SetServerInfo(const sVYR_GAME_SERVER_FARM_INFO* info)
{
    if (!info) {
        RWS_ASSERT(false, "Null pointer of server infomation");
        return;
    }
    m_byServerFarmID = info->serverFarmId;
    m_eServerStatus = info->byServerStatus;
    m_uiLoad = info->dwLoad;
    std::memset(m_awcServerFarmName, 0, sizeof m_awcServerFarmName);
    // The name field holds 33 units; a pair is combined, an unpaired surrogate ends it.
    size_t n = 0;
    // At most 32 characters are written, so the cleared last element stays the terminator. i
    // counts units read and n characters written: the pair D83D DE00 moves i by 2 and n by 1 and
    // gives the single character 1F600.
    for (size_t i = 0; i < 33 && n < 32;) {
        const char16_t u = info->wszGameServerFarmName[i];
        if (u == 0)
            break;
        if (vyr_utf16::IsHighSurrogate(u)) {
            const char16_t lo = i + 1 < 33 ? info->wszGameServerFarmName[i + 1] : 0;
            if (!vyr_utf16::IsLowSurrogate(lo))
                break;
            m_awcServerFarmName[n++] = static_cast<wchar_t>(vyr_utf16::Combine(u, lo));
            i += 2;
        } else if (vyr_utf16::IsLowSurrogate(u)) {
            break;
        } else {
            m_awcServerFarmName[n++] = static_cast<wchar_t>(u);
            ++i;
        }
    }
}

void CLobby::RefreshServerInfo(std::int32_t status, std::uint32_t load)
{
    m_eServerStatus = status;
    m_uiLoad = load;
}

void CLobby::SetChannelInfo(std::uint8_t count, const sVYR_GAME_SERVER_CHANNEL_INFO* records)
{
    if (!records) {
        RWS_ASSERT(false, "Null pointer of channel infomation");
        return;
    }
    // A rejected list leaves the earlier count and channels as they were.
    if (count > VYR_MAX_SERVER_CHANNEL) {
        RWS_ASSERT(false, "Too many channel infomation : " << static_cast<int>(count));
        return;
    }
    m_byChannelCount = count;
    std::memcpy(m_Channels, records, sizeof(sVYR_GAME_SERVER_CHANNEL_INFO) * count);
}

void CLobby::SetCharacterInfo(std::uint8_t count, const sPC_SUMMARY* summaries)
{
    if (!summaries) {
        RWS_ASSERT(false, "Null pointer of character infomation");
        return;
    }
    if (count > VYR_MAX_LOBBY_CHARACTER) {
        RWS_ASSERT(false, "Too many character infomation : " << static_cast<int>(count));
        return;
    }
    m_byCharacterCount = count;
    for (std::uint8_t i = 0; i < count; ++i)
        std::memcpy(&m_Characters[i].tSummary, &summaries[i], sizeof(sPC_SUMMARY));
}

void CLobby::SetDeletingCharcterInfo(const sDELETE_WAIT_CHARACTER_INFO* waits)
{
    if (!waits) {
        RWS_ASSERT(false, "Null pointer of deleting character infomation");
        return;
    }
    // Matched by position and then by id: waits[i] has to belong to slot i, and the array needs an
    // entry for each stored character. An entry with another id is skipped.
    for (std::uint8_t i = 0; i < m_byCharacterCount && i < VYR_MAX_LOBBY_CHARACTER; ++i)
        if (m_Characters[i].tSummary.charId == waits[i].charId) {
            m_Characters[i].bReservatedDelete = 1;
            // 2500 becomes 2.5, the value CountDown then lowers.
            m_Characters[i].fTime_util_Deletion = static_cast<float>(waits[i].dwPastTick) / 1000.0f;
        }
}

bool CLobby::AddCharacter(const sPC_SUMMARY* summary)
{
    if (!summary || m_byCharacterCount >= VYR_MAX_LOBBY_CHARACTER)
        return false;
    sLOBBY_CHARACTER& slot = m_Characters[m_byCharacterCount];
    std::memcpy(&slot.tSummary, summary, sizeof(sPC_SUMMARY));
    // The slot may still hold the mark and wait of a character that stood here before, so both are
    // reset.
    slot.bReservatedDelete = 0;
    slot.fTime_util_Deletion = 0.0f;
    ++m_byCharacterCount;
    return true;
}

// Closes the gap by moving the later slots down, so an index above the returned one drops by 1 and
// whoever holds one has to adjust it. Removing slot 5 copies 6 to 5 and 7 to 6, then marks slot 7
// as empty.
std::uint8_t CLobby::RemoveCharacter(std::uint32_t charId)
{
    // This id marks an empty slot; searching for it could match one and lower the count for a
    // character that is not there.
    if (charId == 0xFFFFFFFF)
        return VYR_LOBBY_INVALID_INDEX;
    for (std::uint8_t i = 0; i < VYR_MAX_LOBBY_CHARACTER; ++i) {
        if (m_Characters[i].tSummary.charId != charId)
            continue;
        if (m_byCharacterCount > 0)
            --m_byCharacterCount;
        for (std::uint8_t j = i; j + 1 < VYR_MAX_LOBBY_CHARACTER; ++j)
            m_Characters[j] = m_Characters[j + 1];
        m_Characters[VYR_MAX_LOBBY_CHARACTER - 1].tSummary.charId = 0xFFFFFFFF;
        return i;
    }
    return VYR_LOBBY_INVALID_INDEX;
}

sLOBBY_CHARACTER* CLobby::GetCharacter(std::uint32_t charId)
{
    if (charId == 0xFFFFFFFF)
        return nullptr;
    for (std::uint8_t i = 0; i < m_byCharacterCount && i < VYR_MAX_LOBBY_CHARACTER; ++i)
        if (m_Characters[i].tSummary.charId == charId)
            return &m_Characters[i];
    return nullptr;
}

void CLobby::SetReserveDeleteCharacter(std::uint32_t charId, float seconds)
{
    if (sLOBBY_CHARACTER* c = GetCharacter(charId)) {
        c->bReservatedDelete = 1;
        c->fTime_util_Deletion = seconds;
    }
}

void CLobby::CancelDeleteCharacter(std::uint32_t charId)
{
    if (sLOBBY_CHARACTER* c = GetCharacter(charId)) {
        c->bReservatedDelete = 0;
        c->fTime_util_Deletion = 0.0f;
    }
}

void CLobby::Rename(std::uint32_t charId, const wchar_t* name)
{
    if (!name)
        return;
    sLOBBY_CHARACTER* c = GetCharacter(charId);
    if (!c)
        return;
    // The record is packed: the name is built aside and copied in bytewise,
    // since its units need not sit on a 2-byte boundary.
    constexpr size_t kUnits = 16;
    char16_t out[kUnits + 1] = {};
    size_t n = 0;
    // A value that is no Unicode scalar ends the name, and what came before it is kept. An empty
    // name clears the field.
    for (const wchar_t* p = name; *p && n < kUnits; ++p) {
        const std::uint32_t cp = static_cast<std::uint32_t>(*p);
        if (!vyr_utf16::EsEscalar(cp))
            break;
        if (cp >= 0x10000) {
            // A pair that does not fit in the last unit is left out; a later character may still fill it.
            if (n + 2 > kUnits)
                continue;
            out[n++] = static_cast<char16_t>(vyr_utf16::HighSurrogate(cp));
            out[n++] = static_cast<char16_t>(vyr_utf16::LowSurrogate(cp));
        } else {
            out[n++] = static_cast<char16_t>(cp);
        }
    }
    out[n] = 0;
    // All 17 units are copied, zeros included, so nothing of a longer old name remains.
    static_assert(sizeof(out) == sizeof(c->tSummary.awchName));
    std::memcpy(&c->tSummary.awchName, out, sizeof(out));
}

void CLobby::CountDown(float elapsed)
{
    for (std::uint8_t i = 0; i < m_byCharacterCount && i < VYR_MAX_LOBBY_CHARACTER; ++i) {
        sLOBBY_CHARACTER& c = m_Characters[i];
        if (c.tSummary.charId == 0xFFFFFFFF || !c.bReservatedDelete)
            continue;
        c.fTime_util_Deletion -= elapsed;
        // Held at 0 instead of going negative: 0.01 less a frame of 0.016 gives 0. The character
        // stays in the list until the manager's clean-up removes it.
        if (c.fTime_util_Deletion <= 0.0f)
            c.fTime_util_Deletion = 0.0f;
    }
}
