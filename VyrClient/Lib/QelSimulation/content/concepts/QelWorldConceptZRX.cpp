// The wish creature's summoning scene.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "presentation/core/QelPLGlobal.h"
#include "shared/tables/CharTableData.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/WishgemTable.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

#include <algorithm>
#include <string>

namespace {

// Plays the summoning scene as a chain of timed states. Update adds up the state time and, when a
// row of kTimedStates has run out, calls ChangeState, which starts the sound, lens flare,
// narration or scatter of the new state. States 5 to 8 run on to 9, which has no row and waits for
// a change from outside; 10 to 13 run on to 3, where Update removes the creature camera and goes
// to 0. A separate countdown runs beside the chain.
constexpr std::uint32_t kCountDownMilliseconds = 178000;
constexpr int kWishTextCategory = 17;
constexpr std::uint8_t kCreatureCamera = 4;

// The timed states: how long each lasts before the next.
struct STimedState {
    int state;
    float seconds;
    int next;
};
// The opening takes 3 + 2 + 2 + 5 = 12 seconds and the ending 5 + 4.5 + 2 + 3 = 14.5 seconds, plus
// what the frame steps add.
constexpr STimedState kTimedStates[] = {
    {5, 3.0f, 6},   {6, 2.0f, 7},   {7, 2.0f, 8},   {8, 5.0f, 9},
    {10, 5.0f, 11}, {11, 4.5f, 12}, {12, 2.0f, 13}, {13, 3.0f, 3},
};

} // namespace

CQelWorldConceptZRX::~CQelWorldConceptZRX()
{
    StopJingle();
    m_Wishgems.clear();
}

void CQelWorldConceptZRX::ResetRemainTime()
{
    m_uiRemainTime = kCountDownMilliseconds;
    m_bCountDown = true;
}

void CQelWorldConceptZRX::RemoveWishgem(CQelSobItem* item)
{
    // Removes each entry equal to the pointer; an item that is not listed changes nothing.
    std::erase(m_Wishgems, item);
}

void CQelWorldConceptZRX::CountDown(float dt)
{
    if (!m_bCountDown)
        return;
    // A negative dt counts as 0, because converting a negative float to an unsigned number is
    // undefined. Parts of a millisecond are dropped: 0.5 seconds gives 500, which takes 178000
    // down to 177500.
    const auto elapsed = static_cast<std::uint32_t>(std::max(0.0f, dt) * 1000.0f);
    // Compared before subtracting, as the unsigned remainder would wrap around: with 300 left and
    // 500 elapsed the result is 0 and the countdown stops.
    if (elapsed >= m_uiRemainTime) {
        m_uiRemainTime = 0;
        m_bCountDown = false;
    } else {
        m_uiRemainTime -= elapsed;
    }
}

void CQelWorldConceptZRX::Update(float dt)
{
    m_fStateTime += dt;
    CountDown(dt);
    if (m_iState == 3) {
        CQelSLEventGenerator::CameraControlDelete(kCreatureCamera);
        ChangeState(0);
        return;
    }
    for (const STimedState& timed : kTimedStates) {
        if (timed.state != m_iState || m_fStateTime < timed.seconds)
            continue;
        // The narrations end as their time runs out.
        if (m_iState == 8 || m_iState == 10)
            CQelSLEventGenerator::ZRXNarration("", L"", 3);
        // Comes after the narration test, which needs the old state. The return that follows
        // limits a call to one change, so a long frame cannot run through several states at once.
        ChangeState(timed.next);
        return;
    }
}

void CQelWorldConceptZRX::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    switch (state) {
    case 5:
        PlayJingle();
        CQelPLGlobal::m_fLensFlareForDNRatio = 3.0f;
        break;
    case 8: Narrate(true); break;
    case 10: Narrate(false); break;
    case 12: CQelSLEventGenerator::ZRXScatter(); break;
    case 13:
        CQelPLGlobal::m_fLensFlareForDNRatio = 1.0f;
        StopJingle();
        break;
    default: break;
    }
}

void CQelWorldConceptZRX::PlayJingle()
{
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    if (!sounds)
        return;
    CQelSobManager* objects = CQelSobManager::GetInstance();
    CQelSob* altar = objects ? objects->GetSobObject(m_hAltarSerial) : nullptr;
    // Without an altar the jingle is placed at the world's origin.
    const RwV3d at = altar ? altar->GetPosition() : RwV3d{};
    // Stops the jingle still running before its handle is overwritten; otherwise that looping
    // sound could no longer be stopped from here.
    StopJingle();
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_JINGLE_MUSIC;
    request.pcFileName = "BGM\\JINGLE_LUMAQA.ogg";
    request.byFlag = 1;
    request.bLoop = 1;
    request.fXPos = at.x;
    request.fYPos = at.y;
    request.fZPos = at.z;
    request.fMinDistance = 10.0f;
    request.fMaxDistance = 50.0f;
    sounds->Play(&request);
    // The handle is read back from the request after Play, and StopJingle needs it later.
    m_hJingle = request.hHandle;
}

void CQelWorldConceptZRX::StopJingle()
{
    if (m_hJingle == 0xFFFFFFFF)
        return;
    if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
        sounds->Stop(m_hJingle);
    // Cleared even when there is no sound manager, so a second call, such as the destructor's
    // after state 13, does nothing.
    m_hJingle = 0xFFFFFFFF;
}

// Shows the creature's picture with the opening or closing words of the wish set. Without the set
// nothing is shown, while a missing creature or text only leaves its own part empty.
void CQelWorldConceptZRX::Narrate(bool start)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* sets = tables ? static_cast<CWishgemTable*>(tables->GetTable(CTableContainer::TABLE_WISHGEM)) : nullptr;
    const sWISHGEM_TBLDAT* set = sets ? sets->GetDBTbldat(m_byWishgemType) : nullptr;
    if (!set)
        return;
    CNPCTable* npcs = tables->GetNpcTable();
    const auto* creature = npcs ? static_cast<const sNPC_TBLDAT*>(npcs->FindData(set->dwDjinn_NPC_Tblidx)) : nullptr;
    // The picture name is the creature's illustration name with "_0" added, so "abc" becomes
    // "abc_0".
    const std::string image = creature ? std::string(creature->szILLust) + "_0" : std::string();
    CTextAllTable* texts = tables->GetTextAllTable();
    CTextTable* words = texts ? texts->GetTextTable(kWishTextCategory) : nullptr;
    const std::wstring text = words ? words->GetText(start ? set->dwStart_Dialog : set->dwEnd_Dialog) : std::wstring();
    CQelSLEventGenerator::ZRXNarration(image.c_str(), text.c_str(), 0);
}
