#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"

#include <string>

#include "gui/core/CTextureManager.h"

namespace vyrlogictextures_detail {

const char* Folder(eTEXTURETYPE kind, const char* folder)
{
    switch (kind) {
    case TEXTTYPE_ICON: return "icon\\";
    case TEXTTYPE_ILLUST: return "illust\\";
    case TEXTTYPE_FOLDER: return folder ? folder : "";
    case TEXTTYPE_LANDMARK: return "landmark\\";
    case TEXTTYPE_WARFOG: return "warfog\\";
    case TEXTTYPE_EMBLEM: return "emblem\\";
    case TEXTTYPE_JXQ_CARD: return "JXQ_card\\";
    default: return "";
    }
}

} // namespace vyrlogictextures_detail

gui::CTexture* Logic_CreateTexture(const char* fileName, eTEXTURETYPE kind, const char* folder)
{
    const std::string path = std::string(vyrlogictextures_detail::Folder(kind, folder)) + (fileName ? fileName : "");
    gui::CTexture* texture = gui::g_TextureMgr.CreateTexture(path.c_str());
    if (!texture && kind == TEXTTYPE_ICON)
        texture = gui::g_TextureMgr.CreateTexture("icon\\DEF_QEL_ICO.png");
    return texture;
}

void Logic_DeleteTexture(gui::CTexture* texture)
{
    if (texture)
        gui::g_TextureMgr.DeleteTexture(texture);
}
