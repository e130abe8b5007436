// The presentation of an item or money lying in the world: one item entity
// whose model says what lies there.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelPLItem;
class CQelSobWorldItemAttr;

class CQelSobWorldItemProxy : public CQelSobProxy
{
    QEL_DECLARE_FREELIST(CQelSobWorldItemProxy)
public:
    CQelSobWorldItemProxy() = default;
    ~CQelSobWorldItemProxy() override;

    // Focus lights the item.
    void HandleEvents(RWS::CMsg& msg) override;
    void Destroy() override;
    void AddWorld() override;
    void RemoveWorld() override;
    void SetBaseAnimation(unsigned int id, int loop, float startTime) override;
    void SetPosition(const RwV3d* pos) override;
    void SetDirection(const RwV3d* dir) override;
    void SetAngleY(float degrees) override;
    void EnableVisible(int visible) override;
    CQelPLEntity* GetPLMainEntity() override;

    // The entity of the attribute's model at the position; none (and the
    // assertion) when there is no model or the scene gives no entity.
    CQelPLItem* CreatePLWorldItem(const CQelSobWorldItemAttr& attr, const RwV3d& pos);
    // The model that shows the attribute: by money amount, wish item or grade; null for none.
    static const char* ModelName(const CQelSobWorldItemAttr& attr);

private:
    CQelPLItem* m_pItem = nullptr;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    float m_fAngleY = 0.0f;
    void PlaceEntity();
};
