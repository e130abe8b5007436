// Screenshot conversion: BMP decoded with stb_image, JPEG at quality 90.
#include "VyrClient/Client/Main/shell/CVYRAddinManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "port/basics/QelFile.h"

// File-local copies of stb, so no other library's copy can clash with them.
// Every decoder stays in: the file is read as whatever image it holds, and a
// picture of 16 bits a channel comes out with the high byte of each.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>
#include <cstdio>
#include <string>

CVYRAddinManager* CVYRAddinManager::m_pInstance = nullptr;

CVYRAddinManager::~CVYRAddinManager()
{
    UnLinkMsg(g_EventScreenShot);
}

void CVYRAddinManager::Init()
{
    if (m_pInstance)
        return;
    auto* addin = new CVYRAddinManager;
    addin->LinkMsg(g_EventScreenShot, nullptr, 0x8000);
    m_pInstance = addin;
}

void CVYRAddinManager::ShutDown()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CVYRAddinManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventScreenShot && msg.pData)
        OnEventScreenShot(static_cast<SQelEventScreenShot*>(msg.pData)->chScreenShotName);
}

namespace cvyraddinmanager_detail {

void WriteToFile(void* context, void* data, int size)
{
    std::fwrite(data, 1, static_cast<size_t>(size), static_cast<FILE*>(context));
}

} // namespace cvyraddinmanager_detail

void CVYRAddinManager::OnEventScreenShot(const char* path)
{
    if (!path)
        return;
    std::string base(path);
    if (base.size() < 4)
        return;
    base.resize(base.size() - 4);
    FILE* bmp = qel_fopen((base + ".bmp").c_str(), "rb");
    if (!bmp)
        return;
    int w = 0, h = 0, comp = 0;
    // stbi_load_from_file moves the position back over unused read-ahead.
    unsigned char* pixels = stbi_load_from_file(bmp, &w, &h, &comp, 0);
    std::fclose(bmp);
    if (!pixels)
        return;
    if (FILE* jpg = qel_fopen((base + ".jpg").c_str(), "wb")) {
        if (w > 0 && h > 0 && comp >= 1 && comp <= 4)
            stbi_write_jpg_to_func(cvyraddinmanager_detail::WriteToFile, jpg, w, h, comp, pixels, 90);
        std::fclose(jpg);
    }
    stbi_image_free(pixels);
}
