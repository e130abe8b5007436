// The speech balloons, quest texts, marks, dice, shop plates and battle gauges
// over the characters and objects of the world: owned here, at most one talking
// balloon and one plate per object, updated in type order and drawn farthest
// first, at most 30 a frame.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CPos.h"
#include "gui/core/CSlot.h"

class CBalloonGui;
class CQelSob;
namespace gui {
class CStaticBox;
}

enum eBalloonType : std::uint32_t {
    BALLOON_GROUP_SPEECH = 0x1000,
    BALLOON_GROUP_PLATE = 0x2000,
    BALLOON_TYPE_SERVER_SPEECH = 0x1001,
    BALLOON_TYPE_QUEST = 0x1002,
    BALLOON_TYPE_MARK = 0x1004,
    BALLOON_TYPE_NPC_TALK = 0x1008,
    BALLOON_TYPE_DICE = 0x1010,
    BALLOON_TYPE_AVATAR_CHAT = 0x1020,
    BALLOON_TYPE_PLAYER_CHAT = 0x1040,
    BALLOON_TYPE_PRIVATE_SHOP = 0x2001,
    BALLOON_TYPE_BATTLE_GAUGE = 0x2002,
};

class CBalloonManager : public CQelPLGui, public RWS::CEventHandler, public IVyrNarrationListener
{
public:
    static constexpr std::uint32_t BALLOON_TYPE_ALL = 0xFFFF;
    static constexpr int kMaxDraw = 30;
    static constexpr int kMaxPlayerChat = 30;
    static constexpr float kPlayerChatRange = 60.0f;
    struct SRender {
        CBalloonGui* pBalloon;
        float fDistance;
        // No clear place this frame: left undrawn.
        bool bNoRoom = false;
    };

    static bool CreateInstance();
    static void DeleteInstance();
    static CBalloonManager* GetInstance() { return m_pInstance; }
    static int Compare(const void* a, const void* b);
    // During a story only what the server makes characters say shows.
    void OnNarration(bool bNarration) override { m_uiDrawMask = bNarration ? 0x1001 : BALLOON_TYPE_ALL; }

    ~CBalloonManager() override;

    void AddAvatarBalloon(const wchar_t* text, int party);
    void AddPlayerBalloon(CQelSob* player, const wchar_t* text, int party);
    void AddNPCBalloon(CQelSob* object, const wchar_t* text, float lifetime, int serverSpeech, int timed,
                       unsigned char style);
    void AddQuestBalloon(CQelSob* object, const std::wstring& text, unsigned int textId, int timed);
    void AddMarkBalloon(CQelSob* object, const std::wstring& text);
    void AddDiceBalloon(CQelSob* object, unsigned int value);
    void AddPrivateShopBalloon(CQelSob* player, const wchar_t* text, int ready);
    void AddBattleGauge(CQelSob* object, const wchar_t* name, unsigned int maxValue, unsigned int value, int ownTeam);

    void SetBattleGaugeData(CQelSob* object, unsigned int maxValue, unsigned int value);
    void FadeOutBalloon(CQelSob* object, unsigned int mask);
    void VisibleBalloon(CQelSob* object, int show, int exceptMask);
    bool HasNPCBalloon(CQelSob* object) const;
    bool HasQuestBalloon(CQelSob* object) const;
    void RemoveBalloonData(CQelSob* object);
    void RemoveBalloonData(CBalloonGui* balloon, int removeFromTypeMap);
    void RemoveAllBalloonData();
    void AddBalloonData(CBalloonGui* balloon);

    void Update(float elapsed) override;
    void OnPaint();
    // Moves the balloons drawn this frame clear of what they give way to.
    void MakeRoom();
    void HandleEvents(RWS::CMsg& msg) override;

    // What the frame keeps, for those who look at it.
    int GetRenderCount() const { return m_nRenderCount; }
    CBalloonGui* GetRendered(int i) const { return m_aRender[i].pBalloon; }
    // False for a balloon of this frame's list that found no clear place and is not drawn.
    bool HasRoom(int i) const { return !m_aRender[i].bNoRoom; }
    const std::multimap<CQelSob*, CBalloonGui*>& GetBalloons() const { return m_mapSobBalloon; }

    static CBalloonManager* m_pInstance;
    static gui::CStaticBox* m_pTestText;
    std::uint32_t m_uiDrawMask = BALLOON_TYPE_ALL;

private:
    CBalloonManager() : CQelPLGui("BalloonManager") {}
    // The talking-balloon rules of every group-1 add: true when a new balloon is
    // to be made, with its manager offset; `update` takes the content in place.
    template <class Fill>
    bool AdmitSpeech(CQelSob* object, int type, CPos& offset, Fill fill, unsigned char style = 0);
    template <class Fill>
    bool AdmitPlate(CQelSob* object, int type, Fill fill);
    static void ShowNamePlate(CQelSob* object, int show);
    static void ActivateQuestMark(CQelSob* object, int active, bool npcFirst);
    void OnServerCharDialog(RWS::CMsg& msg);
    void OnQuestMark(RWS::CMsg& msg);
    void OnCharReady();

    std::multimap<CQelSob*, CBalloonGui*> m_mapSobBalloon;
    std::multimap<int, CBalloonGui*> m_mapTypeBalloon;
    SRender m_aRender[kMaxDraw] = {};
    int m_nRenderCount = 0;
    int m_bAvatarFainted = 0;
    gui::CSlot m_slotPaint;
    bool m_bLinked = false;
};
