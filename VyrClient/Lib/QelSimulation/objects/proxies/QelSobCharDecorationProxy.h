// What is shown around a character besides its body and its equipment: the
// blob shadow, the name plate, the selection and quest marks, the title,
// guard, charge and RP-bonus effects, the shared target mark, the direction
// indicator and the transform proxy. The character proxy makes it with its
// character and forwards it the messages of its map.
#pragma once
#include "core/RwsMsg.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <memory>
#include <vector>

class CQelPLCharacter;
class CQelPLDecal;
class CQelPLEntity;
class CQelPLPlayerName;
class CQelShareTargetMark;
class CQelSob;
class CQelSobCharProxyTransform;
class CVYRDirectorIndicate;
struct sEmblemFactor;

class CQelSobCharDecorationProxy
{
public:
    // Character shadows are shown (the game option).
    static std::int32_t m_bShadowRender;
    // New shadows may be made (cinematics switch it).
    static std::int32_t m_bShadowCreate;

    CQelSobCharDecorationProxy();
    ~CQelSobCharDecorationProxy();
    CQelSobCharDecorationProxy(const CQelSobCharDecorationProxy&) = delete;
    CQelSobCharDecorationProxy& operator=(const CQelSobCharDecorationProxy&) = delete;

    void SetData(CQelSob* owner, CQelPLCharacter* character);
    void Update(float elapsed);
    void HandleEvents(RWS::CMsg& msg);
    void SobQuestMark(RWS::CMsg& msg);
    void SobShareTargetSelectHandler(RWS::CMsg& msg);
    void SobTitleEffectHandler(RWS::CMsg& msg);

    void CreatePLShadowDecal();
    void ChangePLShadowDecal();
    void CreatePLPlayerName();
    void CreatePLTargetMark();
    void DeletePLTargetMark();
    void CreatePLAttackMark();
    void DeletePLAttackMark();
    void RemakeSelectionMarks();
    void CreateTargetMarkingMark();
    void DeleteTargetMarkingMark();
    void CreatePLQuestMark(const char* effectName);
    void CreatePLPlayerTitle(const char* effectName, const char* boneName);
    void AttachRPBonusEffect();
    int DetachRPBonusEffect();
    void CreateGuardEffect();
    void DeleteGuardEffect();
    void CreateRpChargeEffect();
    void DeleteRpChargeEffect();

    void AddWorld();
    void RemoveWorld();
    void SetAlpha(unsigned char alpha);
    void SetVisible(int visible);
    void SetScale(float scale);
    void SetShadowOnOff(int on);
    void EnablePlayerNameVisible(int visible);
    void CreateWeightElapsedController(float lifeTime, float weight);
    void DeleteWeightElapsedController();
    void DetachConvertClassEquipItem();
    void AttachConvertClassEquipItem(CQelPLCharacter* character);
    void SetNameColor(const wchar_t* name, unsigned int nameColour, const wchar_t* guildName, unsigned int guildColour,
                      const wchar_t* titleName, unsigned int titleColour);
    void SetNickNameColor(const wchar_t* name, unsigned int colour);
    CQelPLPlayerName* GetPLPlayerName() const { return m_pPlayerName; }
    sEmblemFactor* GetEmblemFactor() const { return m_pEmblemFactor.get(); }
    // The arguments come as (type, colour) pairs.
    void SetEmblemFactor(unsigned char a1, unsigned char a2, unsigned char a3, unsigned char a4, unsigned char a5,
                         unsigned char a6);
    void ResourceLoadComplete(int visible);
    void SobChangeAdult(CQelPLCharacter* character);
    // A height of 0 keeps the plate's own height above the position.
    void UpdatePlayerNamePosition(RwV3d& position, float height);

    CQelSobCharProxyTransform* GetTransformProxy() const { return m_pTransformProxy.get(); }
    // Made by the first direction, world-change or time-machine stage message.
    CVYRDirectorIndicate* GetDirectorIndicate() const { return m_pDirectorIndicate; }
    CQelPLDecal* GetShadowDecal() const { return m_pShadowDecal; }
    float GetShadowSize() const { return m_fShadowSize; }
    CQelPLEntity* GetTargetMark() const { return m_pTargetMark; }
    CQelPLEntity* GetTargetRing() const { return m_pTargetRing; }
    CQelPLEntity* GetAttackMark() const { return m_pAttackMark; }
    CQelPLEntity* GetAttackRing() const { return m_pAttackRing; }
    CQelPLEntity* GetQuestMark() const { return m_pQuestMark; }
    CQelPLEntity* GetMarkingMark() const { return m_pMarkingMark; }
    CQelPLEntity* GetTitleEffect() const { return m_pTitleEffect; }
    CQelPLEntity* GetGuardEffect() const { return m_pGuardEffect; }
    CQelPLEntity* GetChargeEffect() const { return m_pChargeEffect; }
    CQelShareTargetMark* GetShareTargetMark() const { return m_pShareTargetMark.get(); }
    const std::vector<CQelPLEntity*>& GetRPBonusEffects() const { return m_vecRPBonusEffect; }

private:
    // The decoration set: what takes alpha, visibility and elapsed controllers.
    std::vector<CQelPLEntity*> DecorationSet() const;
    CQelPLEntity* CreateEffectAt(const char* name, RwV3d offset, int attachMode);
    void DeleteEntity(CQelPLEntity*& entity);
    // Ends the effect held in the slot and makes the named one at the owner's scale.
    CQelPLEntity* CreateOwnerScaledEffect(CQelPLEntity*& effect, const char* name);
    void EnsureTransformProxy();
    void DirectorIndicateEvents(RWS::CMsg& msg);
    void DeleteDirectorIndicate();
    float CharacterHeight() const;
    float OwnerHeight() const;
    float RingScale() const;

    CQelSob* m_pSobObj = nullptr;
    CQelPLCharacter* m_pCharacter = nullptr;
    float m_fNameHeight = 0.5f;
    RwV3d m_vNamePos{};
    float m_fShadowSize = 1.0f;
    int m_iSectorIdx = -1;
    CQelPLDecal* m_pShadowDecal = nullptr;
    CQelPLPlayerName* m_pPlayerName = nullptr;
    CQelPLEntity* m_pTargetMark = nullptr;
    CQelPLEntity* m_pTargetRing = nullptr;
    CQelPLEntity* m_pAttackMark = nullptr;
    CQelPLEntity* m_pAttackRing = nullptr;
    CQelPLEntity* m_pQuestMark = nullptr;
    CQelPLEntity* m_pMarkingMark = nullptr;
    // The action layer makes it and takes it back (its link).
    CVYRDirectorIndicate* m_pDirectorIndicate = nullptr;
    std::unique_ptr<sEmblemFactor> m_pEmblemFactor;
    std::unique_ptr<CQelShareTargetMark> m_pShareTargetMark;
    std::vector<CQelPLEntity*> m_vecRPBonusEffect;
    std::unique_ptr<CQelSobCharProxyTransform> m_pTransformProxy;
    CQelPLEntity* m_pTitleEffect = nullptr;
    CQelPLEntity* m_pGuardEffect = nullptr;
    CQelPLEntity* m_pChargeEffect = nullptr;
};
