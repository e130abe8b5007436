// The buffs of a party member other than the avatar, for its buff bar: light
// records with their own running time and icon instead of buff objects.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <list>

namespace gui {
class CTexture;
}
struct sVYR_BUFF_PARAMETER;

struct sQelFakeBuff {
    std::uint8_t byBuffIndex = 255;
    std::uint8_t bySource = 255; // 0 skill, 1 item
    float fTime = 0.0f;          // seconds the buff has lasted
    float fKeepTime = 0.0f;
    std::int32_t bBlessing = 0;
    gui::CTexture* pImage = nullptr;
    std::uint8_t bActive = 1;
    const void* pTblDat = nullptr; // the skill or item record
    std::uint8_t abyParameter[2][23] = {};

    sQelFakeBuff() = default;
    sQelFakeBuff(const sQelFakeBuff&) = delete;
    sQelFakeBuff& operator=(const sQelFakeBuff&) = delete;
    ~sQelFakeBuff();
    // "icon\<name>", or the default picture when that cannot be read.
    void CreateImage(const char* name);
};

class CQelFakeBuffContainer : public RWS::CEventHandler
{
public:
    using BuffList = std::list<sQelFakeBuff>;

    void Create(std::uint32_t handle) { m_hOwner = handle; }
    void Destroy() { m_listBuff.clear(); }
    // Each buff's time grows up to its duration; none ends by time.
    void Update(float elapsed);
    // Nothing is added when the source's records are missing.
    void AddBuff(std::uint8_t source, std::uint8_t index, std::uint32_t tblidx, float remaining, std::uint8_t active,
                 const sVYR_BUFF_PARAMETER* parameter);
    void HandleEvents(RWS::CMsg& msg) override;

    BuffList::const_iterator GetBeginBuff() const { return m_listBuff.begin(); }
    BuffList::const_iterator GetEndBuff() const { return m_listBuff.end(); }

private:
    BuffList m_listBuff;
    std::uint32_t m_hOwner = 0xFFFFFFFF;

    BuffList::iterator Find(std::uint8_t source, std::uint8_t index);
    void RaiseUpdate();
};
