// The interface tuning file ".\script\UIConfig.xml": the telecast window, the
// broadcast window, the notice banners' rates and the camera's target ratio.
#pragma once
#include <map>
#include <string>

#include "engine/types/RwV2d.h"
#include "shared/xml/QelXMLDoc.h"

// The value selects the section of the file that LoadTeleCast reads.
enum TELECAST_TYPE : unsigned int {
    TELECAST_TYPE_VUR = 0,
    TELECAST_TYPE_TUTORIAL = 1,
    TELECAST_TYPE_SERVER_NOTIFY = 2,
};

// A fresh one is filled for each BALLOON_RES element, so an attribute missing there leaves zero or
// an empty file name, not the previous balloon's value.
struct STeleCastBalloon {
    RwV2d v2dOffset{0.0f, 0.0f};
    RwV2d v2dSize{0.0f, 0.0f};
    std::string strFile;
};

// Holds one telecast type at a time; loading another type overwrites it in place. The defaults
// apply until the file supplies a value.
struct SUIConfigTeleCast {
    TELECAST_TYPE eType = TELECAST_TYPE_VUR;
    int nYPos = 578;
    RwV2d v2dSize{235.0f, 176.0f};
    float fFadeTime = 5.0f;
    std::string strFadeFlash;
    std::string strOpeningFlash;
    std::string strClosingFlash;
    std::string strNormalBack;
    std::string strWarnBack;
    float fShakeFreq = 0.0f;
    int nShakeAmp = 0;
    // Keyed by the INDEX attribute. Loading adds or replaces entries and does not clear the map.
    std::map<int, STeleCastBalloon> mapBalloonRes;
    float fSlideStartVel = 50.0f;
    float fSlideAccel = 20.0f;
    unsigned int uiNPCTblIdx = 0xFFFFFFFF;
    float fShowTime = 0.0f;
};

struct SUIConfigBroadCast {
    float fPosX = 0, fPosY = 0;
    float fSlideStartVel = 0, fSlideAccelVel = 0;
    float fFadeStartVel = 0, fFadeAccelVel = 0;
    float fBlendStartVel = 0, fBlendAccelVel = 0;
    float fIntervalTime = 0, fIntervalPresNum = 0;
    float fSlideFadeOffsetX = 0, fSlideFadeStartVel = 0, fSlideFadeAccelVel = 0;
    // In the four shake arrays, index 0 is normal, 1 warning and 2 danger.
    float fShakeXAmp[3] = {};
    float fShakeXFreq[3] = {};
    float fShakeYAmp[3] = {};
    float fShakeYFreq[3] = {};
};

struct SUIConfigNotify {
    float fActionNotify_YPosRate = 0.215f;
    float fPublicNotify_YPosRate = 0.123f;
    float fTerritoryNotify_YPosRate = 0.345f;
    float fCautionNotifiy_YPosRate = 0.293f;
    float fGroupNotify_YPosRate = 0.7f;
    float fNameNotify_YPosRate = 0.6f;
};

class CVYRUIConfig : public CQelXMLDoc
{
public:
    static constexpr const char* kFile = ".\\script\\UIConfig.xml";

    explicit CVYRUIConfig(std::string path = kFile);
    ~CVYRUIConfig() override = default;

    // On false the settings are unchanged and GetLoadError gives the cause; on true that text is
    // empty.
    bool Load();
    bool LoadTeleCast(TELECAST_TYPE type);
    bool LoadBroadCast();
    bool LoadNotify();
    // Loads the file again and tells the listeners; returns what the load gave.
    bool Reflash();
    // After a load that failed: the file and what was wrong with it.
    const std::string& GetLoadError() const { return m_strLoadError; }

    // These three point into this object: they last as long as it does, and later loads change
    // what they show without a new call.
    SUIConfigTeleCast* GetTeleCast() { return &m_sTeleCast; }
    SUIConfigBroadCast* GetBroadCast() { return &m_sBroadCast; }
    SUIConfigNotify* GetNotify() { return &m_sNotify; }
    // The camera's target height ratio, taken by the camera controllers once they exist.
    float GetCameraTargetHeightRatio() const { return m_fCameraTargetHeightRatio; }
    // Tells a ratio read from the file apart from the initial 0.
    bool HasCameraTargetHeightRatio() const { return m_bCameraRatio; }

private:
    bool ReadAttribute(const std::string& path, const char* attribute);
    // The field's type picks the conversion: "12.7" gives 12 for an int and 12.7 for a float, so
    // changing a field's type changes how its text is read.
    void Attr(const std::string& path, const char* attribute, int& out);
    void Attr(const std::string& path, const char* attribute, float& out);
    void Attr(const std::string& path, const char* attribute, std::string& out);
    void Attr(const std::string& path, const char* attribute, RwV2d& out);
    bool Text(const std::string& path);
    bool Failed(const std::string& cause);

    std::string m_strPath;
    std::string m_strLoadError;
    // Shared by ReadAttribute and Text; each successful read overwrites it.
    char m_chBuffer[64] = {};
    SUIConfigTeleCast m_sTeleCast;
    SUIConfigBroadCast m_sBroadCast;
    SUIConfigNotify m_sNotify;
    float m_fCameraTargetHeightRatio = 0.0f;
    bool m_bCameraRatio = false;
};
