// Turns the say, dice, skill-text and battle messages into chat lines: each
// goes to the chat log (the newest 51) and to every output window, and a
// spoken line raises a balloon over its speaker.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "core/RwsEventHandler.h"

class CChatGui;
class CChatDisplayGui;

enum eChatType : std::uint8_t {
    CHAT_TYPE_GENERAL = 0,
    CHAT_TYPE_TRADE = 1,
    CHAT_TYPE_FIND_PARTY = 2,
    CHAT_TYPE_GUILD = 3,
    CHAT_TYPE_PARTY = 4,
    CHAT_TYPE_WHISPER = 5,
    CHAT_TYPE_SHOUT = 6,
    CHAT_TYPE_SYSTEM = 7,
    CHAT_TYPE_SYSTEM_SUB = 8,
    CHAT_TYPE_NOTIFY = 9,
    CHAT_TYPE_EFFECT = 10,
};

class CChatReceiver : public RWS::CEventHandler
{
public:
    struct SChatLog {
        std::wstring strText;
        std::uint8_t byType;
    };
    using LogList = std::list<SChatLog>;
    static constexpr std::size_t kMaxLog = 51;
    static constexpr std::size_t kLineUnits = 512;

    bool Create(CChatGui* owner);
    void Destroy();

    void RegisterNotify(CChatDisplayGui* display);
    void UnregisterNotify(CChatDisplayGui* display);
    void Chatlog_Save(std::uint8_t kind, const wchar_t* text);
    LogList::const_iterator Begin() const { return m_listLog.begin(); }
    LogList::const_iterator End() const { return m_listLog.end(); }

    static std::wstring GetMsgTypeString(std::uint8_t kind, std::uint8_t channel);
    static std::wstring GetChannelString(std::uint8_t channel);
    void BattleNotification(RWS::CMsg& msg);
    void HandleEvents(RWS::CMsg& msg) override;

private:
    void SayMessage(const void* data);
    void DiceResult(const void* data);
    void SkillInfoText(const void* data);
    // A finished line: into the log, then to every window, in its own colour when it has one.
    void Deliver(std::uint8_t kind, const std::wstring& line, const unsigned int* colour = nullptr);

    CChatGui* m_pOwner = nullptr;
    LogList m_listLog;
    std::vector<CChatDisplayGui*> m_vecDisplay;
    bool m_bLinked = false;
};
