// The running tournament's steps as notices: each code's one or two notices
// in their order and kind, with the avatar's name and the stages' texts in
// their formats; the state changes that start and end the tournament; long
// formats and texts cut; a code past the last shows nothing.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tourneyprogresstest {

// Messages go in through RWS::_SendMsg, notice events come out, and a recorder turns each of those
// into one string in got. Both kinds of notice land in the same vector, so their order among each
// other can be checked.
class TournamentProgressNoticesTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The texts all differ, so an expected string tells which key was used. Where a text
        // serves as a format, %% has to come out as a single percent sign.
        dlgtest::Texts texts = {{"DST_TOLVAR_PROGRESS_MESSAGE_START", L"empieza"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_RECEIVE_NEWS", L"noticias"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_ENTERING", L"entrad"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_ENTERING2", L"entrad2"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_BEFORE_1MIN", L"un minuto"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_BEFORE_1MIN2", L"un minuto2"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MATCH_END", L"%s termin\u00F3 %s"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MATCH_WINNER", L"pasa a %s"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MATCH_LOSER", L"fuera de %s"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MATCH_ALL_FINISHED", L"acab\u00F3 %s al 100%%"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MATCH_DECISION_NEXT", L"luego %s"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MATCH_BEFORE_10SEC", L"%s en 10"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_SEMI_FINAL_RUNNING", L"semifinal en curso"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_FINAL_WAIT_LOSER", L"esperad"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_FINAL_WAIT_LOSER1", L"esperad1"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_END", L"termina"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_MINOR", L"previa"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_32", L"32"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_16", L"16"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_8", L"8"},
                                {"DST_TOLVAR_PROGRESS_MESSAGE_SF", L"semi"},
                                {"DST_TOLVAR_REQUEST_MINOR", L"inscripci\u00F3n previa"},
                                {"DST_TOLVAR_REQUEST_MAJOR", L"inscripci\u00F3n final"}};
        // Runs before LoadTexts, so a derived fixture can change texts before they are loaded. The
        // call reaches the override because it is made from SetUp and not from a constructor.
        Adjust(texts);
        LoadTexts(texts);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
            // sizeof counts the closing zero too, 10 bytes for the four letters, so the copied
            // name is terminated.
            const char16_t name[] = u"Kael";
            std::memcpy(info.sCharPf.awchName, name, sizeof name);
        });
        CQVTGui::CreateInstance();
        // Only these two events are recorded, which is why the handler can take whatever is not
        // g_EventNotify for a time-fixed notice.
        heard =
            std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventNotify, &g_EventTimeFixedNotify});
        heard->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventNotify) {
                // The text is copied into a string at once, so nothing here depends on the
                // message's pointer after the handler returns.
                got.push_back(static_cast<const SVyrEventNotify*>(msg.pData)->pwcText);
            } else {
                const auto& caution = *static_cast<const SVyrEventTimeFixedNotify*>(msg.pData);
                got.push_back(L"!" + std::wstring(caution.pwcText));
                cautionKeys.emplace_back(caution.pcKey);
            }
        };
    }
    void TearDown() override
    {
        // The recorder's handler writes to members of this fixture, so it goes first and hears
        // nothing of what the rest of the teardown may send.
        heard.reset();
        CQVTGui::DeleteInstance();
        world.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // Changes nothing by default; the fixture for long texts overrides it.
    virtual void Adjust(dlgtest::Texts&) {}
    // Sends one progress code and returns the notices it caused. Reading got straight after the
    // send relies on the handlers running inside _SendMsg. Only got is emptied here; cautionKeys
    // keeps growing from call to call.
    std::vector<std::wstring> Code(std::uint8_t code)
    {
        got.clear();
        SQelEventTolvarProgressNfy progress{code};
        // The message is given a pointer to progress, which therefore has to live until the send
        // is over.
        RWS::CMsg msg(g_EventTolvarProgressMessageNfy, &progress);
        RWS::_SendMsg(msg);
        return got;
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<sltest::Recorder> heard;
    std::vector<std::wstring> got; // a caution notice starts with "!"
    // The text keys of the caution notices in the order they came, gathered over the whole test.
    std::vector<std::string> cautionKeys;
};

TEST_F(TournamentProgressNoticesTest, EveryCodeSendsItsNoticesInOrder)
{
    using W = std::vector<std::wstring>;
    // Codes 3 to 18 repeat a block of four: passed, knocked out, round finished, ten seconds to
    // the next round. A win or a loss names the round just played and then the next one, so code 8
    // speaks of 32 and then 16. The ten-second code names the round to come, so code 10 says 16.
    // Code 5 differs: the end of the preliminaries uses the two DST_TOLVAR_REQUEST texts and not
    // the rounds' names. Code 22 is the first past the end.
    const std::pair<int, W> codes[] = {
        {0, {L"!empieza", L"noticias"}},
        {1, {L"entrad", L"entrad2"}},
        {2, {L"un minuto", L"un minuto2"}},
        {3, {L"Kael termin\u00F3 previa", L"pasa a 32"}},
        {4, {L"Kael termin\u00F3 previa", L"fuera de 32"}},
        {5, {L"acab\u00F3 inscripci\u00F3n previa al 100%", L"luego inscripci\u00F3n final"}},
        {6, {L"32 en 10"}},
        {7, {L"Kael termin\u00F3 32", L"pasa a 16"}},
        {8, {L"Kael termin\u00F3 32", L"fuera de 16"}},
        {9, {L"acab\u00F3 32 al 100%", L"luego 16"}},
        {10, {L"16 en 10"}},
        {11, {L"Kael termin\u00F3 16", L"pasa a 8"}},
        {12, {L"Kael termin\u00F3 16", L"fuera de 8"}},
        {13, {L"acab\u00F3 16 al 100%", L"luego 8"}},
        {14, {L"8 en 10"}},
        {15, {L"Kael termin\u00F3 8", L"pasa a semi"}},
        {16, {L"Kael termin\u00F3 8", L"fuera de semi"}},
        {17, {L"acab\u00F3 8 al 100%", L"luego semi"}},
        {18, {L"semi en 10"}},
        {19, {L"semifinal en curso"}},
        {20, {L"esperad", L"esperad1"}},
        {21, {L"!termina"}},
        {22, {}},
        {255, {}},
    };
    // The table holds the codes as int, so a failure prints a number and not a character.
    for (const auto& [code, expected] : codes)
        EXPECT_EQ(Code(static_cast<std::uint8_t>(code)), expected) << code;
    // Checked once, after all the codes: just 0 and 21 add a key, and the key is that of the text
    // shown.
    EXPECT_EQ(cautionKeys,
              (std::vector<std::string>{"DST_TOLVAR_PROGRESS_MESSAGE_START", "DST_TOLVAR_PROGRESS_MESSAGE_END"}));
}

TEST_F(TournamentProgressNoticesTest, TheTournamentsStartAndEndAreToldWithItsStateChanges)
{
    using W = std::vector<std::wstring>;
    // States 1 and 6 give the same notices as progress code 0, and states 0 and 5 the same as code
    // 21. The two start states follow each other here, and so do the two end states, and each
    // still tells its notices: the new state alone decides, even if the same news was just told.
    const std::pair<std::uint8_t, W> states[] = {{1, {L"!empieza", L"noticias"}},
                                                 {6, {L"!empieza", L"noticias"}},
                                                 {2, {}},
                                                 {3, {}},
                                                 {4, {}},
                                                 {0, {L"!termina"}},
                                                 {5, {L"!termina"}}};
    for (const auto& [state, expected] : states) {
        // Code() is not used here, so got is emptied by hand; otherwise the silent states would
        // seem to repeat the notices of state 6.
        got.clear();
        sTOLVAR_UPDATE_STATE_INFO info{};
        info.byState = state;
        RWS::CMsg msg(g_EventTolvarUpdateStateNfy, &info);
        RWS::_SendMsg(msg);
        EXPECT_EQ(got, expected) << int(state);
    }
}

// A text past 255 characters is cut to 255, a filled one too.
class TournamentLongNoticesTest : public TournamentProgressNoticesTest
{
protected:
    // Rewrites four texts of the base fixture's list and leaves the others alone. The ten-second
    // format has 253 characters and fits by itself, so there it is the filled text that goes past
    // the limit.
    void Adjust(dlgtest::Texts& texts) override
    {
        // The entries are bound by reference, so an assignment changes the very list that SetUp
        // loads next.
        for (auto& [key, text] : texts)
            if (key == "DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_ENTERING")
                text = std::wstring(300, L'a');
            else if (key == "DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_ENTERING2")
                text = std::wstring(600, L'b');
            else if (key == "DST_TOLVAR_PROGRESS_MESSAGE_MATCH_BEFORE_10SEC")
                text = std::wstring(250, L'c') + L"%s!";
            else if (key == "DST_TOLVAR_PROGRESS_MESSAGE_32")
                text = L"treinta y dos";
    }
};

TEST_F(TournamentLongNoticesTest, LongFormatsAndTextsAreCut)
{
    // Texts of 300 and 600 letters both come out as 255, and cutting the first notice does not
    // hold back the second.
    const std::vector<std::wstring> entering = Code(1);
    ASSERT_EQ(entering.size(), 2u);
    EXPECT_EQ(entering[0], std::wstring(255, L'a'));
    EXPECT_EQ(entering[1], std::wstring(255, L'b'));
    const std::vector<std::wstring> soon = Code(6);
    ASSERT_EQ(soon.size(), 1u);
    // Filled in full, the text would have the 250 letters, the 13 characters of "treinta y dos"
    // and the closing mark, 264 in all. The limit of 255 leaves room for five letters of the
    // round's name, and the mark is lost.
    EXPECT_EQ(soon[0], std::wstring(250, L'c') + L"trein");
}

} // namespace tourneyprogresstest
