// A window made wholly by its GUI scripts, for developers' previews: the
// developer message makes and ends it; it has no behaviour of its own.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

class CDeveloperPreviewGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CDeveloperPreviewGui(const char* name = "DeveloperPreview") : CQelPLGui(name) {}
    ~CDeveloperPreviewGui() override = default;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg&) override {}
};
