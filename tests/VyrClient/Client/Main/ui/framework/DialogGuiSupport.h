// The GUI bridge made on a 1024 x 768 root, with the widget types registered and
// a temporary working folder for the GUI scripts a test writes.
#pragma once
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/GuiComponentTypes.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tests/support/TableFiles.h"
#include "engine/RwEngine.h"
#include "port/device/BgfxDevice.h"

namespace dlgtest {

// A dialog whose page holds one "dlgMain" dialog of the given size.
class PlainDialog : public CQelPLGui
{
public:
    explicit PlainDialog(const char* name, std::string frm = "gui\\Plain.frm") : CQelPLGui(name), m_frm(std::move(frm))
    {}
    int Create()
    {
        CQelPLGui::Create("", "", m_frm);
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        m_pRoot = GetComponent("dlgMain");
        return m_pRoot ? 1 : 0;
    }
    void Destroy() override
    {
        DestroyComponents();
        CQelPLGui::Destroy();
    }
    void Update(float) override { ++updates; }
    int SwitchDialog(bool open)
    {
        ++switches;
        if (refuse)
            return -1;
        Show(open);
        return 1;
    }
    int updates = 0;
    int switches = 0;
    bool refuse = false;

private:
    std::string m_frm;
};

inline void WriteDialogPage(const std::string& file, int width, int height)
{
    vyr_guiscript::GuiScriptWriter writer;
    writer.Block("dialog", "dlgMain").Rect(0, 0, width, height);
    ASSERT_TRUE(writer.Write(file));
}

using testtables::LoadTables;
using testtables::WriteTable;

class GuiFixture : public MessagesFixture
{
protected:
    void SetUp() override
    {
        // Text widgets keep their text in engine textures: the engine runs on the no-op renderer,
        // around the message framework (its queue frees its lists before the engine does).
        RwBgfxSetBackend(1);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        engineStarted = true;
        MessagesFixture::SetUp();
        gui::RegisterGuiComponentTypes();
        CQelPLGuiManager::GetInstance()->Create(1024, 768);
        global = std::make_unique<CVyrGlobal>();
        global->m_iClientWidth = 1024;
        global->m_iClientHeight = 768;
        WriteDialogPage("gui/Plain.frm", 300, 200);
    }
    void TearDown() override
    {
        CQelPLGuiManager::GetInstance()->Destroy();
        global.reset();
        gui::UnregisterGuiComponentTypes();
        MessagesFixture::TearDown();
        if (engineStarted) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
    }
    // Made, created and registered as an owner does; the manager deletes what is left.
    PlainDialog* MakeDialog(const char* name, std::string frm = "gui\\Plain.frm")
    {
        auto* d = new PlainDialog(name, std::move(frm));
        EXPECT_EQ(d->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(d);
        return d;
    }
    std::unique_ptr<CVyrGlobal> global;
    bool engineStarted = false;
};

} // namespace dlgtest
