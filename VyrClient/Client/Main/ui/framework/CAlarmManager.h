// The one door through which the client tells the player something: a DST_ key's
// text shown as its alarm definition says (box, chat line, notice).
#pragma once
#include <list>
#include <map>
#include <string>
#include <vector>

#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"

class CDisplayParser;

struct sALARMITEM {
    unsigned int uiType = 4;
    float fTime = 0.0f;
    int iPopup = 0;
    int iInput = 0;
    int iThird = 0;
    int iAllowDuplicate = 0;
    int iFifth = 0;
    std::list<sMsgBoxCustomBtn> listButtons;
};

class CAlarmManager
{
public:
    enum EOutput : unsigned int {
        OUTPUT_NONE = 0x00,
        OUTPUT_MSGBOX = 0x01,
        OUTPUT_UPDATE = 0x02,
        OUTPUT_SYSTEM_CHAT = 0x04,
        OUTPUT_TIMEFIXED_NOTIFY = 0x08,
        OUTPUT_NOTIFY = 0x10,
        OUTPUT_NOTICE_CHAT = 0x20,
    };

    static CAlarmManager* GetInstance();

    void AlarmMessage(std::string key, int type = 0, sMsgBoxData* data = nullptr, float time = 0.0f, int = 0, int = 0);

    // The formatted variants take typed arguments: the text is checked against them.
    template <class... A>
    void FormattedAlarmMessage(std::string key, int type, sMsgBoxData* data, const A&... args)
    {
        const std::vector<SVyrFormatArg> list{SVyrFormatArg(args)...};
        vFormattedAlarmMessage(key, type, 0.0f, data, list);
    }
    template <class... A>
    void FormattedAlarmMessageTimed(std::string key, int type, float time, sMsgBoxData* data, const A&... args)
    {
        const std::vector<SVyrFormatArg> list{SVyrFormatArg(args)...};
        vFormattedAlarmMessage(key, type, time, data, list);
    }
    template <class... A>
    void UpdateFormattedAlarmMessage(std::string key, int type, sMsgBoxData* data, const A&... args)
    {
        const std::vector<SVyrFormatArg> list{SVyrFormatArg(args)...};
        UpdatevFormattedAlarmMessage(key, type, data, list);
    }
    // A "System" chat line from a wide format given by code.
    template <class... A>
    void FormattedSystemMessage(const wchar_t* format, const A&... args)
    {
        const std::vector<SVyrFormatArg> list{SVyrFormatArg(args)...};
        vFormattedAlarmMessage(format, list);
    }

    void vFormattedAlarmMessage(std::string& key, int type, float time, sMsgBoxData* data,
                                std::span<const SVyrFormatArg> args);
    void UpdatevFormattedAlarmMessage(std::string& key, int type, sMsgBoxData* data,
                                      std::span<const SVyrFormatArg> args);
    void vFormattedAlarmMessage(const wchar_t* format, std::span<const SVyrFormatArg> args);

    // A ready text without any definition.
    void AlarmMessage(const wchar_t* text, unsigned int type, const char* key, int popup, int input, float time,
                      sMsgBoxData* data, std::list<sMsgBoxCustomBtn>* buttons);

    // boxText, when given, is the text for the message box (its arguments escaped for mark-up).
    void AlarmProcess(const wchar_t* text, std::string& key, int type, sMsgBoxData* data, float time, int update,
                      const wchar_t* boxText = nullptr);

    void ResetRepeatCheck();

    bool ParseData(const CDisplayParser& parser, std::string file, int type);
    // The same parse over text in memory.
    bool ParseText(const CDisplayParser& parser, const char* text, int type);

    void ErrorMessage(const char* id, const char* message);

    const sALARMITEM* FindAlarm(const std::string& key, int type) const;
    void Clear();

private:
    CAlarmManager() { ResetRepeatCheck(); }
    template <class Tokenizer>
    bool Parse(const CDisplayParser& parser, Tokenizer& tokenizer, int type);
    std::map<std::string, sALARMITEM>& Map(int type) { return type ? m_mapSync : m_mapClient; }
    bool IsRepeated(const std::string& key, int type);
    void Format(std::string& key, int type, float time, sMsgBoxData* data, std::span<const SVyrFormatArg> args,
                int update);

    std::map<std::string, sALARMITEM> m_mapSync;
    std::map<std::string, sALARMITEM> m_mapClient;
    int m_iLastType = -1;
    std::string m_strLastKey;
    int m_iRepeatCount = 0;
};
