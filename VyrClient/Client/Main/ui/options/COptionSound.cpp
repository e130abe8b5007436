/*
 * Connects four volume sliders to the sound manager and the option storage. Moving a slider runs
 * an On...VolumeChanged handler, which converts the position and only makes it audible. The Set...
 * methods run the same handler, but also remember the position as confirmed and write it to
 * storage. OnOk feeds them the slider positions and OnCancel the remembered ones, so
 * SetComponentVolume has to fill those first.
 */
#include "VyrClient/Client/Main/ui/options/COptionSound.h"

#include "VyrClient/Client/Main/logic/VyrOptionFileSliders.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/widgets/CScrollBar.h"
#include "sound/QelSoundManager.h"

namespace coptionsound_detail {
// This table and the ones below are indexed by eVolume and must keep its order. The handlers
// further down repeat these keys as plain numbers, so a changed key has to be changed there too.
constexpr unsigned int kKeys[COptionSound::VOLUMES] = {4000, 4001, 4002, 4003};
constexpr const char* kSliders[COptionSound::VOLUMES] = {"scbSoundMain", "scbSoundBGM", "scbSoundSE", "scbSoundENV"};
constexpr const char* kLabels[COptionSound::VOLUMES] = {"stbMiddle1", "stbMiddle2", "stbMiddle3", "stbMiddle4"};
constexpr const char* kTexts[COptionSound::VOLUMES] = {"DST_OPTION_SOUND_MAIN", "DST_OPTION_SOUND_BGM",
                                                       "DST_OPTION_SOUND_SE", "DST_OPTION_SOUND_ENV"};
constexpr const char* kTips[COptionSound::VOLUMES] = {"DST_OPTION_TOOLTIP_MAINVOLUME", "DST_OPTION_TOOLTIP_BGMVOLUME",
                                                      "DST_OPTION_TOOLTIP_EFFECTVOLUME",
                                                      "DST_OPTION_TOOLTIP_ENVVOLUME"};

CQelSoundManager* Sound()
{
    return CQelSoundManager::GetInstance();
}
} // namespace coptionsound_detail

bool COptionSound::Create(COptionWindowGui* pOptionWindow)
{
    using namespace coptionsound_detail;
    COptionBase::Create(pOptionWindow);
    m_nVisibleRows = 9;
    for (int v = 0; v < VOLUMES; ++v) {
        m_apSlider[v] = dynamic_cast<gui::CScrollBar*>(GetComponent(kSliders[v]));
        gui::CComponent* label = GetComponent(kLabels[v]);
        if (!m_apSlider[v] || !label)
            return false;
        SetComponentGroup(v, DisplayString(kTexts[v]), DisplayString(kTips[v]), label,
                          static_cast<gui::CComponent*>(m_apSlider[v]), static_cast<gui::CComponent*>(nullptr));
    }
    // The order must follow eVolume, since the slider and its handler are paired by index alone.
    // The connections wait until every slider has been found, so none is made through a null
    // pointer.
    void (COptionSound::*handlers[VOLUMES])(int) = {&COptionSound::OnMainVolumeChanged,
                                                    &COptionSound::OnBGMVolumeChanged, &COptionSound::OnSEVolumeChanged,
                                                    &COptionSound::OnENVVolumeChanged};
    for (int v = 0; v < VOLUMES; ++v) {
        // Each slider takes two neighbouring slots, one per signal: SE, with v = 2, uses slots 4
        // and 5. Both signals lead to the same handler.
        m_aSlots[v * 2] = m_apSlider[v]->SigSliderMoved().Connect(this, handlers[v]);
        m_aSlots[v * 2 + 1] = m_apSlider[v]->SigValueChanged().Connect(this, handlers[v]);
    }
    return true;
}

void COptionSound::SetComponentVolume(int bReset)
{
    using namespace coptionsound_detail;
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    // All four confirmed positions are computed before the first slider is set, so a handler that
    // runs during SetValue already finds the complete set. The range is set before the value for
    // the same reason of order: the position is meant on the scale 0 to 100.
    for (int v = 0; v < VOLUMES; ++v) {
        m_apSlider[v]->SetRange(0, 100);
        m_anConfirmed[v] = bReset ? Logic_OptionControlFromStored(kKeys[v], table->GetDefaultFloat(kKeys[v]))
                                  : Logic_OptionControlOfStored(kKeys[v]);
    }
    for (int v = 0; v < VOLUMES; ++v)
        m_apSlider[v]->SetValue(m_anConfirmed[v], 1);
}

void COptionSound::OnMainVolumeChanged(int nValue)
{
    const float volume = Logic_OptionStoredFromControl(4000, nValue);
    coptionsound_detail::Sound()->SetMasterVolume(volume);
    // Movies have a volume of their own, which is given the same converted value as the master
    // volume.
    vyr_shell_settings::SetMovieVolume(volume);
}

void COptionSound::OnBGMVolumeChanged(int nValue)
{
    const float volume = Logic_OptionStoredFromControl(4001, nValue);
    // Group 1 follows the music while this slider moves, but SetSEVolume later gives it the
    // effects' volume.
    for (int group : {3, 2, 11, 9, 1})
        coptionsound_detail::Sound()->SetGroupVolume(group, volume);
}

void COptionSound::OnSEVolumeChanged(int nValue)
{
    const float volume = Logic_OptionStoredFromControl(4002, nValue);
    for (int group : {4, 5, 6, 7, 0})
        coptionsound_detail::Sound()->SetGroupVolume(group, volume);
}

void COptionSound::OnENVVolumeChanged(int nValue)
{
    coptionsound_detail::Sound()->SetGroupVolume(8, Logic_OptionStoredFromControl(4003, nValue));
}

void COptionSound::SetMainVolume(int nValue)
{
    m_anConfirmed[MAIN] = nValue;
    OnMainVolumeChanged(nValue);
    CQelStorageManager::GetInstance()->SetData(4000u, Logic_OptionStoredFromControl(4000, nValue));
}

void COptionSound::SetBGMVolume(int nValue)
{
    m_anConfirmed[BGM] = nValue;
    OnBGMVolumeChanged(nValue);
    CQelStorageManager::GetInstance()->SetData(4001u, Logic_OptionStoredFromControl(4001, nValue));
}

void COptionSound::SetSEVolume(int nValue)
{
    m_anConfirmed[SE] = nValue;
    OnSEVolumeChanged(nValue);
    // The jingles end at the effects' volume.
    coptionsound_detail::Sound()->SetGroupVolume(1, Logic_OptionStoredFromControl(4002, nValue));
    CQelStorageManager::GetInstance()->SetData(4002u, Logic_OptionStoredFromControl(4002, nValue));
}

void COptionSound::SetENVVolume(int nValue)
{
    m_anConfirmed[ENV] = nValue;
    OnENVVolumeChanged(nValue);
    CQelStorageManager::GetInstance()->SetData(4003u, Logic_OptionStoredFromControl(4003, nValue));
}

void COptionSound::OnOk()
{
    // The music must be set before the effects: both write group 1 and the last one wins. With
    // music at 80 and effects at 30, group 1 ends at the volume for 30; swapped, it would end at
    // the one for 80.
    SetMainVolume(m_apSlider[MAIN]->GetValue());
    SetBGMVolume(m_apSlider[BGM]->GetValue());
    SetSEVolume(m_apSlider[SE]->GetValue());
    SetENVVolume(m_apSlider[ENV]->GetValue());
}

// Goes through the same setters as OK, so it writes to storage as well as restoring the sound. The
// confirmed positions start at zero, so calling this before OnInit would store and play the
// volumes for position 0.
void COptionSound::OnCancel()
{
    SetMainVolume(m_anConfirmed[MAIN]);
    SetBGMVolume(m_anConfirmed[BGM]);
    SetSEVolume(m_anConfirmed[SE]);
    SetENVVolume(m_anConfirmed[ENV]);
}
