// Alarm definitions (.alm) and the dispatch of a key's text to its outputs.
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"

#include <cstdlib>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/text/QelTokenizer.h"

namespace {

// Any nonzero type reads string table 1, zero reads table 0. An empty text is reported as null, so
// callers need only one test.
const wchar_t* LookUp(const std::string& key, int type)
{
    const wchar_t* text = CDisplayStringManager::GetInstance()->FindString(key, type ? 1u : 0u);
    return text && *text ? text : nullptr;
}

// The event carries the length in 16 bits, so it is capped rather than wrapped: 70000 characters
// give 65535, where a plain cast would give 4464.
std::uint16_t ChatLength(const wchar_t* text)
{
    const std::size_t n = std::wcslen(text);
    return static_cast<std::uint16_t>(n > 0xFFFF ? 0xFFFF : n);
}

void SystemLine(const wchar_t* name, const wchar_t* text)
{
    CVyrEventGenerator::SayMessage(7, name, ChatLength(text), text, 0xFFFFFFFF, 255);
}

// The order is the order of the fields in a definition, because a comma moves on by adding one.
// The last three states repeat for each button.
enum EParseState {
    PARSE_STATE_ALARM_ID,
    PARSE_STATE_ALARM_TYPE,
    PARSE_STATE_UNKNOW,
    PARSE_STATE_UNKNOW2,
    PARSE_STATE_UNKNOW3,
    PARSE_STATE_UNKNOW4,
    PARSE_STATE_UNKNOW5,
    PARSE_STATE_MSGBOX_BTN_HAS_BUTTON,
    PARSE_STATE_MSGBOX_BTN_MSG_STRING,
    PARSE_STATE_MSGBOX_BTN_TOOLTIP_STRING,
};

// Indexed by EParseState, so both lists must keep the same order and length.
const char* const kTwiced[] = {
    "PARSE_STATE_ALARM_ID value input is twiced",
    "PARSE_STATE_ALARM_TYPE value input is twiced",
    "PARSE_STATE_UNKNOW value input is twiced",
    "PARSE_STATE_UNKNOW2 value input is twiced",
    "PARSE_STATE_UNKNOW3 value input is twiced",
    "PARSE_STATE_UNKNOW4 value input is twiced",
    "PARSE_STATE_UNKNOW5 value input is twiced",
    "PARSE_STATE_MSGBOX_BTN_HAS_BUTTON value input is twiced",
    "PARSE_STATE_MSGBOX_BTN_MSG_STRING value input is twiced",
    "PARSE_STATE_MSGBOX_BTN_TOOLTIP_STRING value input is twiced",
};

int ToInt(const std::string& token)
{
    return std::atoi(token.c_str());
}

// Collects the three fields of one button until a comma or semicolon closes the group.
struct SPendingButton {
    int iHas = 0;
    std::string strMsg;
    std::string strTip;

    void AddTo(sALARMITEM& item)
    {
        // Only a flag of exactly 1 yields a button; other groups are read and dropped.
        if (iHas == 1)
            item.listButtons.push_back(sMsgBoxCustomBtn{1.0f, strMsg, strTip});
        *this = SPendingButton{};
    }
};

} // namespace

// Built on the first call and shared by all callers afterwards.
CAlarmManager* CAlarmManager::GetInstance()
{
    static CAlarmManager instance;
    return &instance;
}

// Here type picks both the string table and the definition map, not the outputs. A key without
// text ends in a warning and shows nothing, even if it has an alarm definition.
void CAlarmManager::AlarmMessage(std::string key, int type, sMsgBoxData* data, float time, int, int)
{
    // A result without a name (success among them) has nothing to say: no box and no line.
    if (key.empty())
        return;
    const wchar_t* text = LookUp(key, type);
    if (!text) {
        RWS_WARNING(false, "Couldnt find text for key: " << key);
        return;
    }
    const std::wstring copy = text; // the box may change the tables' neighbours while it shows
    AlarmProcess(copy.c_str(), key, type, data, time, 0);
}

// Formats the text twice, since chat lines and notices show it plain while the message box reads
// mark-up. A missing text ends the call silently.
void CAlarmManager::Format(std::string& key, int type, float time, sMsgBoxData* data,
                           std::span<const SVyrFormatArg> args, int update)
{
    if (key.empty())
        return;
    const wchar_t* format = LookUp(key, type);
    if (!format)
        return;
    std::wstring plain;
    std::wstring markup;
    const bool ok = VyrFormatText(format, args, plain);
    // Departure [markup-arguments-escaped]: the mark-up form takes its arguments escaped.
    SVyrFormatOptions escaped;
    escaped.bEscapeMarkup = true;
    VyrFormatText(format, args, markup, escaped);
    // A mismatch is only logged; whatever the formatter produced is still passed on.
    RWS_WARNING(ok, "The text of " << key << " does not fit its arguments");
    AlarmProcess(plain.c_str(), key, type, data, time, update, markup.c_str());
}

void CAlarmManager::vFormattedAlarmMessage(std::string& key, int type, float time, sMsgBoxData* data,
                                           std::span<const SVyrFormatArg> args)
{
    Format(key, type, time, data, args, 0);
}

// Passes a time of zero, which leaves the definition's own time in force, and the update flag that
// AlarmProcess checks.
void CAlarmManager::UpdatevFormattedAlarmMessage(std::string& key, int type, sMsgBoxData* data,
                                                 std::span<const SVyrFormatArg> args)
{
    Format(key, type, 0.0f, data, args, 1);
}

void CAlarmManager::vFormattedAlarmMessage(const wchar_t* format, std::span<const SVyrFormatArg> args)
{
    std::wstring line;
    if (format && *format)
        VyrFormatText(format, args, line);
    SystemLine(L"System", line.c_str());
}

// In this overload type is a mask of EOutput bits and no definition is looked up. Only the chat,
// box and notify bits have a branch here. The box is sent with duplicates allowed and as a new
// box, not an update.
void CAlarmManager::AlarmMessage(const wchar_t* text, unsigned int type, const char* key, int popup, int input,
                                 float time, sMsgBoxData* data, std::list<sMsgBoxCustomBtn>* buttons)
{
    if (!text || !*text)
        return;
    if (type & OUTPUT_SYSTEM_CHAT)
        SystemLine(L"System", text);
    if (type & OUTPUT_MSGBOX)
        CVyrEventGenerator::MsgBoxShow(key, text, popup, input, time, data, buttons, 1, 0);
    if (type & OUTPUT_NOTIFY)
        CVyrEventGenerator::NotifyMessage(0, text);
}

bool CAlarmManager::IsRepeated(const std::string& key, int type)
{
    if (key == m_strLastKey && type == m_iLastType) {
        const int before = m_iRepeatCount++;
        return before > 2;
    }
    m_iRepeatCount = 0;
    return false;
}

// Looks up the definition and sends the text to each output whose bit is set. Bits combine: 0x05
// gives a System line and a message box.
void CAlarmManager::AlarmProcess(const wchar_t* text, std::string& key, int type, sMsgBoxData* data, float time,
                                 int update, const wchar_t* boxText)
{
    // Works on a copy, so the time override below never reaches the stored definition. A key
    // without a definition keeps the defaults, whose type 4 means one System chat line.
    sALARMITEM item;
    if (const sALARMITEM* found = FindAlarm(key, type))
        item = *found;
    // An update must not repeat chat lines, so it goes on only for definitions with a box or
    // update bit. A key without a definition stops here.
    if (update && !(item.uiType & (OUTPUT_MSGBOX | OUTPUT_UPDATE)))
        return;
    constexpr unsigned int kShown = OUTPUT_MSGBOX | OUTPUT_UPDATE | OUTPUT_TIMEFIXED_NOTIFY | OUTPUT_NOTIFY;
    if (!(item.uiType & kShown) && IsRepeated(key, type))
        return;
    // Only a positive time replaces the defined one; zero means the caller has no wish.
    if (time > 0.0f)
        item.fTime = time;
    if (item.uiType & OUTPUT_SYSTEM_CHAT)
        SystemLine(L"System", text);
    if (item.uiType & OUTPUT_NOTIFY)
        CVyrEventGenerator::NotifyMessage(0, text);
    if (item.uiType & OUTPUT_TIMEFIXED_NOTIFY)
        CVyrEventGenerator::TimeFixedNotifyMessage(1, key, text);
    if (item.uiType & OUTPUT_NOTICE_CHAT)
        SystemLine(L"Notice", text);
    if (item.uiType & OUTPUT_MSGBOX)
        CVyrEventGenerator::MsgBoxShow(key.c_str(), boxText ? boxText : text, item.iPopup, item.iInput, item.fTime,
                                       data, &item.listButtons, item.iAllowDuplicate, update);
}

void CAlarmManager::ResetRepeatCheck()
{
    m_strLastKey.clear();
    m_iLastType = -1;
    m_iRepeatCount = 0;
}

// Returns null for an unknown key. The pointer leads into the map, so it is invalid after Clear.
const sALARMITEM* CAlarmManager::FindAlarm(const std::string& key, int type) const
{
    const auto& map = type ? m_mapSync : m_mapClient;
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Drops both maps and the repeat state together, so nothing from the old definitions carries over.
void CAlarmManager::Clear()
{
    m_mapSync.clear();
    m_mapClient.clear();
    ResetRepeatCheck();
}

// Null arguments are printed as "NULL" so that the report itself cannot fail on them.
void CAlarmManager::ErrorMessage(const char* id, const char* message)
{
    RWS_ASSERT(false, "[ " << (id ? id : "NULL") << " ] " << (message ? message : "NULL"));
}

// Reads the definitions through the language pack's loader when a language pack is active, and
// otherwise leaves the loading to the tokenizer. False means the file could not be read or its
// contents were refused.
bool CAlarmManager::ParseData(const CDisplayParser& parser, std::string file, int type)
{
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    const bool fromPack = packs && (packs->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveLanguage);
    CQelTokenizer tokenizer(file.c_str(), fromPack ? &LanguagePackLoad : nullptr);
    if (!tokenizer.IsSuccess())
        return false;
    return Parse(parser, tokenizer, type);
}

bool CAlarmManager::ParseText(const CDisplayParser& parser, const char* text, int type)
{
    // A null text is parsed as an empty one, which ends at once without adding entries.
    CQelTokenizer tokenizer(text ? text : "");
    if (!tokenizer.IsSuccess())
        return false;
    return Parse(parser, tokenizer, type);
}

// Walks the tokens with one state per field: a comma moves to the next field and a semicolon in
// the last one stores the record. Definitions stored before an error stay in the map.
template <class Tokenizer>
bool CAlarmManager::Parse(const CDisplayParser& parser, Tokenizer& tokenizer, int type)
{
    auto& map = Map(type);
    EParseState state = PARSE_STATE_ALARM_ID;
    bool valueSet = false;
    std::string id;
    sALARMITEM item;
    SPendingButton button;
    for (;;) {
        // The position stays below zero when no token is left, which ends the parse with success.
        // A record not yet closed by its semicolon is dropped.
        int pos = -1;
        const std::string token = tokenizer.PeekNextToken(&pos, nullptr);
        tokenizer.PopToPeek();
        if (pos < 0)
            return true;
        if (token == ",") {
            switch (state) {
            case PARSE_STATE_ALARM_ID:
                // A definition without a key could not be stored, so the whole parse stops; a type
                // of zero is only reported.
                if (id.empty()) {
                    ErrorMessage(id.c_str(), "PARSE_STATE_ALARM_ID is invalid");
                    return false;
                }
                break;
            case PARSE_STATE_ALARM_TYPE:
                if (item.uiType == OUTPUT_NONE)
                    ErrorMessage(id.c_str(), "PARSE_STATE_ALARM_TYPE is invalid");
                break;
            case PARSE_STATE_MSGBOX_BTN_TOOLTIP_STRING:
                // A comma after the tooltip means another button follows, so the state goes back
                // to the button flag instead of running past the last state.
                button.AddTo(item);
                state = PARSE_STATE_MSGBOX_BTN_HAS_BUTTON;
                valueSet = false;
                continue;
            default: break;
            }
            // A field left empty keeps its default: in "KEY,,1" the type stays 4 and iPopup
            // becomes 1.
            state = static_cast<EParseState>(state + 1);
            valueSet = false;
            continue;
        }
        // The semicolon ends a record only in the tooltip field; in an earlier field it is taken
        // as a value.
        if (token == ";" && state == PARSE_STATE_MSGBOX_BTN_TOOLTIP_STRING) {
            button.AddTo(item);
            // Records whose key the parser does not know are read to their end but not stored. For
            // a repeated key the last record wins.
            if (parser.HasKey(id))
                map[id] = item;
            id.clear();
            item = sALARMITEM{};
            state = PARSE_STATE_ALARM_ID;
            valueSet = false;
            continue;
        }
        // Each field takes one token, so a second one usually means a missing comma, and the
        // fields after it would be shifted.
        if (valueSet) {
            ErrorMessage(id.c_str(), kTwiced[state]);
            return false;
        }
        valueSet = true;
        switch (state) {
        case PARSE_STATE_ALARM_ID: id = token; break;
        case PARSE_STATE_ALARM_TYPE: item.uiType = static_cast<unsigned int>(ToInt(token)); break;
        case PARSE_STATE_UNKNOW: item.iPopup = ToInt(token); break;
        case PARSE_STATE_UNKNOW2: item.iInput = ToInt(token); break;
        case PARSE_STATE_UNKNOW3: item.iThird = ToInt(token); break;
        case PARSE_STATE_UNKNOW4: item.iAllowDuplicate = ToInt(token); break;
        case PARSE_STATE_UNKNOW5: item.iFifth = ToInt(token); break;
        case PARSE_STATE_MSGBOX_BTN_HAS_BUTTON: button.iHas = ToInt(token); break;
        case PARSE_STATE_MSGBOX_BTN_MSG_STRING: button.strMsg = token; break;
        case PARSE_STATE_MSGBOX_BTN_TOOLTIP_STRING: button.strTip = token; break;
        }
    }
}
