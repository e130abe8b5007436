// The BGM group. Music codes are one table: play a file as a type, or stop
// the current piece when it is of a type; the few others are handled apart.
#include "sound/QelBGMGroup.h"

#include "sound/QelBGMPlayList.h"
#include "sound/QelFadeInOut.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundManager.h"

namespace {

// Keeps one current piece and one fading out, each as a handle with its type, over the base
// group's map of sounds. A new piece enters through StoreSound, which checks its type against the
// play list, pushes the current piece into the previous slot and records the new one. When no
// piece is current, Update counts down the rest time and asks the play list for the next. Messages
// arrive in HandleEvents, and music codes go on to HandleEventMusic. The play list must exist
// before updates or messages come in, because most uses of it are unchecked.
enum eMusicAction {
    MUSIC_PLAY,
    MUSIC_PLAY_UNLESS_CURRENT,
    MUSIC_STOP_IF_CURRENT,
};

struct sMusicCode {
    unsigned char byCode;
    eMusicAction eAction;
    int eType;
    const char* pcFile;
    bool bLoop;
};

// Searched before the switch in HandleEventMusic, so a code listed here never reaches a case
// there. Stop rows have no file, as only their type is compared.
constexpr sMusicCode kMusicCodes[] = {
    {3, MUSIC_PLAY, BGM_TYPE_PVP, "BGM\\BGM_PVP.ogg", false},
    {4, MUSIC_STOP_IF_CURRENT, BGM_TYPE_PVP, nullptr, false},
    {5, MUSIC_PLAY, BGM_TYPE_RANKBATTLE, "BGM\\BGM_RANK_BATTLE_2m.ogg", false},
    {6, MUSIC_STOP_IF_CURRENT, BGM_TYPE_RANKBATTLE, nullptr, false},
    {7, MUSIC_PLAY, BGM_TYPE_RANKBATTLE, "BGM\\BGM_RANK_BATTLE_3m.ogg", false},
    {8, MUSIC_STOP_IF_CURRENT, BGM_TYPE_RANKBATTLE, nullptr, false},
    {9, MUSIC_STOP_IF_CURRENT, BGM_TYPE_CINEMATIC, nullptr, false},
    {10, MUSIC_PLAY_UNLESS_CURRENT, BGM_TYPE_MAIN_THEME, "BGM\\BGM_MAIN_THEME.ogg", false},
    {11, MUSIC_PLAY, BGM_TYPE_MAIN_THEME, "BGM\\BGM_PROLOGE.ogg", false},
    {12, MUSIC_STOP_IF_CURRENT, BGM_TYPE_MAIN_THEME, nullptr, false},
    {19, MUSIC_STOP_IF_CURRENT, BGM_TYPE_SERVER_PLAYED, nullptr, false},
    {20, MUSIC_PLAY, BGM_TYPE_LOCAL_THEME, "BGM\\BGM_QVT_STANDBY.ogg", true},
    {21, MUSIC_STOP_IF_CURRENT, BGM_TYPE_LOCAL_THEME, nullptr, false},
    {22, MUSIC_PLAY, BGM_TYPE_LOCAL_THEME, "BGM\\BGM_QVT_MAIN_m4.ogg", true},
    {23, MUSIC_STOP_IF_CURRENT, BGM_TYPE_LOCAL_THEME, nullptr, false},
    {24, MUSIC_PLAY, BGM_TYPE_LOCAL_THEME, "BGM\\BGM_QVT_MAIN_m3.ogg", true},
    {25, MUSIC_STOP_IF_CURRENT, BGM_TYPE_LOCAL_THEME, nullptr, false},
    {28, MUSIC_PLAY, BGM_TYPE_MAIN_THEME, "BGM\\BGM_PROLOGE_B.ogg", false},
    {29, MUSIC_STOP_IF_CURRENT, BGM_TYPE_MAIN_THEME, nullptr, false},
    {30, MUSIC_PLAY, BGM_TYPE_MAIN_THEME, "BGM\\BGM_DOJO_BATTLE.ogg", true},
    {31, MUSIC_STOP_IF_CURRENT, BGM_TYPE_MAIN_THEME, nullptr, false},
};

// The request keeps the bare pointer, so the file name must outlive the request.
sQelSoundPlayParameta BgmRequest(const char* file, int type, bool loop)
{
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_BGM;
    request.pcFileName = file;
    request.eBGM_Type = type;
    request.bLoop = loop ? 1 : 0;
    return request;
}

} // namespace

CQelBGMGroup::CQelBGMGroup(int groupType) : CQelChannelGroup(groupType) {}

CQelBGMGroup::~CQelBGMGroup()
{
    // After Destory the pointer is null and this does nothing; without Destory it frees the list.
    delete m_pPlayList;
}

bool CQelBGMGroup::Create(FMOD::ChannelGroup* fmodGroup, unsigned int duplication)
{
    // Made before the messages are linked, because their handlers use the list without a null
    // check.
    m_pPlayList = new CQelBGMPlayList();
    m_pPlayList->Create();
    LinkMsg(g_EventSoundFinishFade, nullptr, 0x8000);
    LinkMsg(g_EventSoundRestTime, nullptr, 0x8000);
    LinkMsg(g_EventSoundEventMusic, nullptr, 0x8000);
    LinkMsg(g_EventSoundAddListShareBGM, nullptr, 0x8000);
    LinkMsg(g_EventSoundDeleteAllListShareBGM, nullptr, 0x8000);
    LinkMsg(g_EventSoundShareBGMPlayRate, nullptr, 0x8000);
    return CQelChannelGroup::Create(fmodGroup, duplication);
}

// The list goes first. The base Destory then releases the sounds through its own StopGroup, which
// touches neither the slots nor the list.
void CQelBGMGroup::Destory()
{
    delete m_pPlayList;
    m_pPlayList = nullptr;
    UnLinkMsg(g_EventSoundFinishFade);
    UnLinkMsg(g_EventSoundRestTime);
    UnLinkMsg(g_EventSoundEventMusic);
    UnLinkMsg(g_EventSoundAddListShareBGM);
    UnLinkMsg(g_EventSoundDeleteAllListShareBGM);
    UnLinkMsg(g_EventSoundShareBGMPlayRate);
    CQelChannelGroup::Destory();
}

// Takes a slot by reference, so the same steps serve the current and the previous piece. The type
// is reset last because the event and the list clearing both depend on it. Clearing the list also
// means the type is not replayed, unless it is locked.
void CQelBGMGroup::ClearSlot(unsigned int& handle, int& type)
{
    if (type == BGM_TYPE_RANGE)
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_RANGE_ENDED);
    if (m_pPlayList)
        m_pPlayList->ClearBGMList(type);
    handle = INVALID_SOUND_HANDLE;
    type = BGM_TYPE_NONE;
}

// Empties the slot that holds this handle, along with the play list of its type. A handle in
// neither slot changes nothing. It is passed by value, so it stays usable after the slot is reset.
void CQelBGMGroup::ClearBGMList(unsigned int handle)
{
    if (handle == INVALID_SOUND_HANDLE)
        return;
    if (handle == m_hCurrent)
        ClearSlot(m_hCurrent, m_eCurrentType);
    else if (handle == m_hPrevious)
        ClearSlot(m_hPrevious, m_ePreviousType);
}

void CQelBGMGroup::Update(float elapsed)
{
    // Replay runs before finished sounds are released, so a piece that ends now frees its slot in
    // this update and its rest starts counting in the next one.
    Update_Replay(elapsed);
    CQelChannelGroup::Update(elapsed);
}

void CQelBGMGroup::Update_Replay(float elapsed)
{
    if (m_hCurrent != INVALID_SOUND_HANDLE)
        return;
    // Reached only with no current piece, so the rest is silence between pieces and not time since
    // the start. A rest of 10 with updates of 0.5 lasts 20 updates.
    m_fRestCountdown -= elapsed;
    if (m_fRestCountdown > 0.0f)
        return;
    m_fRestCountdown = 0.0f;
    sPLAY_BGM_PARAMETA* answer = m_pPlayList->GetBGM_TopPriority();
    // With nothing to play the countdown stays at 0, so the list is asked again on the next
    // update.
    if (!answer->bValid)
        return;
    // The answer is shared; the request keeps its own copy of the name.
    std::string file = answer->strFileName;
    int type = answer->eType;
    float rest = answer->fRestTime;
    sQelSoundPlayParameta request = BgmRequest(file.c_str(), type, answer->bLoop != 0);
    unsigned int result = CQelSoundManager::GetInstance()->Play(&request);
    if (result == SOUNDRESULT_OK) {
        m_hCurrent = request.hHandle;
        m_eCurrentType = type;
        // Set now but left standing while the piece plays; it starts to fall once m_hCurrent is
        // invalid again.
        m_fRestCountdown = rest;
    } else {
        // A refused play is tried again after 10 seconds instead of on every update.
        m_fRestCountdown = 10.0f;
    }
}

// Decides by type whether the sound plays now. If a higher type has a file listed, a local theme
// is only queued and other types are refused, except the share theme, which goes on. A queued or
// refused sound is not put in m_mapSound, so this group will not release it. A null request counts
// as a share theme.
int CQelBGMGroup::StoreSound(CQelSound* sound, sQelSoundPlayParameta* request)
{
    int type = request ? request->eBGM_Type : BGM_TYPE_SHARE_THEME;
    bool higher = m_pPlayList->IsExistMorePriorityBGM(type);
    if (higher && type == BGM_TYPE_LOCAL_THEME) {
        m_pPlayList->AddBGMList(type, sound->m_strFileName.c_str());
        return STORE_RESULT_QUEUED;
    }
    if (higher && type != BGM_TYPE_SHARE_THEME)
        return STORE_RESULT_REFUSED;
    // Stopping the current piece clears the list of its type. The locks make that clearing skip
    // the share and local lists, so when a PVP piece interrupts a local theme, the local entry
    // survives and can return once the PVP list is empty.
    bool lockLow = !higher && type >= BGM_TYPE_MAIN_THEME;
    if (lockLow) {
        m_pPlayList->SetLock(BGM_TYPE_SHARE_THEME, 1);
        m_pPlayList->SetLock(BGM_TYPE_LOCAL_THEME, 1);
    }
    // Keeps the group to the new piece and one fading out. If the single sound left is the one
    // already fading, m_hCurrent is invalid and Stop returns at once, so the fade goes on.
    if (m_mapSound.size() == 1) {
        Stop(m_hCurrent);
    } else if (m_mapSound.size() >= 2) {
        // Copied because ClearBGMList resets m_hPrevious before the base Stop needs the handle.
        unsigned int previous = m_hPrevious;
        if (IsExistSound(previous)) {
            ClearBGMList(previous);
            CQelChannelGroup::Stop(previous);
        }
        Stop(m_hCurrent);
    }
    if (lockLow) {
        m_pPlayList->SetLock(BGM_TYPE_SHARE_THEME, 0);
        m_pPlayList->SetLock(BGM_TYPE_LOCAL_THEME, 0);
    }
    if (sound->m_pFMODSound)
        sound->m_pFMODSound->setMode(0);
    CQelChannelGroup::StoreSound(sound, request);
    // Added after the old piece was stopped, since that stop may clear this same type: a second
    // PVP piece first loses the old PVP entry, then gets its own. The entry stays after the piece
    // ends, which makes Update_Replay play it again after the rest.
    if (type != BGM_TYPE_SHARE_THEME)
        m_pPlayList->AddBGMList(type, sound->m_strFileName.c_str());
    m_fRestCountdown = m_pPlayList->GetRestTime(type);
    m_hCurrent = sound->m_hHandle;
    m_eCurrentType = type;
    return STORE_RESULT_STORED;
}

// The first call for the current piece moves it to the previous slot and starts a fade, and the
// sound stays in m_mapSound meanwhile. A second call with the same handle finds it in the previous
// slot and releases it at once, returning true.
bool CQelBGMGroup::Stop(unsigned int handle)
{
    if (handle == INVALID_SOUND_HANDLE || !IsExistSound(handle))
        return false;
    if (handle == m_hPrevious) {
        CQelChannelGroup::Stop(handle);
        if (handle == m_hCurrent)
            ClearSlot(m_hCurrent, m_eCurrentType);
        else
            ClearSlot(m_hPrevious, m_ePreviousType);
        return true;
    }
    CQelSound* sound = GetSound(handle);
    // The slot is copied before it is reset below, so a later call can still find the fading piece
    // and its type.
    m_hPrevious = m_hCurrent;
    m_ePreviousType = m_eCurrentType;
    if (m_eCurrentType == BGM_TYPE_RANGE)
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_RANGE_ENDED);
    m_pPlayList->ClearBGMList(m_eCurrentType);
    m_hCurrent = INVALID_SOUND_HANDLE;
    m_eCurrentType = BGM_TYPE_NONE;
    if (sound->m_pFMODSound)
        sound->m_pFMODSound->setMode(0);
    if (CQelFadeInOut* fade = CQelFadeInOut::GetInstance())
        fade->FadeOut(sound, 0.0f, 2000);
    // The search of the other groups goes on; the caller's handle is reset anyway.
    return false;
}

void CQelBGMGroup::StopImmediately(unsigned int handle)
{
    if (handle == INVALID_SOUND_HANDLE || !IsExistSound(handle))
        return;
    // The slot and list are cleared by handle, then the base Stop releases the sound; the group's
    // own Stop would start a fade for the current piece.
    ClearBGMList(handle);
    CQelChannelGroup::Stop(handle);
}

// Differs from the base version by also emptying the slot of a released sound. It leaves the play
// list alone, so a piece that ended by itself is still listed and can be replayed, unlike one that
// was stopped.
void CQelBGMGroup::ReleaseFinishedSound(float)
{
    for (auto it = m_mapSound.begin(); it != m_mapSound.end();) {
        CQelSound* sound = it->second;
        if (!IsFinished(sound)) {
            ++it;
            continue;
        }
        // The key is read before erase, which invalidates the iterator.
        unsigned int handle = it->first;
        it = m_mapSound.erase(it);
        sound->Release();
        if (handle == m_hCurrent) {
            m_hCurrent = INVALID_SOUND_HANDLE;
            m_eCurrentType = BGM_TYPE_NONE;
        }
        if (handle == m_hPrevious) {
            m_hPrevious = INVALID_SOUND_HANDLE;
            m_ePreviousType = BGM_TYPE_NONE;
        }
    }
}

void CQelBGMGroup::StopCurrent()
{
    Stop(m_hCurrent);
}

void CQelBGMGroup::PlayMusic(const char* file, int type, bool loop)
{
    sQelSoundPlayParameta request = BgmRequest(file, type, loop);
    CQelSoundManager::GetInstance()->Play(&request);
}

// A code found in the table ends the search even if it does nothing: code 10 while a main theme
// type is current plays nothing, while code 11 plays its file regardless. Code 4 during a rank
// battle piece leaves it running.
void CQelBGMGroup::HandleEventMusic(unsigned char code)
{
    for (const sMusicCode& entry : kMusicCodes) {
        if (entry.byCode != code)
            continue;
        if (entry.eAction == MUSIC_STOP_IF_CURRENT) {
            if (m_eCurrentType == entry.eType)
                StopCurrent();
        } else if (entry.eAction == MUSIC_PLAY || m_eCurrentType != entry.eType) {
            PlayMusic(entry.pcFile, entry.eType, entry.bLoop);
        }
        return;
    }
    switch (code) {
    case 2:
        if (m_hCurrent != INVALID_SOUND_HANDLE)
            StopCurrent();
        // Stopping left no current piece, so the next update starts counting these 60 seconds.
        m_fRestCountdown = 60.0f;
        break;
    case 13:
        StopImmediately(m_hCurrent);
        StopImmediately(m_hPrevious);
        break;
    case SOUND_MUSIC_STOP_THEME:
        if (m_eCurrentType == BGM_TYPE_THEME_BGM)
            StopCurrent();
        // Also needed when the theme is not current, since it may be listed and waiting.
        m_pPlayList->ClearBGMList(BGM_TYPE_THEME_BGM);
        break;
    case SOUND_MUSIC_THEME_ONCE: m_pPlayList->SetLoop(BGM_TYPE_THEME_BGM, false); break;
    case SOUND_MUSIC_THEME_LOOP: m_pPlayList->SetLoop(BGM_TYPE_THEME_BGM, true); break;
    case SOUND_MUSIC_END_RANGE:
        if (m_eCurrentType == BGM_TYPE_RANGE) {
            StopCurrent();
            ClearSlot(m_hCurrent, m_eCurrentType);
        } else if (m_ePreviousType == BGM_TYPE_RANGE) {
            ClearSlot(m_hPrevious, m_ePreviousType);
        } else {
            // With the range type in neither slot, the countdown is kept and no event goes out.
            break;
        }
        m_fRestCountdown = 7.0f;
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_RANGE_ENDED);
        break;
    default: break;
    }
}

// Each message id fixes the type behind pData, and the casts are unchecked, so a sender must pass
// exactly that type.
void CQelBGMGroup::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSoundFinishFade) {
        auto* fade = static_cast<sFadeInOut*>(msg.pData);
        if (fade->eTarget == FADE_TARGET_SOUND && fade->eFadeType == FADE_OUT && IsExistSound(fade->hHandle)) {
            // The base Stop leaves the play list alone. The group's own Stop would clear the list
            // of the faded piece's type, and if one PVP piece had replaced another, that would
            // drop the entry of the new one.
            CQelChannelGroup::Stop(fade->hHandle);
        }
    } else if (msg.Id == g_EventSoundRestTime) {
        auto* item = static_cast<sQelSoundRestTime*>(msg.pData);
        if (item->byChannelGroup != CHANNEL_GROUP_BGM)
            return;
        // The share and local themes keep one common rest time: a message for either sets both.
        // The running countdown below changes only if the current type is exactly the one named.
        if (item->byBGMType <= BGM_TYPE_LOCAL_THEME) {
            m_pPlayList->SetRestTime(BGM_TYPE_SHARE_THEME, item->fRestTime);
            m_pPlayList->SetRestTime(BGM_TYPE_LOCAL_THEME, item->fRestTime);
        } else {
            m_pPlayList->SetRestTime(item->byBGMType, item->fRestTime);
        }
        if (m_hCurrent != INVALID_SOUND_HANDLE && m_eCurrentType == item->byBGMType)
            m_fRestCountdown = item->fRestTime;
    } else if (msg.Id == g_EventSoundAddListShareBGM) {
        m_pPlayList->AddBGMList(BGM_TYPE_SHARE_THEME, *static_cast<const char**>(msg.pData));
    } else if (msg.Id == g_EventSoundDeleteAllListShareBGM) {
        m_pPlayList->ClearBGMList(BGM_TYPE_SHARE_THEME);
    } else if (msg.Id == g_EventSoundShareBGMPlayRate) {
        m_pPlayList->SetShareBGMSelectRate(*static_cast<float*>(msg.pData));
    } else if (msg.Id == g_EventSoundEventMusic) {
        HandleEventMusic(*static_cast<unsigned char*>(msg.pData));
    }
}
