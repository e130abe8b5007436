// The match side dialogs that list the enemy's fighters (side dialogs 500,
// 502 and 503): the versus mark, both team names, the enemy caption, five
// rows of a name and a class icon 24 pixels left of it, and both teams'
// stage scores. Each dialog keeps when it fills, colours and empties a row.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/pvp/MatchSideDialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class MatchMemberDialog : public MatchSideDialog
{
public:
    static constexpr std::uint32_t kNoMember = 0xFFFFFFFF;

    std::uint32_t GetRowMember(int row) const { return m_aEnemyMember[static_cast<std::size_t>(row)].m_hMember; }
    gui::CStaticBox* GetRowName(int row) const { return m_aEnemyMember[static_cast<std::size_t>(row)].m_pstbName; }
    CSurfaceGui& GetRowIcon(int row) { return *m_aEnemyMember[static_cast<std::size_t>(row)].m_surClassIcon; }
    CNumberGui& GetBlueScore() { return m_numBlueScore; }
    CNumberGui& GetRedScore() { return m_numRedScore; }
    long long GetBlueScoreValue() const { return m_llBlue; }
    long long GetRedScoreValue() const { return m_llRed; }

protected:
    struct Names {
        const char* surface;
        const char* form;
        const char* firstTeam;
        const char* secondTeam;
    };
    struct SEnemyMember {
        gui::CStaticBox* m_pstbName = nullptr;
        std::unique_ptr<CSurfaceGui> m_surClassIcon = std::make_unique<CSurfaceGui>();
        std::uint32_t m_hMember = kNoMember;
    };

    // `unset` is the scores' value before any is set; a negative one draws nothing.
    MatchMemberDialog(const char* name, int sideDialogId, std::span<const Message> messages, long long unset);
    ~MatchMemberDialog() override;

    // Loads the form with its root, rows and common boxes, each row's name
    // box hidden. False when one is missing.
    bool CreateForm(const Names& names, gui::CStaticBox*& firstTeam, gui::CStaticBox*& secondTeam);
    // The versus mark, both teams', the enemy caption and `titleKey`'s title.
    void SetCaptions(const char* titleKey);
    // Both scores made, the blue one right of the red one.
    bool CreateScores();
    // Both team names coloured: the avatar's `mine`, the other `other`.
    void ColourTeams(bool firstIsMine, unsigned int mine, unsigned int other);
    void SetScores(long long blue, long long red);

    // Fills the next free row from the top with a member and shows it, its
    // name coloured `colour` when there is one; false when all are taken.
    bool AddRow(std::size_t& at, std::uint32_t serial, std::uint8_t byClass, const wchar_t* name,
                std::optional<unsigned int> colour);
    // The row of `serial` recoloured, or emptied when its member `left`; no
    // row, or the empty serial, changes nothing.
    void UpdateRow(std::uint32_t serial, std::optional<unsigned int> colour, bool left);
    // Every icon by its name box.
    void PlaceIcons();
    // Icons and scores follow the dialog.
    void FollowMove();
    void RenderScores();
    // Unlinks, lets the icons' textures go and destroys scores and components.
    void DestroyDialog();

    std::array<SEnemyMember, kRows> m_aEnemyMember;
    CNumberGui m_numBlueScore;
    CNumberGui m_numRedScore;
    long long m_llBlue, m_llRed;
    gui::CStaticBox* m_pEnemyMember = nullptr;

private:
    gui::CStaticBox* m_pFirstTeamName = nullptr;
    gui::CStaticBox* m_pSecondTeamName = nullptr;
};
