// The icon every slot object carries: its picture, its state with the
// cooling time, and the two questions the GUI asks before the player acts
// on a slot (may it be dragged, may it be used now). Never in the object
// manager: its owner creates, updates, forwards to and destroys it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"

#include <cstdint>

class CQelSobAvatar;
namespace gui {
class CTexture;
}

enum : std::uint8_t {
    ICON_STATE_NONE = 0,
    ICON_STATE_USEABLE = 1,
    ICON_STATE_COOLING = 2,
    ICON_STATE_STOP = 3,
};

class CQelSobIcon : public CQelSob
{
public:
    CQelSobIcon() = default;
    ~CQelSobIcon() override;

    void Update(float elapsed) override;

    virtual int IsDragAndDropPossible() { return 0; }
    virtual int IsUsePossible() { return 0; }
    virtual int Use(std::uint32_t targetSerial, std::uint32_t param1 = 0xFFFFFFFF, std::uint32_t param2 = 0xFFFFFFFF,
                    int flag = 0);
    virtual int CanUse(std::uint32_t value);
    virtual void SetIconState(std::uint8_t state, float coolingTime = 0.0f);
    virtual void SetIconState(std::uint8_t state, float maxCoolingTime, float coolingTime);
    virtual std::uint8_t GetIconState() { return m_byIconState; }
    virtual float GetCoolingTime() { return m_fCoolingTime; }
    virtual float GetMaxCoolingTime() { return m_fMaxCoolingTime; }
    // Asked of every slot's icon by the lists below icons/: only a skill's and an item's answer.
    virtual void SetSkillIconState(std::uint8_t state, std::uint8_t kind, int forced, float coolTime) {}
    virtual int IsStackable() { return 0; }

    void SetSobObj(CQelSob* owner) { m_pSobObj = owner; }
    CQelSob* GetSobObj() const { return m_pSobObj; }
    // "icon\<file>", or the default picture when that cannot be read.
    void CreateImage(const char* fileName);
    gui::CTexture* GetImage() const { return m_pImage; }
    std::uint16_t GetUseFailureCode() const { return m_wUseFailureCode; }

    static void SetCoolingUpdateFactor(float factor) { m_fCoolingUpdateFactor = factor; }
    static float GetCoolingUpdateFactor() { return m_fCoolingUpdateFactor; }

protected:
    static CQelSobAvatar* Avatar();
    // Adds the cooling of one frame; true when it has just completed.
    bool AdvanceCooling(float elapsed);
    void AddOwnerUpdate();
    void RemoveOwnerUpdate();
    void RaiseCooling(int start);
    // A refusal the player sees: the key and its flag, for the slot's owner.
    void Refuse(const char* key, int flag);
    // A refusal that IsUsePossible left behind in its failure code.
    void RefuseWithFailureCode(int flag);

    CQelSob* m_pSobObj = nullptr;
    gui::CTexture* m_pImage = nullptr;
    std::uint8_t m_byIconState = ICON_STATE_NONE;
    float m_fCoolingTime = 0.0f;
    float m_fMaxCoolingTime = 0.0f;
    std::uint16_t m_wUseFailureCode = 0;

private:
    void ReleaseImage();

    static inline float m_fCoolingUpdateFactor = 1.0f;
};
