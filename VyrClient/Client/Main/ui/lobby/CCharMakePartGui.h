// The creation screen's part picker "CharMakePart": race, class, gender and the
// four looks, the rules that tie them, the preview message and the add request.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
// Declares the part picker and the button groups it is built from. Each group owns its widgets and
// answers the same few calls, so the panel can enable, move and draw them in loops. The panel
// holds the attribute table that clicks and touch picks write to, and the preview, the selection
// frames and the add request read from it. Create must run before the groups exist.
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui
class CCharCreateGuiGui;

// Empty defaults let a group override only what it needs. The destructor frees no widgets, so
// Destroy must be called before delete.
struct sDISPLAY_PARTS {
    virtual ~sDISPLAY_PARTS() = default;
    virtual void Destroy() {}
    virtual void Enable(bool) {}
    virtual void OnMove(int, int) {}
    virtual void Render() {}
    virtual void PostRender(int) {}
};

struct sDISPLAY_RACE_BUTTONS : sDISPLAY_PARTS {
    gui::CStaticBox* pTitle = nullptr;
    gui::CButton* pButton[3] = {};
    gui::CSlot slotClick[3];
    CSurfaceGui srfSelect;
    void Destroy() override;
    void Enable(bool enable) override;
    void PostRender(int index) override;
};

// All seven class buttons exist at once; ActivateClass decides which two are shown.
struct sDISPLAY_CLASS_BUTTONS : sDISPLAY_PARTS {
    gui::CStaticBox* pTitle = nullptr;
    gui::CButton* pButton[7] = {};
    gui::CSlot slotClick[7];
    CSurfaceGui srfSelect;
    // Borrowed pointers in class index order, rebuilt on each valid race change.
    std::list<gui::CButton*> listActive;
    void Destroy() override;
    void Enable(bool enable) override;
    void PostRender(int index) override;
    void ActivateClass(unsigned char race);
};

struct sDISPLAY_SEX_BUTTONS : sDISPLAY_PARTS {
    gui::CStaticBox* pTitle = nullptr;
    gui::CButton* pButton[2] = {};
    gui::CSlot slotClick[2];
    CSurfaceGui srfSelect;
    void Destroy() override;
    void Enable(bool enable) override;
    void PostRender(int index) override;
};

struct sDISPLAY_LEFT_RIGHT_BUTTONS : sDISPLAY_PARTS {
    gui::CStaticBox* pTitle = nullptr;
    gui::CButton* pLeft = nullptr;
    gui::CButton* pRight = nullptr;
    CSurfaceGui srfBack;
    gui::CSlot slotLeft, slotRight;
    // Position of srfBack relative to the panel.
    int iOffsetX = 0, iOffsetY = 0;
    void Destroy() override;
    void Enable(bool enable) override;
    void OnMove(int x, int y) override;
    void Render() override;
};

class CCharMakePartGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // The order matters: loops run from ATTR_HAIR to ATTR_SKIN_COLOR, and ATTR_COUNT also serves
    // as "no attribute".
    enum EAttribute : unsigned char {
        ATTR_RACE,
        ATTR_CLASS,
        ATTR_GENDER,
        ATTR_HAIR,
        ATTR_HAIR_COLOR,
        ATTR_FACE,
        ATTR_SKIN_COLOR,
        ATTR_COUNT
    };
    // Values are indices from 0, valid below byCount.
    struct sAttribute {
        std::uint8_t byCurrent = 0;
        std::uint8_t byPrevious = 0;
        std::uint8_t byCount = 0;
    };
    // Stored as the gender's current value, not the race's, when no race is allowed.
    static constexpr std::uint8_t kNoRace = 255;

    explicit CCharMakePartGui(const char* name);
    ~CCharMakePartGui() override;

    int Create(CCharCreateGuiGui* parent);
    void Destroy() override;
    void SetPosition(int x, int y) override;
    void HandleEvents(RWS::CMsg& msg) override;

    // Checks the attribute number but not the value or the stage state; MovilElegir does both
    // first.
    void SetAttribute(unsigned char attribute, unsigned char value);
    void UpdateAttribute();
    void CheckEnableButton();
    unsigned char ConverIndexToClass(unsigned char index);
    unsigned char ConverIndexToGenderbyRace(int race);
    void CreateCharacter();

    bool MovilRazaDisponible(unsigned char race) const;
    // Says whether the attribute can be chosen under the current race, gender and hair.
    bool MovilHabilitado(unsigned char attribute) const;
    void MovilElegir(unsigned char attribute, unsigned char value);

    void OnClick_RaceButton(gui::CComponent* component);
    void OnClick_ClassButton(gui::CComponent* component);
    void OnClick_SexButton(gui::CComponent* component);
    void OnClick_LeftButton(gui::CComponent* component);
    void OnClick_RightButton(gui::CComponent* component);
    void OnClick_RendomButton(gui::CComponent* component);
    void OnMove(int x, int y);
    void OnPaint();
    void OnPostPaint();

    // Public and written without checks; a direct change bypasses the coupling and the preview
    // message.
    sAttribute m_aAttribute[ATTR_COUNT];
    sDISPLAY_RACE_BUTTONS* GetRaceButtons() const { return m_pRaceButtons; }
    sDISPLAY_LEFT_RIGHT_BUTTONS* GetStepper(unsigned char attribute) const;

private:
    // Call after changing the table and before SendMake.
    void ApplyCoupling();
    void SendMake(int resetCamera);
    void EnableGroups(bool race, bool rest);
    unsigned char StepperAttribute(gui::CComponent* component, bool left) const;
    static bool InMakeIdle();

    // Hold the signal connections; Destroy resets them before the widgets go.
    gui::CSlot m_slotRendom, m_slotMove, m_slotPaint, m_slotRendomPaint;
    CWindowby3 m_Background;
    gui::CButton* m_pRendomButton = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    // Not owned; CreateCharacter reads the typed name from it.
    CCharCreateGuiGui* m_pCharCreateGui = nullptr;
    sDISPLAY_RACE_BUTTONS* m_pRaceButtons = nullptr;
    sDISPLAY_CLASS_BUTTONS* m_pClassButtons = nullptr;
    sDISPLAY_SEX_BUTTONS* m_pSexButtons = nullptr;
    sDISPLAY_LEFT_RIGHT_BUTTONS* m_pHairButtons = nullptr;
    sDISPLAY_LEFT_RIGHT_BUTTONS* m_pHairColorButtons = nullptr;
    sDISPLAY_LEFT_RIGHT_BUTTONS* m_pFaceButtons = nullptr;
    sDISPLAY_LEFT_RIGHT_BUTTONS* m_pSkinColorButtons = nullptr;
    // True once Create has linked both messages; tells the destructor that Destroy is still due.
    bool m_bLinked = false;
};
