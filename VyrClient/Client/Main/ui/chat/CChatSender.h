// What a finished chat line is: a server command, a social action, a local
// help or automatic-battle line, a party invitation, or a line for the chat
// server on the channel of the chat window's mode.
#pragma once
#include <cstdint>
#include <map>
#include <string>

class CChatGui;
class CQelSob;
struct sCHAT_COMMAND_TBLDAT;

class CChatSender
{
public:
    // Process_Parsing's answers beside the channels 0-6.
    static constexpr int kParseLocal = 7;
    static constexpr int kParseConsumed = 12;
    static constexpr int kParsePlain = 13;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    struct SSocialAction {
        CQelSob* pAction;
        const sCHAT_COMMAND_TBLDAT* pCommand;
    };

    bool Create(CChatGui* owner);
    void Destroy();
    void UnregAllSocialAction();
    void RegSocialAction(CQelSob* action);
    std::size_t GetSocialActionCount() const { return m_mapSocialAction.size(); }

    void InputText(const wchar_t* line);
    void Process_Send(const wchar_t* line);
    int Process_Parsing(std::wstring& output, const wchar_t* line, unsigned char& subKind);
    std::uint32_t GetSocialActionHandle(std::wstring& command);
    static bool HaveShortCut(std::wstring& rest, std::wstring& line, std::string firstKey, std::string secondKey);

private:
    CChatGui* m_pOwner = nullptr;
    std::map<std::uint32_t, SSocialAction> m_mapSocialAction;
};
