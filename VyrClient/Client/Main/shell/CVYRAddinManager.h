// The screenshot add-in: every BMP screenshot the game camera writes gets a
// JPEG of the same name beside it.
#pragma once
#include "core/RwsEventHandler.h"

class CVYRAddinManager : public RWS::CEventHandler
{
public:
    ~CVYRAddinManager() override;

    static void Init();
    static void ShutDown();
    static CVYRAddinManager* GetInstance() { return m_pInstance; }

    void HandleEvents(RWS::CMsg& msg) override;
    // The conversion itself; the path's last four characters are its extension.
    static void OnEventScreenShot(const char* path);

private:
    CVYRAddinManager() = default;
    static CVYRAddinManager* m_pInstance;
};
