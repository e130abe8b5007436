// The compiled keyword lists and the projectile effect file reader.
#include "presentation/character/QelPLCharacterParser.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "core/RwsDebugStream.h"
#include "shared/text/QelTokenizer.h"

namespace {

// Runs of consecutive numbers: the first keyword has the first number.
struct SKeywordRun {
    // The other names count up from it by position, so inserting or reordering a name in the
    // middle renumbers every name after it. New names belong at the end of their run.
    unsigned int uiFirst;
    std::initializer_list<const char*> names;
};

// In the run that starts at 500, "BTL_DEF_STUN" stands twelve places after the first name and so
// gets 512. The gaps between the runs leave room for growth, but a run must stay clear of the next
// one and of the number blocks in kFamilies, or two keywords would share a number.
const SKeywordRun kCharacterRuns[] = {
    {1,
     {"NML_SPAWN",
      "NML_IDLE_LOOP",
      "NML_IDLE_01",
      "NML_IDLE_02",
      "NML_IDLE_HURT",
      "NML_IDLE_DOT_HURT",
      "SIT_DOWN",
      "SIT_IDLE",
      "SIT_UP",
      "SIT_HURT",
      "JUMP_START",
      "JUMP_HOVER",
      "JUMP_LANDING_SHORT",
      "JUMP_LANDING_LONG",
      "WALK_FRONT",
      "RUN_FRONT",
      "IDLE_RUN_FRONT",
      "RUN_BACK",
      "IDLE_RUN_BACK",
      "TURN_LEFT",
      "TURN_RIGHT",
      "SWIM_IDLE",
      "SWIM_FRONT",
      "SWIM_BACK",
      "SWIM_IDLE_HURT",
      "SWIM_FAINTING",
      "HOVER_IDLE",
      "HOVER_FRONT",
      "HOVER_IDLE_HURT",
      "HOVER_UP",
      "HOVER_DOWN",
      "HOVER_LANDING",
      "FAINTING",
      "FAINTING_STAND_UP",
      "NML_DASH_FRONT",
      "NML_DASH_FRONT_LANDING",
      "NML_DASH_BACK",
      "NML_DASH_BACK_LANDING",
      "NML_DASH_LEFT",
      "NML_DASH_LEFT_LANDING",
      "NML_DASH_RIGHT",
      "NML_DASH_RIGHT_LANDING",
      "NML_CHARGE_START",
      "NML_CHARGE_LOOP",
      "NML_CHARGE_END",
      "NML_RIDE",
      "NML_GAUGEL_ON_OFF",
      "NML_GAUGEL_BURST",
      "NML_SKILL_ABILITY",
      "NML_TRANSFORM_SEQUELA",
      "NML_USE_QUIBO_CAPSULE",
      "NML_STAFF_IDLE_LOOP",
      "NML_STAFF_IDLE_01",
      "NML_STAFF_IDLE_02",
      "NML_STAFF_FRONT_RUN",
      "NML_STAFF_IDLE_RUN_FRONT",
      "NML_STAFF_BACK_RUN",
      "NML_STAFF_LEFT_TURN",
      "NML_STAFF_RIGHT_TURN",
      "NML_STAFF_SIT_DOWN",
      "NML_STAFF_SIT_IDLE",
      "NML_STAFF_SIT_UP",
      "NML_DGUN_IDLE_LOOP",
      "NML_DGUN_IDLE_01",
      "NML_DGUN_IDLE_02",
      "NML_DGUN_FRONT_RUN",
      "NML_DGUN_IDLE_RUN_FRONT",
      "NML_DGUN_SIT_DOWN",
      "NML_DGUN_SIT_IDLE",
      "NML_DGUN_SIT_UP"}},
    {500,
     {"BTL_DEF_FP_LOOP",
      "BTL_DEF_FP_HURT",
      "BTL_DEF_FP_DOT_HURT",
      "BTL_DEF_FP_IDLE",
      "BTL_DEF_BLOCK_DEF",
      "BTL_DEF_BLOCK_START",
      "BTL_DEF_BLOCK_END",
      "BTL_DEF_DODGE",
      "BTL_DEF_KD_FLYING",
      "BTL_DEF_KD_LANDING",
      "BTL_DEF_KD_HURT",
      "BTL_DEF_KD_STAND_UP",
      "BTL_DEF_STUN",
      "BTL_DEF_COUNTER",
      "BTL_DEF_GUARD_CRUSH",
      "BTL_DEF_QZB_HOMING_UP",
      "BTL_DEF_QZB_HOMING_IDLE",
      "BTL_DEF_QZB_HOMING_DOWN",
      "BTL_DEF_QZB_HOMING_LANDING",
      "BTL_DEF_QZB_TOSS_UP",
      "BTL_DEF_QZB_TOSS_IDLE",
      "BTL_DEF_QZB_TOSS_HURT",
      "BTL_DEF_QZB_FALL_DOWN",
      "BTL_DEF_QZB_FALL_DOWN_LANDING",
      "BTL_DEF_QZB_FALL_DOWN_HURT",
      "BTL_GUN_FP_LOOP",
      "BTL_GUN_FP_HURT",
      "BTL_GUN_FP_DOT_HURT",
      "BTL_GUN_FP_IDLE",
      "BTL_GUN_BLOCK_DEF",
      "BTL_GUN_BLOCK_START",
      "BTL_GUN_BLOCK_END",
      "BTL_GUN_DODGE",
      "BTL_GUN_KD_FLYING",
      "BTL_GUN_KD_LANDING",
      "BTL_GUN_KD_HURT",
      "BTL_GUN_KD_STAND_UP",
      "BTL_GUN_COUNTER",
      "BTL_GUN_GUARD_CRUSH",
      "BTL_STAFF_FP_LOOP",
      "BTL_STAFF_FP_HURT",
      "BTL_STAFF_FP_DOT_HURT",
      "BTL_STAFF_FP_IDLE",
      "BTL_STAFF_BLOCK_DEF",
      "BTL_STAFF_BLOCK_START",
      "BTL_STAFF_BLOCK_END",
      "BTL_STAFF_DODGE",
      "BTL_STAFF_KD_FLYING",
      "BTL_STAFF_KD_LANDING",
      "BTL_STAFF_KD_HURT",
      "BTL_STAFF_KD_STAND_UP",
      "BTL_STAFF_COUNTER",
      "BTL_STAFF_GUARD_CRUSH",
      "BTL_DGUN_FP_LOOP",
      "BTL_DGUN_FP_HURT",
      "BTL_DGUN_FP_DOT_HURT",
      "BTL_DGUN_FP_IDLE",
      "BTL_DGUN_BLOCK_DEF",
      "BTL_DGUN_BLOCK_START",
      "BTL_DGUN_BLOCK_END",
      "BTL_DGUN_DODGE",
      "BTL_DGUN_KD_FLYING",
      "BTL_DGUN_KD_LANDING",
      "BTL_DGUN_KD_HURT",
      "BTL_DGUN_KD_STAND_UP",
      "BTL_DGUN_COUNTER",
      "BTL_DGUN_GUARD_CRUSH"}},
    {1000, {"ATK_DEF_1",   "ATK_DEF_2",   "ATK_DEF_3",   "ATK_DEF_4",   "ATK_DEF_5",   "ATK_DEF_6",
            "ATK_GLOVE_1", "ATK_GLOVE_2", "ATK_GLOVE_3", "ATK_GLOVE_4", "ATK_GLOVE_5", "ATK_GLOVE_6",
            "ATK_GUN_1",   "ATK_GUN_2",   "ATK_GUN_3",   "ATK_GUN_4",   "ATK_GUN_5",   "ATK_GUN_6",
            "ATK_STAFF_1", "ATK_STAFF_2", "ATK_STAFF_3", "ATK_STAFF_4", "ATK_STAFF_5", "ATK_STAFF_6",
            "ATK_DGUN_1",  "ATK_DGUN_2",  "ATK_DGUN_3",  "ATK_DGUN_4",  "ATK_DGUN_5",  "ATK_DGUN_6"}},
    {1500,
     {"SOC_AGREE", "SOC_NO", "SOC_BYE", "SOC_HAPPY", "SOC_LAUGH", "SOC_SAD", "SOC_CLAP_HANDS", "SOC_POINT", "SOC_RUSH",
      "SOC_YEAH", "SOC_AMUSE", "SOC_HI", "SOC_TIVATIVA", "SOC_COURTESY", "SOC_POKE"}},
    {4500, {"TRANS_IDLE", "TRANS_RUN_FRONT", "TRANS_RUN_BACK", "TRANS_ATK_DEF_1", "TRANS_ATK_DEF_2", "TRANS_SPAWN"}},
    {5000,
     {"VEHICLE_SRP1_IDLE", "VEHICLE_SRP1_RUN", "VEHICLE_SRP1_START", "VEHICLE_SRP1_STOP", "VEHICLE_SRP1_JUMP",
      "VEHICLE_SRP1_TURN_LEFT", "VEHICLE_SRP1_TURN_RIGHT", "VEHICLE_SRP1_LANDING"}},
    {5100,
     {"VEHICLE_SRP2_IDLE", "VEHICLE_SRP2_RUN", "VEHICLE_SRP2_START", "VEHICLE_SRP2_STOP", "VEHICLE_SRP2_JUMP",
      "VEHICLE_SRP2_TURN_LEFT", "VEHICLE_SRP2_TURN_RIGHT", "VEHICLE_SRP2_LANDING"}},
};

// Keywords that differ only in a trailing index; they are generated instead of listed.
struct SKeywordFamily {
    // Must take exactly one int, and the expanded keyword must fit the 32-byte buffer in
    // CreateKeyword.
    const char* pFormat;
    // Indices run from 0 to iCount - 1.
    int iCount;
    unsigned int uiFirst;
    bool bReduced; // also in tables 1 and 2
};

// "SKILL_0" is 2000 and "SKILL_199" is 2199. The index is written without leading zeros, so
// "SKILL_7" is found and "SKILL_007" is not.
constexpr SKeywordFamily kFamilies[] = {
    {"SKILL_%d", 200, 2000, true},
    {"QZB_%d", 50, 3000, false},
    {"TRIGGER_%d", 100, 4000, true},
    {"ITEM_USE_%d", 50, 6000, false},
};

// Table 1's named keywords; table 2 drops the ones marked and adds "TURN_LEFT".
struct SReducedKeyword {
    // Must be spelled as in kCharacterRuns, because the number is looked up there by name; an
    // unknown spelling would be registered under kNotFound.
    const char* pName;
    bool bOnlyFirst;
};

// Order carries no meaning here, unlike in the runs: each name brings its number from
// kCharacterRuns, so "SIT_HURT" is 10 in table 1 just as in the full table.
const SReducedKeyword kReduced[] = {
    {"NML_SPAWN", false},
    {"NML_IDLE_LOOP", false},
    {"NML_IDLE_01", false},
    {"NML_IDLE_02", false},
    {"NML_IDLE_HURT", false},
    {"SIT_DOWN", false},
    {"SIT_IDLE", false},
    {"SIT_UP", false},
    {"SIT_HURT", true},
    {"WALK_FRONT", false},
    {"RUN_FRONT", false},
    {"FAINTING", false},
    {"BTL_DEF_FP_LOOP", false},
    {"BTL_DEF_FP_HURT", false},
    {"BTL_DEF_BLOCK_DEF", false},
    {"BTL_DEF_BLOCK_START", false},
    {"BTL_DEF_BLOCK_END", false},
    {"BTL_DEF_DODGE", false},
    {"BTL_DEF_KD_FLYING", false},
    {"BTL_DEF_KD_LANDING", false},
    {"BTL_DEF_KD_HURT", false},
    {"BTL_DEF_KD_STAND_UP", false},
    {"BTL_DEF_STUN", false},
    {"BTL_DEF_QZB_TOSS_UP", false},
    {"BTL_DEF_QZB_TOSS_IDLE", false},
    {"BTL_DEF_QZB_TOSS_HURT", false},
    {"BTL_DEF_QZB_FALL_DOWN", false},
    {"BTL_DEF_QZB_FALL_DOWN_LANDING", false},
    {"BTL_DEF_QZB_FALL_DOWN_HURT", false},
    {"ATK_DEF_1", false},
    {"ATK_DEF_2", false},
    {"ATK_DEF_3", false},
    {"ATK_DEF_4", false},
    {"ATK_DEF_5", false},
    {"ATK_DEF_6", false},
    {"SOC_AGREE", false},
    {"SOC_NO", false},
    {"SOC_BYE", false},
    {"SOC_HAPPY", false},
    {"SOC_LAUGH", false},
    {"SOC_SAD", false},
    {"SOC_CLAP_HANDS", false},
    {"SOC_POINT", false},
    {"SOC_RUSH", false},
    {"SOC_YEAH", false},
    {"SOC_AMUSE", false},
    {"SOC_HI", false},
    {"SOC_TIVATIVA", false},
    {"SOC_COURTESY", false},
    {"SOC_POKE", false},
    {"TRANS_SPAWN", true},
};

// Numbered by position from 1, apart from the character numbering: "VEHICLE_IDLE" is 1 and
// "VEHICLE_LANDING" is 8. The "VEHICLE_SRP1_" and "VEHICLE_SRP2_" names are character keywords and
// do not belong here.
const char* const kVehicle[] = {"VEHICLE_IDLE", "VEHICLE_RUN",       "VEHICLE_START",      "VEHICLE_STOP",
                                "VEHICLE_JUMP", "VEHICLE_TURN_LEFT", "VEHICLE_TURN_RIGHT", "VEHICLE_LANDING"};

// The number of a named keyword of the character numbering.
unsigned int CharacterNumber(const std::string& name)
{
    // A linear search that recounts each run from its first number; "TURN_LEFT" is the twentieth
    // name of the run starting at 1 and gives 20. It is only used while the tables are being
    // filled.
    for (const SKeywordRun& run : kCharacterRuns) {
        unsigned int number = run.uiFirst;
        for (const char* keyword : run.names) {
            if (name == keyword)
                return number;
            ++number;
        }
    }
    // The generated families are not searched, so a name such as "SKILL_3" ends here too.
    return CQelMatchingTable::kNotFound;
}

} // namespace

CQelPLCharacterParser* CQelPLCharacterParser::GetInstance()
{
    // Built on the first call, which therefore also pays for filling the tables and reading the
    // projectile file; later calls return the same object.
    static CQelPLCharacterParser s_parser;
    return &s_parser;
}

CQelPLCharacterParser::CQelPLCharacterParser()
{
    // The tables are filled here, so whoever gets the instance can look keywords up at once.
    CreateKeyword();
}

// Fills the full and the two reduced character tables, then the vehicle table, then the projectile
// table from its file. A keyword has the same number in every character table that holds it, so a
// number found through one of them means the same in the others.
void CQelPLCharacterParser::CreateKeyword()
{
    CQelMatchingTable& full = m_aTable[KEYWORD_CHARACTER];
    CQelMatchingTable& reduced = m_aTable[KEYWORD_CHARACTER_REDUCED];
    CQelMatchingTable& reduced2 = m_aTable[KEYWORD_CHARACTER_REDUCED_2];
    for (const SKeywordRun& run : kCharacterRuns) {
        unsigned int number = run.uiFirst;
        for (const char* keyword : run.names) {
            if (number != 1) // "NML_SPAWN" is only in the reduced sets
                full.Add(keyword, number);
            // Counts the skipped name as well; otherwise "NML_IDLE_LOOP" would slip from 2 to 1
            // and no longer agree with CharacterNumber.
            ++number;
        }
    }
    for (const SReducedKeyword& keyword : kReduced) {
        // Taken from the runs instead of being counted here, which keeps the reduced tables in
        // step when a run grows.
        const unsigned int number = CharacterNumber(keyword.pName);
        reduced.Add(keyword.pName, number);
        if (!keyword.bOnlyFirst)
            reduced2.Add(keyword.pName, number);
    }
    // Table 1 has no "TURN_LEFT", so it cannot come from kReduced, whose entries all go into table
    // 1.
    reduced2.Add("TURN_LEFT", CharacterNumber("TURN_LEFT"));
    for (const SKeywordFamily& family : kFamilies) {
        for (int i = 0; i < family.iCount; ++i) {
            char keyword[32];
            std::snprintf(keyword, sizeof keyword, family.pFormat, i);
            // "TRIGGER_42" becomes 4000 + 42 = 4042.
            const unsigned int number = family.uiFirst + static_cast<unsigned int>(i);
            full.Add(keyword, number);
            if (family.bReduced) {
                reduced.Add(keyword, number);
                reduced2.Add(keyword, number);
            }
        }
    }
    for (unsigned int i = 0; i < std::size(kVehicle); ++i)
        m_aTable[KEYWORD_VEHICLE].Add(kVehicle[i], i + 1);
    // The result does not affect the keyword tables above, which stay usable when the file cannot
    // be read.
    LoadLuaProjectileEffectType(kProjectileFile);
}

// Asks the tables in the caller's order and returns the first hit. "NML_SPAWN" is missing from the
// full table, so it is found, as 1, only if the order names a reduced one.
unsigned int CQelPLCharacterParser::FindKey(const std::string& keyword,
                                            std::initializer_list<EKeywordTable> order) const
{
    for (EKeywordTable table : order) {
        const unsigned int number = m_aTable[table].GetKey(keyword);
        if (number != CQelMatchingTable::kNotFound)
            return number;
    }
    return CQelMatchingTable::kNotFound;
}

// The order matters more here than in FindKey, because numbers repeat between tables: 1 is
// "NML_SPAWN" in the reduced tables and "VEHICLE_IDLE" in the vehicle table. Null means that none
// of the listed tables has the number.
const std::string* CQelPLCharacterParser::FindString(unsigned int number,
                                                     std::initializer_list<EKeywordTable> order) const
{
    for (EKeywordTable table : order)
        if (const std::string* keyword = m_aTable[table].GetString(number))
            return keyword;
    return nullptr;
}

// Reads blocks opened by BEGIN_ENERGY_TYPE and closed by END_ENERGY_TYPE, with entries of the form
// name = number between them. Returns false when the file cannot be opened for reading or an "="
// is missing; entries added before a syntax error stay in the table.
bool CQelPLCharacterParser::LoadLuaProjectileEffectType(const std::string& path)
{
    CQelTokenizer tokens(path.c_str(), nullptr);
    if (!tokens.IsSuccess())
        return false;
    CQelMatchingTable& table = m_aTable[KEYWORD_PROJECTILE_EFFECT];
    // The token after a name must be "=": otherwise the form is broken at that token's line.
    const auto expectAssign = [&]() {
        int line = 0;
        if (tokens.PeekNextToken(nullptr, &line) == "=")
            return true;
        HandleError("error syntax Line:%d \n", line);
        return false;
    };
    bool inBlock = false;
    for (;;) {
        const std::string token = tokens.PeekNextToken();
        // An empty token is taken as the end of the input and counts as success.
        if (token.empty())
            return true;
        // Outside a block any other token is passed over, so unrelated content around the blocks
        // does no harm.
        if (!inBlock) {
            if (token == "BEGIN_ENERGY_TYPE") {
                if (!expectAssign())
                    return false;
                // The token after the "=" is consumed whatever it is; left unread, it would be
                // taken for the first entry's name.
                tokens.PeekNextToken();
                inBlock = true;
            }
        } else if (token == "END_ENERGY_TYPE") {
            // Reading goes on afterwards, so one file may hold several blocks, all feeding the
            // same table.
            inBlock = false;
        } else {
            if (!expectAssign())
                return false;
            const std::string value = tokens.PeekNextToken();
            // atoi yields 0 for text that does not start with a number, so such a value is stored
            // as 0 and not reported.
            table.Add(token, static_cast<unsigned int>(std::atoi(value.c_str())));
        }
        // Each pass has peeked one to three tokens; they are dropped together here, before the
        // next statement is read.
        tokens.PopToPeek();
    }
}

void CQelPLCharacterParser::HandleError(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 511 characters and still terminated. Only a formatting failure gives a
    // negative result, and then the previous message is kept.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (written < 0) {
        RWS_ASSERT(false, "nBuf >= 0 Failed");
        return;
    }
    m_strError = buffer;
}
