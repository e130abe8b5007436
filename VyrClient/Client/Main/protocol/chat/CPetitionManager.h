// The player's one open petition to the game masters and, while a game
// master talks to the player about it, that conversation.
#pragma once
#include <cstdint>
#include <string>

class CPetitionManager
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint16_t kAccepted = 300;
    static constexpr std::uint16_t kNotInGame = 1331;
    static constexpr std::uint16_t kAlreadyChatting = 1332;

    virtual ~CPetitionManager() = default;

    static bool CreateInstance();
    static void DestroyInstance();
    static CPetitionManager* GetInstance() { return m_pInstance; }
    // Where the manager learns the active stage's name (null: none).
    static void LinkActiveStageName(const char* (*source)()) { m_pfnActiveStageName = source; }

    void SetPetitionID(std::uint32_t id);
    void SetPetitionContent(std::int32_t category, std::int32_t subCategory, const wchar_t* text);
    void FinishPetition();
    // True when a chat began: a refused start, or one whose answer could not be sent, changes nothing.
    bool StartGMChatting(std::uint32_t petitionId, std::uint32_t gmId, const wchar_t* gmName,
                         std::int32_t satisfaction);
    void EndGMChatting();

    std::uint32_t GetPetitionID() const { return m_uiPetitionID; }
    std::int32_t GetCategory() const { return m_iCategory; }
    std::int32_t GetCategory2() const { return m_iCategory2; }
    const wchar_t* GetPetitionContent() const { return m_wstrContent.c_str(); }
    std::uint32_t GetChattingGMID() const { return m_uiChattingGMID; }
    const wchar_t* GetChattingGMName() const { return m_wstrGMName.c_str(); }
    bool IsGMChatting() const { return m_bGMChatting != 0; }
    bool IsNeedSatisfation() const { return m_bNeedSatisfation != 0; }

private:
    CPetitionManager() = default;
    std::uint16_t AnswerFor() const;

    static CPetitionManager* m_pInstance;
    static inline const char* (*m_pfnActiveStageName)() = nullptr;

    std::uint32_t m_uiPetitionID = kNone;
    std::int32_t m_iCategory = -1;
    std::int32_t m_iCategory2 = -1;
    std::wstring m_wstrContent;
    std::uint32_t m_uiChattingGMID = kNone;
    std::wstring m_wstrGMName;
    std::uint32_t m_bGMChatting = 0;
    std::uint32_t m_bNeedSatisfation = 0;
};
