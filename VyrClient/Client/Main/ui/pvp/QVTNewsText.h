// The news board's texts while a tournament runs: the four notice lines of
// the current stages or the prize layout, the prize lines, the ticker's
// next-step line and the headline's page, all from the tournament state and
// the tournament table.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct sTOLVAR_SETTINGS;

namespace qvt_news {

// The tournament state as the news board reads it.
struct SState {
    std::uint8_t byMainState = 0;
    std::int32_t nMainTime = 0; // the next step, seconds since 1970
    std::uint16_t wNumber = 0;
    std::array<std::uint8_t, 2> abyMatchState{}; // individual, team
    std::array<std::int32_t, 2> anMatchTime{};
    std::array<std::uint32_t, 2> adwRemain{};
    std::uint8_t byEntryKind = 0xFF;
    std::uint8_t byEntryState = 0xFF;
};

// The avatar's state, or the copy the globals keep while there is no avatar.
SState ReadState();
const sTOLVAR_SETTINGS* Table();

// What the notice lines become: a line left empty (nullopt) keeps its text.
struct SNotice {
    std::array<std::optional<std::wstring>, 4> lines;
    int iNoticeType = -1; // the colour layout to apply, -1 for none
    bool bAskIndividualPrize = false;
    bool bAskTeamPrize = false;
};
SNotice MatchNotice(const sTOLVAR_SETTINGS& table, const SState& state);

// One prize line: type 0 one competition, 1 both ended; -1 for a type that changes nothing.
std::optional<std::wstring> PrizeText(int type, std::uint8_t matchType, const std::wstring& winner,
                                      const std::wstring& runnerUp);
// The ticker's line for the individual (0) or team competition; empty outside the open states.
std::wstring NextStepString(const SState& state, std::uint8_t matchType, const std::wstring& previous);

bool IsOpen(std::uint8_t mainState);

} // namespace qvt_news
