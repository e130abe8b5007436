// CQelPLWeatherHandler: retiring and loading the weather of a place, and
// dropping what faded out.
#include "presentation/world/weather/QelPLWeatherHandler.h"

#include <cstdio>

#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "presentation/world/QelOptionControl.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/weather/QelPLWeather.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"

namespace weather_handler_detail {
// Without a camera, a camera frame or its matrix the answer is the world origin, so callers get a
// usable position in every case.
RwV3d CameraPos()
{
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    RwFrame* frame = camera ? RwCameraGetFrame(camera) : nullptr;
    const RwMatrix* ltm = frame ? RwFrameGetLTM(frame) : nullptr;
    return ltm ? ltm->pos : RwV3d{0, 0, 0};
}

// Entities are made by the scene manager and go back through it. When there is no scene manager
// the call does nothing.
void DeleteEntity(CQelPLWeather* weather)
{
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(weather);
}
} // namespace weather_handler_detail

// The weather's particles live in one free list as long as the handler.
CQelPLWeatherHandler::CQelPLWeatherHandler()
{
    // The list is made before the messages are linked, so it is there before a message can bring
    // in the first weather.
    CQelPLWeatherParticleFreeList::Create();
    LinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED, nullptr, 0x8000);
    LinkMsg(NPEI_IS_ANOTHER_BLOCK_CHANGED, nullptr, 0x8000);
    LinkMsg(NPEI_IS_ANOTHER_OBJECT_CHANGED, nullptr, 0x8000);
}

CQelPLWeatherHandler::~CQelPLWeatherHandler()
{
    // Entities go before the free list does: once Destroy has cleared the list pointer,
    // CQelPLWeatherParticleFreeList::Free ignores whatever it is given.
    DeleteAll();
    UnLinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED);
    UnLinkMsg(NPEI_IS_ANOTHER_BLOCK_CHANGED);
    UnLinkMsg(NPEI_IS_ANOTHER_OBJECT_CHANGED);
    CQelPLWeatherParticleFreeList::Destroy();
}

// May be null, so both callers test the result before using it.
CQelWorldFieldControl* CQelPLWeatherHandler::Fields()
{
    return CQelWorldStateControl::GetInstance().GetActiveFieldManager();
}

void CQelPLWeatherHandler::HandleEvents(RWS::CMsg& msg)
{
    if (!CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg) || msg.pData == nullptr)
        return;
    const auto& prop = *static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    // Crossing into a neighbouring field fades; a jump or the first load does not.
    const CQelWorldFieldControl* fields = Fields();
    const int datum = fields ? fields->GetDatumDir() : -1;
    // Directions -1, 8 and 9 give a fade time of 0, and -1 also stands in when there is no field
    // manager. Any other direction, 3 for example, gives CROSS_FADE_TIME, 7.0.
    const float fade = datum == -1 || datum == 8 || datum == 9 ? 0.0f : CROSS_FADE_TIME;
    // Retired weather is moved to the fading list, not deleted, so that its remaining particles
    // can finish. Update deletes it later.
    for (CQelPLWeather* weather : m_vecCurrent) {
        weather->SetFadeState(CQelPLWeather::FADE_OUT, fade);
        m_vecFading.push_back(weather);
    }
    m_vecCurrent.clear();
    LoadWeatherReal(prop, fade);
}

// Appends to m_vecCurrent without emptying it, so a caller must first retire or delete what is
// there. HandleEvents does the one, RefreshWeather the other.
void CQelPLWeatherHandler::LoadWeatherReal(const sQEL_FIELD_PROP& prop, float fFadeTime)
{
    const CQelOptionControl* options = CQelOptionControl::GetInstance();
    m_uiWeatherLevel = options ? options->GetWeatherLevel() : 0u;
    // All five ids are recorded, also those of -1 and those whose entity then fails, so
    // GetWeatherIds can show more than GetCurrent holds.
    for (int n = 0; n < 5; ++n)
        m_iWeather[static_cast<size_t>(n)] = prop.m_aiWeatherId[n];
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    char name[64];
    // The level is part of the entity name: level 2 asks for "PLWeather_2".
    std::snprintf(name, sizeof name, "%s_%u", "PLWeather", m_uiWeatherLevel);
    const RwV3d at = weather_handler_detail::CameraPos();
    for (const std::int32_t id : prop.m_aiWeatherId) {
        if (id == -1)
            continue;
        SPLWeatherCreateParam param;
        // Points at a local of this method, so the pointer is good only until LoadWeatherReal
        // returns.
        param.pPos = &at;
        param.iWeatherIndex = id;
        auto* weather =
            scene ? dynamic_cast<CQelPLWeather*>(scene->CreateEntity(PLENTITY_WEATHER, name, &param)) : nullptr;
        // Null covers a missing scene manager, a failed creation and an entity of another type.
        // Only this id is skipped and the remaining ones still load.
        if (!weather) {
            RWS_ASSERT(false, "Entity create failed.");
            continue;
        }
        m_vecCurrent.push_back(weather);
        weather->SetFadeState(CQelPLWeather::FADE_IN, fFadeTime);
    }
}

void CQelPLWeatherHandler::Update(float)
{
    // Retired entities go once they faded out and their last particle ended.
    std::erase_if(m_vecFading, [](CQelPLWeather* weather) {
        if (weather->GetFadeState() != CQelPLWeather::FADE_OUT_DONE || weather->GetCountParticle() != 0)
            return false;
        // The predicate runs once per element, so deleting here happens once, and returning true
        // drops the pointer in the same pass.
        weather_handler_detail::DeleteEntity(weather);
        return true;
    });
}

void CQelPLWeatherHandler::SetVisible(int bVisible)
{
    if (bVisible == m_bVisible)
        return;
    // Stored before RefreshWeather is called, because that method returns early unless m_bVisible
    // is 1.
    m_bVisible = bVisible;
    if (bVisible)
        RefreshWeather();
    else
        DeleteAll();
}

void CQelPLWeatherHandler::RefreshWeather()
{
    if (m_bVisible != 1)
        return;
    // Both lists are emptied first, since LoadWeatherReal only appends and the old weather would
    // otherwise stay beside the new.
    DeleteAll();
    sQEL_FIELD_PROP prop;
    // With no field manager, prop goes on to the load just as its construction left it.
    if (CQelWorldFieldControl* fields = Fields())
        fields->GetAFieldProp(weather_handler_detail::CameraPos(), prop);
    LoadWeatherReal(prop, 0.0f);
}

// An entity is in one list at a time, as HandleEvents clears m_vecCurrent after moving its
// pointers, so none is deleted twice here.
void CQelPLWeatherHandler::DeleteAll()
{
    for (CQelPLWeather* weather : m_vecFading)
        weather_handler_detail::DeleteEntity(weather);
    for (CQelPLWeather* weather : m_vecCurrent)
        weather_handler_detail::DeleteEntity(weather);
    m_vecFading.clear();
    m_vecCurrent.clear();
}
