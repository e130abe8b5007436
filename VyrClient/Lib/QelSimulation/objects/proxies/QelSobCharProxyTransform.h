// The transformations of a character: the four aspect forms (super, pure,
// giant, red power-up), the candy form an item inflicts and a monster's model
// in place of its own. The decoration proxy owns it and forwards it the
// transform, skill, hit, equipment, growing-up and cinematic-scale messages.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "core/RwsMsg.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CQelPLCharacter;
class CQelPLEntity;
class CQelPLItem;
struct RwTexture;
class CQelSob;
class CQelSobActor;
class CQelSobCharProxy;
class CQelSobProxySystemEffect;
struct SEquipItem;

class CQelSobCharProxyTransform
{
public:
    // The aspect forms, by the server's aspect id.
    enum : std::uint8_t {
        ASPECT_SUPER_SOLVAN = 0,
        ASPECT_PURE_GUMERI = 1,
        ASPECT_BIG_VUREVO = 2,
        ASPECT_FERVAX = 3,
        ASPECT_NONE = 255
    };
    // The system effect codes of the skills that start a form.
    enum : std::uint8_t {
        ACTIVE_SUPER_SOLVAN = 67,
        ACTIVE_PURE_GUMERI = 68,
        ACTIVE_FERVAX = 76,
        ACTIVE_GREAT_VUREVO = 84,
        ACTIVE_TRANSFORM = 103
    };

    CQelSobCharProxyTransform(CQelSob* owner, CQelPLCharacter* character);
    ~CQelSobCharProxyTransform();
    CQelSobCharProxyTransform(const CQelSobCharProxyTransform&) = delete;
    CQelSobCharProxyTransform& operator=(const CQelSobCharProxyTransform&) = delete;

    void HandleEvents(RWS::CMsg& msg);
    void Update(float elapsed);
    void AddWorld();
    void RemoveWorld();
    // The owner's model after a class conversion or growing up.
    void SetActor(CQelSob* owner, CQelPLCharacter* character);
    void EventSobTransform(const SQelEventTransform& transform);
    void EventSobChangeAdult();
    void PostChangeAdult();

    void OnTransform_SuperSolvan(int on);
    void OnTransform_PureGumeri(int on);
    void OnTransform_BigVurevo(int on);
    void OnTransform_FerVax(int on, std::uint8_t level);
    void OnTransform_Candy(int on);
    void OnTransform_Mob(std::uint32_t mobTableId);

    // The super form's hair for the world model: made once and kept; null without one for its kind.
    CQelPLItem* GetTransformItem();
    void AttachEffectSuperSolvan(CQelPLCharacter* character);
    void AttachEffectFervax(CQelPLCharacter* character, std::uint8_t level);
    void DetachWeapon();
    void AttachWeapon();
    CQelPLCharacter* CreatePureGumeriModel();
    CQelPLCharacter* CreateCandyModel();
    void Destory();

    // Whether a form is applied now.
    int IsTransform() const { return m_bIsTransform; }
    std::uint8_t GetAspect() const { return static_cast<std::uint8_t>(m_iAspect); }
    CQelPLCharacter* GetCharacter() const { return m_pCharacter; }
    const std::vector<CQelPLEntity*>& GetEffects() const { return m_vecEffect; }
    CQelPLItem* GetHairItem() const { return m_pHairItem; }
    RwTexture* GetFaceTexture() const { return m_pFaceTexture; }
    int IsSkillPending() const { return m_bSkillPending; }

    // A transform skill's code to the form it starts; other codes stay as they are.
    static std::uint8_t AspectOfSkillCode(std::uint8_t code);

private:
    CQelSobActor* Actor() const;
    CQelSobCharProxy* CharProxy() const;
    void RaiseTransform(std::uint8_t code);
    void DetachEffects();
    void RemoveColorEffects(CQelSobProxySystemEffect*& first, CQelSobProxySystemEffect*& second);
    void AttachBoneEffects(CQelPLCharacter* character, const char* const* bones, std::size_t count, const char* effect,
                           const char* pelvisEffect);
    void PlayEffectAtOwner(const char* name, float scale);
    // The form's model in place of the world model, the world model kept.
    void ShowModel(CQelPLCharacter* shown, CQelPLCharacter* hidden, unsigned int animation, float startTime);
    void RestoreModel(CQelPLCharacter*& saved, CQelPLCharacter* shownForm);
    CQelPLCharacter* MakeModel(const char* name);
    // The forms' models and previews this proxy keeps, saved or made; null where none.
    std::array<CQelPLCharacter*, 8> KeptModels() const;
    // The avatar's status-preview copy of a form's model: idling, hidden, flagged for the dialogs.
    CQelPLCharacter* MakePreviewCopy(const char* name);
    // The form's preview copy in the status preview, the previews it replaced kept.
    void ShowPreview(CQelPLCharacter* copy, CQelPLCharacter*& savedStatus, CQelPLCharacter*& savedDogi);
    void RestorePreview(CQelPLCharacter*& savedStatus, CQelPLCharacter*& savedDogi);
    void DeleteModel(CQelPLCharacter*& model);
    // A hair item of the super form for the figure's kind and head, or null.
    CQelPLItem* MakeHairItem(int visible);
    // The world model and the avatar's two previews, each with its hair slot.
    std::array<std::pair<CQelPLCharacter*, CQelPLItem**>, 3> SuperFormModels();
    void WearSuperFace(CQelPLCharacter* model);

    CQelSob* m_pSobObj = nullptr;
    CQelPLCharacter* m_pCharacter = nullptr;
    SQelEventTransform m_sTransform{};
    int m_bIsTransform = 0;
    int m_iAspect = ASPECT_NONE;
    int m_bSkillPending = 0;
    int m_bDeferred = 0;
    float m_fSkillTime = 0.0f;
    std::uint8_t m_bySkillCode = 0;
    std::vector<CQelPLEntity*> m_vecEffect;
    CQelPLItem* m_pHairItem = nullptr;
    CQelPLItem* m_pStatusHairItem = nullptr;
    CQelPLItem* m_pDogiHairItem = nullptr;
    RwTexture* m_pFaceTexture = nullptr;
    CQelSobProxySystemEffect* m_pSuperColor[2] = {nullptr, nullptr};
    CQelSobProxySystemEffect* m_pFervaxColor[2] = {nullptr, nullptr};
    std::unique_ptr<SEquipItem> m_pSavedWeapon[2];
    float m_fSavedAttackRange = 3.0f;
    CQelPLCharacter* m_pPureSaved = nullptr;
    CQelPLCharacter* m_pPureModel = nullptr;
    CQelPLCharacter* m_pPurePreview = nullptr;
    CQelPLCharacter* m_pPureSavedStatus = nullptr;
    CQelPLCharacter* m_pPureSavedDogi = nullptr;
    CQelPLCharacter* m_pCandySaved = nullptr;
    CQelPLCharacter* m_pCandyModel = nullptr;
    CQelPLCharacter* m_pCandyPreview = nullptr;
    CQelPLCharacter* m_pCandySavedStatus = nullptr;
    CQelPLCharacter* m_pCandySavedDogi = nullptr;
};
