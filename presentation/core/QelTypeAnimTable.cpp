// CQelTypeAnimTable: records in ascending id order, each with its events in
// the order the file gives them.
#include "presentation/core/QelTypeAnimTable.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "shared/io/QelSerializer.h"
#include "shared/io/QelSerializerReader.h"

namespace {

// Fixed names read as raw bytes end inside their arrays.
template <std::size_t N>
void terminate(char (&name)[N])
{
    name[N - 1] = '\0';
}

void terminateNames(SEventAnim* p)
{
    switch (p->eEventID) {
    case EVENT_ANIM_VISUAL_EFFECT: {
        auto* e = static_cast<SEventVisualEffect*>(p);
        terminate(e->chEffectName);
        terminate(e->chBoneName);
        break;
    }
    case EVENT_ANIM_VISUAL_SOUND: {
        auto* e = static_cast<SEventSound*>(p);
        terminate(e->chSoundName);
        terminate(e->chSoundName2);
        terminate(e->chSoundName3);
        terminate(e->chSoundName4);
        break;
    }
    case EVENT_ANIM_LINK_EFFECT: {
        auto* e = static_cast<SEventLinkEffect*>(p);
        terminate(e->chEffectName);
        terminate(e->chBoneName);
        break;
    }
    case EVENT_ANIM_TRACE_EFFECT: {
        auto* e = static_cast<SEventTrace*>(p);
        terminate(e->strStartBoneName);
        terminate(e->strEndBoneName);
        terminate(e->strTexture);
        break;
    }
    case EVENT_ANIM_POST_EFFECT: {
        auto* e = static_cast<SEventPostEffect*>(p);
        terminate(e->szPostEffectName);
        terminate(e->szPCBoneName);
        break;
    }
    case EVENT_ANIM_STRETCH: {
        auto* e = static_cast<SEventStretch*>(p);
        terminate(e->szBoneName[0]);
        terminate(e->szBoneName[1]);
        terminate(e->szScaleBone);
        terminate(e->szAxisBone);
        terminate(e->szTargetEffect);
        break;
    }
    default: break;
    }
}

// One event: its id, then the hit form or the kind's byte image. Null when cut short (the reader then fails) or
// of an unknown kind, of which only the id is stored, as the saver writes it.
SEventAnim* loadEvent(CQelSerializer& serializer, CQelSerializerReader& reader)
{
    const unsigned int id = reader.U32();
    if (!reader.Ok())
        return nullptr;
    SEventAnim* pEvent = CreateEventAnim(id);
    if (pEvent == nullptr) {
        RWS_ASSERT(false, "CQelTypeAnimTable::LoadSerialize::pEventAnim, NULL");
        return nullptr;
    }
    const bool read = id == EVENT_ANIM_HIT ? static_cast<SEventAnimHit*>(pEvent)->LoadSerialize(serializer)
                                           : reader.Bytes(pEvent, GetEventAnimSize(id));
    // The dispatched id holds, whatever the image repeats.
    pEvent->eEventID = id;
    if (!read) {
        reader.Fail();
        DeleteEventAnim(pEvent);
        return nullptr;
    }
    terminateNames(pEvent);
    return pEvent;
}

} // namespace

STypeAnimData* CQelTypeAnimTable::Add(unsigned int uiId, STypeAnimData* pData)
{
    if (pData == nullptr)
        return nullptr;
    pData->uiAnimKey = uiId;
    STypeAnimData*& slot = m_mapTypeAnim[uiId];
    if (slot != pData)
        delete slot;
    slot = pData;
    return pData;
}

STypeAnimData* CQelTypeAnimTable::Get(unsigned int uiId) const
{
    const auto found = m_mapTypeAnim.find(uiId);
    return found != m_mapTypeAnim.end() ? found->second : nullptr;
}

const char* CQelTypeAnimTable::GetFileName(unsigned int uiId) const
{
    const STypeAnimData* pData = Get(uiId);
    return pData != nullptr ? pData->strAnimName.c_str() : nullptr;
}

void CQelTypeAnimTable::Destroy()
{
    for (auto& [id, pData] : m_mapTypeAnim)
        delete pData;
    m_mapTypeAnim.clear();
}

void CQelTypeAnimTable::SaveSerialize(CQelSerializer& serializer) const
{
    serializer << m_strAnimPath.c_str() << static_cast<unsigned int>(m_mapTypeAnim.size());
    for (const auto& [id, pData] : m_mapTypeAnim) {
        serializer << pData->strAnimName.c_str() << pData->uiAnimKey << pData->fPlayTime << pData->flagAnim
                   << static_cast<unsigned int>(pData->vecAnimEvent.size());
        for (const SEventAnim* pEvent : pData->vecAnimEvent) {
            serializer << static_cast<int>(pEvent->eEventID);
            if (pEvent->eEventID == EVENT_ANIM_HIT)
                static_cast<const SEventAnimHit*>(pEvent)->SaveSerialize(serializer);
            else
                serializer.In(pEvent, GetEventAnimSize(pEvent->eEventID));
        }
    }
}

bool CQelTypeAnimTable::LoadSerialize(CQelSerializer& serializer)
{
    CQelSerializerReader reader(serializer);
    m_strAnimPath = reader.String();
    // A record holds at least an empty name, its id, play time, flags and event count.
    const unsigned int records = reader.Count(17);
    for (unsigned int i = 0; reader.Ok() && i < records; ++i) {
        auto* pData = new STypeAnimData;
        pData->strAnimName = reader.String();
        const unsigned int id = reader.U32();
        pData->fPlayTime = reader.F32();
        pData->flagAnim = reader.U32();
        // An event of an unknown kind is its id alone.
        const unsigned int events = reader.Count(4);
        if (!reader.Ok()) {
            delete pData;
            break;
        }
        Add(id, pData);
        for (unsigned int e = 0; reader.Ok() && e < events; ++e)
            if (SEventAnim* pEvent = loadEvent(serializer, reader))
                pData->vecAnimEvent.push_back(pEvent);
    }
    return reader.Ok();
}
