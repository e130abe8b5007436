// The teleport proposals: the box each kind shows, the two-box answers and the
// requests they send, the countdown and the confirm results.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/options/CTeleportProposalManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"

#include <cstring>
#include <memory>

namespace {

// The stage is linked as a function that returns its name, so a test changes stage by linking the
// other function.
const char* GameStage()
{
    return "Game";
}
const char* LoginStage()
{
    return "Login";
}

// Packs three values into uiValue1: the kind in the lowest byte, the index in the next, and the
// wait in seconds in the upper half. Notice(24, 5, 20) gives 0x00140518. The widening to 32 bits
// comes before the shifts, so no bits are lost.
SVyrEventTeleportProposalNfy Notice(std::uint8_t kind, std::uint8_t index, std::uint16_t wait, std::uint8_t stage = 0,
                                    const wchar_t* name = L"")
{
    SVyrEventTeleportProposalNfy n{};
    n.uiValue1 = kind | std::uint32_t{index} << 8 | std::uint32_t{wait} << 16;
    n.byValue = stage;
    std::wcsncpy(n.awcName, name, 16);
    return n;
}

// What one show event carried, copied out so it can be checked after the event is over. The index
// is read from byte 4 of the box's key data.
struct Box {
    std::string key;
    std::wstring text;
    float time;
    std::uint8_t index;
};

// The proposal manager runs here without a gui: boxes are only recorded as show events, answers
// are raised as result events, and time passes only when a test calls Tick.
class TeleportProposalTest : public dlgtest::MessagesFixture
{
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        global = std::make_unique<CVyrGlobal>();
        global->SetGamePacketGenerator(&game);
        // The two confirm texts are frames whose %s takes the text of the kind; the match text is
        // itself a frame, so "Ir: combate menor" is filled in two steps.
        const CDisplayParser parser = LoadTexts({
            {"DST_TELEPORT_COMMON_CONFIRM_MSG", L"Ir: %s"},
            {"DST_TELEPORT_FINAL_CONFIRM_MSG", L"Seguro: %s"},
            {"DST_MOVE_POSITION", L"Mover"},
            {"DST_TELEPORT_TYPE_RANKBATTLE", L"arena"},
            {"DST_TOLVAR_TELEPORT_MSG_QVTSERVER", L"torneo"},
            {"DST_TOLVAR_TELEPORT_MSG_MATCH", L"combate %s"},
            {"DST_TOLVAR_REQUEST_MINOR", L"menor"},
            {"DST_TOLVAR_REQUEST_MAJOR", L"mayor"},
            {"DST_TOLVAR_REQUEST_FINAL", L"final"},
            {"DST_TOLVAR_MAJORMATCH_INFO_TITLE_SEMIFINAL", L"semi"},
            {"DST_TOLVAR_MAJORMATCH_INFO_TITLE_32", L"32"},
            {"DST_PARTYTUMO_RECALL_FROM_PERTY", L"al grupo"},
            {"DST_MASCOTEX_SKILL_PARTY_SUMMON", L"%s llama al grupo"},
            {"DST_MASCOTEX_SKILL_GUILD_SUMMON", L"%s llama al gremio"},
            {"GAME_TELEPORT_FAIL", L"fallo"},
        });
        // Both boxes have a yes and a no button. Their keys are what Answer passes as the pressed
        // button.
        LoadAlarms(parser,
                   {{"DST_TELEPORT_COMMON_CONFIRM_MSG",
                     1,
                     1,
                     0,
                     0,
                     0,
                     0,
                     {{1, "DST_TELEPORT_COMMON_CONFIRM_YES_BTN", ""}, {1, "DST_TELEPORT_COMMON_CONFIRM_NO_BTN", ""}}},
                    {"DST_TELEPORT_FINAL_CONFIRM_MSG",
                     1,
                     1,
                     0,
                     0,
                     0,
                     0,
                     {{1, "DST_TELEPORT_FINAL_CONFIRM_YES_BTN", ""}, {1, "DST_TELEPORT_FINAL_CONFIRM_NO_BTN", ""}}}});
        // Linked to the game stage from the start, as a proposal is not shown in another stage; a
        // test that needs the login stage links it itself.
        Vyr_LinkActiveStageName(&GameStage);
        CTeleportProposalManager::CreateInstance();
        boxes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
        boxes->onMessage = [this](RWS::CMsg& msg) {
            const auto* show = static_cast<const SVyrEventMsgBoxShow*>(msg.pData);
            // A box without data is recorded with index 0, so the null check keeps the recorder
            // from reading through an empty pointer.
            shown.push_back({show->pcKey, show->pwcText, show->fTime,
                             static_cast<std::uint8_t>(show->pData ? show->pData->acKeyData[4] : 0)});
        };
    }
    void TearDown() override
    {
        // The manager goes first, while the global and its packet generator are still there; the
        // global is freed only after it has let go of game.
        CTeleportProposalManager::DeleteInstance();
        boxes.reset();
        Vyr_LinkActiveStageName(nullptr);
        global->SetGamePacketGenerator(nullptr);
        global.reset();
        MessagesFixture::TearDown();
    }
    // Stands in for the player's answer. The index travels in byte 4 of the key data, the same
    // place the shown box carries it, and the pressed button is named by its key; null means no
    // button was named.
    void Answer(const char* box, const wchar_t* pressed, std::uint8_t index)
    {
        sMsgBoxData data;
        data.acKeyData[4] = index;
        data.pwcText = pressed;
        CVyrEventGenerator::MsgBoxResult(1, box, &data);
    }
    // The server's reply to a confirm request. A nonzero second byte of the tail tells the manager
    // to drop the proposal, and zero leaves it queued.
    void Confirm(std::uint16_t result, std::uint8_t index, std::uint8_t remove)
    {
        SVyrEventTeleportConfirmRes res{};
        res.wResultCode = result;
        res.byValue = index;
        res.abyReplyTail[1] = remove;
        CVyrEventGenerator::TeleportConfirmRes(&res);
    }
    void Tick(float seconds) { CTeleportProposalManager::GetInstance()->Update(seconds); }
    // The confirm requests sent: accept byte and index each.
    std::vector<std::vector<std::uint8_t>> Requests() const
    {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& p : sender.packets)
            if ((p[0] | p[1] << 8) == 4192)
                out.emplace_back(p.begin() + 2, p.end());
        return out;
    }

    std::unique_ptr<CVyrGlobal> global;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<sltest::Recorder> boxes;
    std::vector<Box> shown;
};

TEST_F(TeleportProposalTest, EachKindFillsTheBoxWithItsText)
{
    // A box needs an avatar, so the world has to stand before the first notice.
    dlgtest::AvatarWorld world;
    // Kind 16 reads the stage as well: 1 gives the semifinal and 7 the round of 32. Kinds 26 and
    // 27 put the notice's name into their text, and 99, which has no text, falls back to a line
    // with its number.
    const struct {
        std::uint8_t kind, stage;
        const wchar_t* name;
        const wchar_t* text;
    } rows[] = {
        {10, 0, L"", L"Ir: Mover arena"},
        {13, 0, L"", L"Ir: torneo"},
        {15, 0, L"", L"Ir: combate menor"},
        {16, 1, L"", L"Ir: combate mayor semi"},
        {16, 7, L"", L"Ir: combate mayor 32"},
        {17, 0, L"", L"Ir: combate final"},
        {24, 0, L"", L"Ir: al grupo"},
        {26, 0, L"Rin", L"Ir: Rin llama al grupo"},
        {27, 0, L"Rin", L"Ir: Rin llama al gremio"},
        {99, 0, L"", L"Ir: MOVE TO TYPE: 99"},
    };
    for (const auto& row : rows) {
        shown.clear();
        SVyrEventTeleportProposalNfy n = Notice(row.kind, 3, 30, row.stage, row.name);
        CVyrEventGenerator::TeleportProposalNfy(&n);
        ASSERT_EQ(shown.size(), 1u) << int(row.kind);
        EXPECT_EQ(shown[0].key, "DST_TELEPORT_COMMON_CONFIRM_MSG");
        EXPECT_EQ(shown[0].text, row.text) << int(row.kind);
        // Shown at the notice itself, with no tick between, so the box still has the full wait of
        // 30 seconds.
        EXPECT_FLOAT_EQ(shown[0].time, 30.0f);
        EXPECT_EQ(shown[0].index, 3);
    }
    // Each notice of index 3 replaced the one before.
    EXPECT_EQ(CTeleportProposalManager::GetInstance()->Proposals().size(), 1u);
}

TEST_F(TeleportProposalTest, AnswersGoThroughTwoBoxes)
{
    dlgtest::AvatarWorld world;
    // Yes in the first box sends accept byte 1. No sends nothing yet and opens the final box,
    // where yes sends 0, the refusal, and no leads back to the first box. The lower-case row shows
    // that button keys match whatever their case. An answer without a button, or from another box,
    // does nothing.
    const struct {
        const char* box;
        const wchar_t* pressed;
        std::vector<std::vector<std::uint8_t>> requests;
        const char* nextBox;
    } rows[] = {
        {"DST_TELEPORT_COMMON_CONFIRM_MSG", L"DST_TELEPORT_COMMON_CONFIRM_YES_BTN", {{1, 5}}, nullptr},
        {"DST_TELEPORT_COMMON_CONFIRM_MSG", L"dst_teleport_common_confirm_yes_btn", {{1, 5}}, nullptr},
        {"DST_TELEPORT_COMMON_CONFIRM_MSG",
         L"DST_TELEPORT_COMMON_CONFIRM_NO_BTN",
         {},
         "DST_TELEPORT_FINAL_CONFIRM_MSG"},
        {"DST_TELEPORT_FINAL_CONFIRM_MSG", L"DST_TELEPORT_FINAL_CONFIRM_YES_BTN", {{0, 5}}, nullptr},
        {"DST_TELEPORT_FINAL_CONFIRM_MSG", L"DST_TELEPORT_FINAL_CONFIRM_NO_BTN", {}, "DST_TELEPORT_COMMON_CONFIRM_MSG"},
        {"DST_TELEPORT_COMMON_CONFIRM_MSG", nullptr, {}, nullptr},
        {"DST_PORTAL_CONFIRM", L"DST_TELEPORT_COMMON_CONFIRM_YES_BTN", {}, nullptr},
    };
    // One notice serves all the rows, since neither an answer nor a request takes the proposal off
    // the queue.
    SVyrEventTeleportProposalNfy n = Notice(24, 5, 20);
    CVyrEventGenerator::TeleportProposalNfy(&n);
    for (const auto& row : rows) {
        shown.clear();
        sender.packets.clear();
        Answer(row.box, row.pressed, 5);
        EXPECT_EQ(Requests(), row.requests) << row.box;
        if (row.nextBox) {
            ASSERT_EQ(shown.size(), 1u) << row.box;
            EXPECT_EQ(shown[0].key, row.nextBox);
            EXPECT_EQ(shown[0].index, 5);
        } else {
            EXPECT_TRUE(shown.empty()) << row.box;
        }
    }
    // The proposal stays queued until the server's result.
    EXPECT_EQ(CTeleportProposalManager::GetInstance()->Proposals().count(5), 1u);
}

TEST_F(TeleportProposalTest, AProposalWaitsForTheGameStageAndTheAvatar)
{
    Vyr_LinkActiveStageName(&LoginStage);
    SVyrEventTeleportProposalNfy n = Notice(24, 2, 10);
    CVyrEventGenerator::TeleportProposalNfy(&n);
    // The countdown runs even while nothing can be shown, in whole seconds with the rest carried
    // over. This tick counts one second and keeps 0.5, the next counts another and keeps 0.5, then
    // 0.4 and 0.2 fill the third: 10 - 3 = 7.
    Tick(1.5f);
    EXPECT_TRUE(shown.empty()) << "not in the login stage";
    Vyr_LinkActiveStageName(&GameStage);
    Tick(1.0f);
    EXPECT_TRUE(shown.empty()) << "not without an avatar";
    dlgtest::AvatarWorld world;
    Tick(0.4f);
    EXPECT_TRUE(shown.empty()) << "a second not yet full";
    Tick(0.2f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0].time, 7.0f) << "three seconds counted down";
    Tick(1.1f);
    EXPECT_EQ(shown.size(), 1u) << "shown once";
}

TEST_F(TeleportProposalTest, TheDojoKindRaisesItsMessageInsteadOfABox)
{
    dlgtest::AvatarWorld world;
    // Pairs of the dojo event type and its parameter, in the order they arrive; the parameter
    // should be the proposal's index.
    std::vector<std::pair<int, std::uint32_t>> dojo;
    sltest::Recorder notices({&g_EventDojoNotify});
    notices.onMessage = [&](RWS::CMsg& msg) {
        const auto* d = static_cast<const SQelEventDojoNotify*>(msg.pData);
        dojo.emplace_back(d->byDojoEventType, d->uiParam);
    };
    SVyrEventTeleportProposalNfy n = Notice(21, 4, 10);
    CVyrEventGenerator::TeleportProposalNfy(&n);
    // A bit over one second makes exactly one more showing attempt after the one at the notice,
    // hence two messages.
    Tick(1.1f);
    EXPECT_TRUE(shown.empty());
    const std::vector<std::pair<int, std::uint32_t>> twice{{7, 4}, {7, 4}};
    EXPECT_EQ(dojo, twice) << "at the notice and again each second, never marked shown";
    // The dojo state keeps the index: the scramble's join button offers that proposal.
    ASSERT_NE(world.avatar->GetDojo(), nullptr);
    EXPECT_EQ(world.avatar->GetDojo()->GetScramble()->byTeleportProposalIndex, 4);
}

TEST_F(TeleportProposalTest, ConfirmResults)
{
    dlgtest::AvatarWorld world;
    // The result code is the same in each row, so the index and the removal flag decide. Kept,
    // proposal 6 is offered again; removed, it is gone without a box; a reply for the unknown
    // index 9 leaves 6 alone.
    const struct {
        std::uint16_t result;
        std::uint8_t index, remove;
        bool queued;
        std::vector<std::string> boxes;
    } rows[] = {
        {500, 6, 0, true, {"DST_TELEPORT_COMMON_CONFIRM_MSG"}},
        {500, 6, 1, false, {}},
        {500, 9, 1, true, {}},
    };
    for (const auto& row : rows) {
        // A fresh manager for each row, so no proposal or shown mark from the row before can
        // change the outcome.
        CTeleportProposalManager::DeleteInstance();
        CTeleportProposalManager::CreateInstance();
        SVyrEventTeleportProposalNfy n = Notice(24, 6, 10);
        CVyrEventGenerator::TeleportProposalNfy(&n);
        // The notice has just shown its own box; clearing after it leaves only what the reply
        // brings up.
        shown.clear();
        Confirm(row.result, row.index, row.remove);
        std::vector<std::string> keys;
        for (const Box& b : shown)
            keys.push_back(b.key);
        EXPECT_EQ(keys, row.boxes) << int(row.index) << " " << int(row.remove);
        EXPECT_EQ(CTeleportProposalManager::GetInstance()->Proposals().count(6) == 1, row.queued);
    }
}

TEST_F(TeleportProposalTest, AProposalOutOfTimeIsNotShownAgain)
{
    dlgtest::AvatarWorld world;
    // The wait is a single second, so the tick of 1.1 uses it up.
    SVyrEventTeleportProposalNfy n = Notice(24, 1, 1);
    CVyrEventGenerator::TeleportProposalNfy(&n);
    Tick(1.1f);
    shown.clear();
    // With time left, this reply would bring the box back, as the first row of ConfirmResults
    // shows. Here the box stays away, yet the proposal remains queued, because running out of time
    // does not remove it.
    Confirm(500, 1, 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(CTeleportProposalManager::GetInstance()->Proposals().count(1), 1u);
}

} // namespace
