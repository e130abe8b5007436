// The presentation proxy of every character-like object (players and the
// avatar, NPCs, monsters, pets): it makes and drives the presentation
// character and the companions that show what is around it. Messages reach it
// through its owner and are dispatched by one map shared by all of them.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelPLCameraRenderTexture.h"

#include <map>
#include <memory>
#include <vector>

// Forward declarations are enough for these types because the header holds them only as pointers.
// The render texture's full header is included since unique_ptr members own such textures, and
// deleting one needs the complete type.
class CQelPLCharacter;
class CQelSobCharEquipProxy;
class CQelSobCharPitchAngleProxy;
class CQelSobCharPrivateShopProxy;
struct SEquipItem;
struct RwTexture;
namespace RWS {
class CRegisteredMsgs;
}

// Every companion pointer starts null and most of the getters hand it out unchecked, so callers
// must expect null. Raw pointers here need explicit deletion, while the unique_ptr members free
// their objects with the proxy.
class CQelSobCharProxy : public CQelSobProxy
{
public:
    using EventFunc = void (CQelSobCharProxy::*)(RWS::CMsg&);
    // Keyed by the address of the registered message, not its contents, so a lookup must use the
    // same descriptor object that was registered. The value is a member function pointer and needs
    // an instance to run: (this->*func)(msg). RegisterEventHandler is static like the map, so the
    // table is tied to no single proxy.
    static std::map<const RWS::CRegisteredMsgs*, EventFunc> m_mapEventFunc;
    static void RegisterEventHandler();

    CQelSobCharProxy();
    ~CQelSobCharProxy() override;

    void HandleEvents(RWS::CMsg& msg) override;
    bool Create(unsigned int flags) override;
    void Destroy() override;
    void Update(float elapsed) override;
    void EnableProxySystemVisible(int visible) override;
    void NotifyStateEnter(unsigned int state) override;
    void NotifyStateExit(unsigned int oldState, unsigned int newState) override;
    CQelPLEntity* CreatePLChildEffect(const char* name, const char* bone, RwV3d offset, int flag) override;
    CQelPLEntity* CreatePLChildEffect(const char* name, RwV3d offset, int flag, int attachFlag) override;
    void AddWorld() override;
    void RemoveWorld() override;
    void SetPosition(const RwV3d* pos) override;
    void SetDirection(const RwV3d* dir) override;
    void SetAngleY(float angle) override;
    void SetDeltaAngleY(float angle) override;
    void SetAngleX(float angle) override;
    void SetDeltaAngleX(float angle) override;
    virtual void SetScale(float scale);
    void SetAlpha(unsigned char alpha) override;
    void SetColor(unsigned char r, unsigned char g, unsigned char b) override;
    void SetInkThicknessWeight(float weight) override;
    virtual void SetInkThickness(float thickness);
    void SetInkColor(unsigned char r, unsigned char g, unsigned char b) override;
    void SetBaseAnimation(unsigned int id, int loop, float startTime) override;
    void SetAnimBlend(int type, float startWeight, float time) override;
    int IsExistBaseAnimation(unsigned int id) override;
    virtual unsigned int GetBaseAnimationKey();
    int IsBaseAnimationEnd() override;
    void SetAnimSpeed(float speed) override;
    float GetAnimSpeed() override;
    // Just raises a flag; the animation isn't touched here. Calling it twice before the flag is
    // read has the same effect as calling it once.
    void SetAnimBlendNoneOneTime() override { m_byAnimBlendNoneState = 1; }
    using CQelSobProxy::SetNameColor;
    void SetNickNameColor(const wchar_t* name, unsigned int colour) override;
    void SetEmblemFactor(unsigned char a1, unsigned char a2, unsigned char a3, unsigned char a4, unsigned char a5,
                         unsigned char a6) override;
    void SetDecorationProxyAlpha(unsigned char alpha) override;
    void EnableDecorationProxyVisible(int visible) override;
    CQelPLEntity* GetPLMainEntity() override;
    RwV3d GetBonePosition(const char* bone) override;
    RwV3d GetWeaponBonePosition(const char* bone) override;
    RwV3d GetSubWeaponBonePosition(const char* bone) override;
    float GetPLEntityWidth() override;
    float GetPLEntityHeight() override;
    float GetPLEntityDepth() override;
    float GetPLEntityBaseScale() override;
    float GetScale() override;
    void EnableVisible(int visible) override;
    void EnablePicking(int enable) override;
    void EnableShadowRendering(int on) override;
    virtual void EnableHighlight(int on);
    void CreateElapsedController(float lifeTime, float weight) override;
    void DeleteElapsedController() override;
    void SetFocus() override;
    void ReleaseFocus() override;
    // Overriding this overload would hide the base class's other SetNameColor overloads from
    // callers using this type; the using-declaration further up keeps them visible.
    void SetNameColor(const wchar_t* name, unsigned int nameColour, const wchar_t* guildName, unsigned int guildColour,
                      const wchar_t* titleName, unsigned int titleColour) override;
    CQelSobCharDecorationProxy* GetDecorationProxy() override { return m_pDecorationProxy; }

    CQelPLCharacter* CreatePLCharacter(int uiModel);
    void CreateUIPcStatusWndCamera();
    void ChangeModel(CQelPLCharacter* newCharacter, int attachEquipment, int deleteOld);
    // The previews show another model; the one they showed stays the caller's to bring back.
    void ChangeUIModel(CQelPLCharacter* character);
    void ChangeUIModel_Dogi(CQelPLCharacter* character);
    // The dialogs' preview pictures; none while no render texture exists.
    RwTexture* UIPcStatusWndRender();
    RwTexture* UIPcDogiWndRender();
    RwTexture* UIPcStatusBarRender();
    // Left passes 1, 0 and right passes 0, 1, so one direction replaces the other. The pointer is
    // null while no rotation state exists, and SetRotate receives it as such.
    void PcStatusRotateLeft() { SetRotate(m_pUIStatusRotate.get(), 1, 0); }
    void PcStatusRotateRight() { SetRotate(m_pUIStatusRotate.get(), 0, 1); }
    void PcStatusRotateStop() { SetRotate(m_pUIStatusRotate.get(), 0, 0); }
    void PcStatusRotate(float degrees);
    // The second preview has its own rotation state, so turning it leaves the status preview's
    // angle alone.
    void PcDogiRotateLeft() { SetRotate(m_pUIDogiRotate.get(), 1, 0); }
    void PcDogiRotateRight() { SetRotate(m_pUIDogiRotate.get(), 0, 1); }
    void PcDogiRotateStop() { SetRotate(m_pUIDogiRotate.get(), 0, 0); }
    void PcDogiRotate(float degrees);
    // Null has two meanings here: no preview exists, or the preview holds no character. The
    // pointer is borrowed, and deleting it would leave the preview with a dangling one.
    CQelPLCharacter* GetUIPcStatusCharacter() const { return m_pUIPcStatus ? m_pUIPcStatus->pCharacter : nullptr; }
    CQelPLCharacter* GetUIPcDogiCharacter() const { return m_pUIPcDogi ? m_pUIPcDogi->pCharacter : nullptr; }
    // The texture stays owned by the preview and dies with it, so fetch it again instead of
    // storing the pointer.
    CQelPLCameraRenderTexture* GetUIPcStatusTexture() const
    {
        return m_pUIPcStatus ? m_pUIPcStatus->pRenderTexture.get() : nullptr;
    }
    CQelPLCameraRenderTexture* GetUIPcStatusBarTexture() const { return m_pUIPcStatusBar.get(); }
    // Returns 0 both for an unturned preview and when there is no rotation state; the result can't
    // tell the two apart.
    float GetPcStatusRotateAngle() const { return m_pUIStatusRotate ? m_pUIStatusRotate->fAngle : 0.0f; }
    void AttachRPBonusEffect();
    void DetachRPBonusEffect();
    void CreateGuardEffect();
    void DeleteGuardEffect();
    void CreateRpChargeEffect();
    void DeleteRpChargeEffect();
    void EnablePlayerNameVisible(int visible);
    SEquipItem* GetEquipItem(unsigned char slot);
    void DeleteEquipItem(unsigned char slot);
    void SetVisibleEquipItem(int visible, unsigned char slot);
    void SetStoneMaterial(int on);
    void SetSkillCancel();

    CQelPLCharacter* GetCharacter() const { return m_pCharacter; }
    CQelSobCharEquipProxy* GetEquipProxy() const { return m_pEquipProxy; }
    // The equipment of the preview character of the dialogs; none without previews.
    CQelSobCharEquipProxy* GetUIEquipProxy() const { return m_pUIPcStatus ? m_pUIPcStatus->pEquipProxy : nullptr; }
    CQelSobCharEquipProxy* GetUIDogiEquipProxy() const { return m_pUIPcDogi ? m_pUIPcDogi->pEquipProxy : nullptr; }
    CQelSobCharPrivateShopProxy* GetPrivateShopProxy() const { return m_pPrivateShopProxy; }
    CQelSobCharPitchAngleProxy* GetPitchAngleProxy() const { return m_pPitchAngleProxy; }
    int IsResourceLoaded() const { return m_bResLoaded; }
    // The plain thickness, 1.7 at the start, without the weight applied; the weight has its own
    // getter.
    float GetInkThickness() const { return m_fInkThickness; }
    float GetInkThicknessWeight() const { return m_fInkThicknessWeight; }

private:
    // An off-screen model of the avatar for a dialog.
    struct SUIPreview {
        // These two are raw pointers, so destroying the struct frees the texture but neither the
        // character nor its equipment. Tear a preview down through DeleteUIPreview instead of
        // merely resetting its unique_ptr.
        CQelPLCharacter* pCharacter = nullptr;
        CQelSobCharEquipProxy* pEquipProxy = nullptr;
        std::unique_ptr<CQelPLCameraRenderTexture> pRenderTexture;
    };
    // The directions are flags and the angle is kept apart from them, so a stop can clear both
    // flags without losing the angle reached.
    struct SUIRotate {
        int bLeft = 0;
        int bRight = 0;
        float fAngle = 0.0f;
    };
    // Static and given the state as a parameter, so the same code serves both previews.
    static void SetRotate(SUIRotate* rotate, int left, int right);
    static void StepRotate(SUIRotate* rotate);
    std::unique_ptr<SUIPreview> CreateUIPreview();
    // Takes the owning pointer by reference so that the member itself can be emptied; the preview
    // getters then return null.
    void DeleteUIPreview(std::unique_ptr<SUIPreview>& preview);
    // Gets a plain pointer, so ownership stays with the member and the preview object itself
    // remains in place.
    void RebuildUIPreview(SUIPreview* preview);
    // The 512-pixel preview texture, aimed at the middle of the preview's model from one height in front.
    static std::unique_ptr<CQelPLCameraRenderTexture> CreateUIPreviewTexture(CQelPLCharacter* character);
    void AimUIStatusBar();
    // The rotation is const: drawing can read the angle but not advance it, which is left to
    // StepRotate.
    static RwTexture* RenderUIPreview(SUIPreview* preview, const SUIRotate* rotate);
    CQelPLCharacter* CreateUIPreviewCharacter();

    // Handlers share the signature of EventFunc so that their addresses fit in the map; one with
    // another signature could not be registered.
    void SobCreateEventHandler(RWS::CMsg& msg);
    void MakeEntities(RWS::CMsg& msg);
    void SobEquipChangeEventHandler(RWS::CMsg& msg);
    void SobGotFocusEventHandler(RWS::CMsg& msg);
    void SobLostFocusEventHandler(RWS::CMsg& msg);
    void SobQuestAcceptProposalNfy(RWS::CMsg& msg);
    void SobQuestAcceptRewardNfy(RWS::CMsg& msg);
    void SobSubWeaponActiveEventHandler(RWS::CMsg& msg);
    void SobSubWeaponDeActiveEventHandler(RWS::CMsg& msg);
    void SobConvertClass(RWS::CMsg& msg);
    void SobChangeAdult(RWS::CMsg& msg);
    void SobPostEffectEventHandler(RWS::CMsg& msg);
    void SobColorChangeEventHandler(RWS::CMsg& msg);
    void SobDecorationNotify(RWS::CMsg& msg);

    void CheckResourceLoad();
    void UpdateInkThickness();
    void UpdateLifeGauge();
    bool HasNpcLifeGauge() const;
    void SwitchLifeGauge(int on);
    void ClearColorChange();
    // The reference lets the caller's pointer be cleared along with the object. Pass the member
    // itself, since a local copy would leave the member dangling.
    void DeleteCharacter(CQelPLCharacter*& character);
    bool KeepWhileDeferred(RWS::CMsg& msg);
    void ReplayKept();

    CQelPLCharacter* m_pCharacter = nullptr;
    CQelSobCharDecorationProxy* m_pDecorationProxy = nullptr;
    CQelSobCharEquipProxy* m_pEquipProxy = nullptr;
    CQelSobCharPrivateShopProxy* m_pPrivateShopProxy = nullptr;
    CQelSobCharPitchAngleProxy* m_pPitchAngleProxy = nullptr;
    // Thickness and weight are stored separately, so changing the weight doesn't lose the base
    // value. At the starting weight of 1.0, multiplying the two leaves 1.7.
    float m_fInkThickness = 1.7f;
    float m_fInkThicknessWeight = 1.0f;
    float m_fUpdateTime = 0.0f;
    int m_bHighlight = 1;
    CQelSobProxySystemEffect* m_pFocusColor = nullptr;
    int m_bResLoaded = 0;
    bool m_bEntityDeferred = false; // the entities wait in the manager's queue
    // What changed the look while the entities waited, replayed once they are made.
    struct SKeptMsg {
        // Not owned. It is the same kind of pointer the event map uses as its key, so a kept
        // message can be matched to its handler again.
        RWS::CRegisteredMsgs* id;
        // An own copy of the bytes, because handlers get the message by reference and it need not
        // outlive the call.
        std::vector<unsigned char> data;
    };
    // Order matters: if two kept messages set the same part of the look, the later one must be
    // replayed last to win.
    std::vector<SKeptMsg> m_vecKeptMsg;
    unsigned char m_byAnimBlendNoneState = 0;
    int m_bColorChangeAnimEnd = 0;
    CQelSobProxySystemEffect* m_pBodyColorEffect = nullptr;
    CQelSobProxySystemEffect* m_pAddColorEffect = nullptr;
    // Each preview and its rotation state are separate allocations, so one being present doesn't
    // prove the other is; test the one you use.
    std::unique_ptr<SUIPreview> m_pUIPcStatus;
    std::unique_ptr<SUIRotate> m_pUIStatusRotate;
    // A bare texture without a preview struct, so it has no character or equipment of its own.
    std::unique_ptr<CQelPLCameraRenderTexture> m_pUIPcStatusBar;
    std::unique_ptr<SUIPreview> m_pUIPcDogi;
    std::unique_ptr<SUIRotate> m_pUIDogiRotate;
};
