// The textures the dialogs draw by file name, each kind from its own folder.
#pragma once

namespace gui {
class CTexture;
}

enum eTEXTURETYPE : int {
    TEXTTYPE_ICON = 1,
    TEXTTYPE_ILLUST = 2,
    TEXTTYPE_FOLDER = 3,
    TEXTTYPE_LANDMARK = 4,
    TEXTTYPE_WARFOG = 5,
    TEXTTYPE_EMBLEM = 6,
    TEXTTYPE_JXQ_CARD = 7,
};

// A missing icon gives the default icon; a missing file of any other kind null.
gui::CTexture* Logic_CreateTexture(const char* fileName, eTEXTURETYPE kind = TEXTTYPE_ICON,
                                   const char* folder = nullptr);
void Logic_DeleteTexture(gui::CTexture* texture);
