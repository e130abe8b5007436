// What trigger and dynamic objects show around a placed object of the world:
// its name plate and target marks above its box, the party's shared mark, the
// focus light, and its place and turn passed on to it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <memory>

class CQelPLObject;
class CQelPLPlayerName;
class CQelShareTargetMark;

class CQelSobPlacedObjectProxy : public CQelSobProxy
{
public:
    CQelSobPlacedObjectProxy();
    ~CQelSobPlacedObjectProxy() override;

    void Destroy() override;
    // The name plate follows the object; then the system effects.
    void Update(float elapsed) override;
    void SetPosition(const RwV3d* pos) override;
    // Only the yaw turns a placed object.
    void SetDirection(const RwV3d* dir) override;
    RwV3d GetDirection() override;
    void SetAngleY(float degrees) override;
    void SetNameColor(const wchar_t* name, unsigned int colour) override;
    CQelPLEntity* GetPLMainEntity() override;
    float GetPLEntityWidth() override { return m_fWidth; }
    float GetPLEntityHeight() override { return m_fHeight; }
    float GetPLEntityDepth() override { return m_fDepth; }

    void EnableNameVisible(int visible);
    // A white name plate above the box, when the attribute shows its name.
    void CreatePLObjectName();
    // Selected: the shared mark's selected form while the party shares it, else "GME_Cursor_Target".
    void CreatePLTargetMark();
    // The shared mark back to its plain form, else the target mark gone.
    void DeletePLTargetMark();
    void SobShareTargetSelectHandler(RWS::CMsg& msg);

    CQelPLObject* GetPLObject() const { return m_pObject; }
    CQelPLEntity* GetTargetMark() const { return m_pTargetMark; }
    CQelPLPlayerName* GetPLPlayerName() const { return m_pName; }
    const CQelShareTargetMark* GetShareTargetMark() const { return m_pShareMark.get(); }

protected:
    // Focus, selection and shared targets; true when the message was one of them.
    bool HandleMarkEvents(RWS::CMsg& msg);
    // The object and its box's sizes.
    void SetPLObject(CQelPLObject* object);
    bool HasBox() const;
    // Above the box, where the marks and the plate go.
    RwV3d MarkPosition() const;
    CQelPLEntity* CreateMarkEffect(const char* name);
    // Through the scene manager; the pointer is cleared.
    template <typename TEntity>
    static void DeleteEntity(TEntity*& entity)
    {
        DeleteSceneEntity(entity);
        entity = nullptr;
    }
    static void DeleteSceneEntity(CQelPLEntity* entity);
    // The plate, the marks and the shared mark; the object is the caller's.
    void DeleteMarks();

    CQelPLObject* m_pObject = nullptr;
    CQelPLPlayerName* m_pName = nullptr;
    CQelPLEntity* m_pTargetMark = nullptr;
    std::unique_ptr<CQelShareTargetMark> m_pShareMark;
    float m_fWidth = 1.0f;
    float m_fHeight = 1.0f;
    float m_fDepth = 1.0f;
};
