// The movie overlays the tournament's and the rank battle's direction dialogs
// are built from: one centred movie, two chained ones, a team title movie that
// carries the team's information panel, and the score movie; the team panels;
// the movie names that depend on the match depth and the round; and the two
// dialog bases that hold the overlays.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

#include <array>
#include <span>

namespace gui {
class CComponent;
class CDialog;
class CFlash;
class CPanel;
class CStaticBox;
} // namespace gui
struct stTTolvarMember;

// Centres the component, keeping the layout's size, on width x height.
void QVTCentreOn(gui::CComponent* component, const CRectangle& layout, int width, int height);

struct stCOMMONINFO {
    // With scale, a layout made for 1024 x 768 scaled to width x height; without, centred.
    static void SizePosCalculation(gui::CComponent* component, CRectangle layout, int width, int height, int scale);
};

struct stONELINE {
    int enabled = 0;
    gui::CFlash* pFlash = nullptr;
    CRectangle rtLayout;
    unsigned char byKind = 255;
    gui::CSlot slotMovieEnd;

    void Create(gui::CFlash* movie);
    void LoadFlash(const char* file, unsigned char kind);
    void StartMovie();
    void EndMovie();
    void OnFirstMovieEnd(gui::CComponent* component);
    void Destroy();
};

struct stTWOLINE {
    int enabled = 0;
    gui::CFlash* pFirst = nullptr;
    gui::CFlash* pSecond = nullptr;
    CRectangle rtFirst;
    CRectangle rtSecond;
    unsigned char byKind = 255;
    int chain = 0;
    gui::CSlot slotFirstEnd;
    gui::CSlot slotSecondEnd;

    void Create(gui::CFlash* first, gui::CFlash* second);
    void LoadFlash(const char* first, const char* second, unsigned char kind, int chainSecond);
    void ReCalcPosition(int width, int height);
    void StartFirstMovie();
    void StartSecondMovie();
    void OnFirstMovieEnd(gui::CComponent* component);
    void OnSecondMovieEnd(gui::CComponent* component);
    void Destroy();
};

struct stCOMMONMEMBERINFO {
    virtual ~stCOMMONMEMBERINFO() = default;
    virtual void Create(gui::CComponent* parent) = 0;
    virtual void SetBluePos() = 0;
    virtual void SetRedPos() = 0;

    gui::CDialog* pContainer = nullptr;
};

struct stINDIVIDUALINFO : stCOMMONMEMBERINFO {
    gui::CStaticBox* pName = nullptr;
    gui::CStaticBox* pLevelLabel = nullptr;
    gui::CStaticBox* pLevel = nullptr;
    gui::CStaticBox* pRecordLabel = nullptr;
    gui::CStaticBox* pRecord = nullptr;
    gui::CStaticBox* pGuildLabel = nullptr;
    gui::CStaticBox* pGuild = nullptr;
    gui::CPanel* pClassIcon = nullptr;

    void Create(gui::CComponent* parent) override;
    void SetBluePos() override;
    void SetRedPos() override;
    void SetData(stTTolvarMember* member);

private:
    void Place(int x, int y, bool blue, const char* operation);
};

struct stPARTYMEMBERITEM {
    gui::CDialog* pContainer = nullptr;
    gui::CPanel* pClassIcon = nullptr;
    gui::CStaticBox* pName = nullptr;
    gui::CStaticBox* pLevel = nullptr;

    void Create(gui::CComponent* parent);
    void SetData(stTTolvarMember* member);
};

struct stPARTYINFO : stCOMMONMEMBERINFO {
    static constexpr int kItems = 5;
    std::array<stPARTYMEMBERITEM, kItems> aItems;

    void Create(gui::CComponent* parent) override;
    void SetBluePos() override;
    void SetRedPos() override;

private:
    void Place(int x, int y, bool blue, const char* operation);
};

struct stMEMBERINFO {
    int enabled = 0;
    gui::CFlash* pFlash = nullptr;
    CRectangle rtLayout;
    stCOMMONMEMBERINFO* pMemberInfo = nullptr;
    gui::CSlot slotMovieEnd;
    gui::CSlot slotFSCallBack;

    void Create(gui::CFlash* movie);
    void LoadFlash(const char* file);
    void SetMemberInfo(stCOMMONMEMBERINFO* info);
    void StartMovie();
    void OnMovieEnd(gui::CComponent* component);
    void OnFSCallBack(const char* command, const char* argument);
    void Destroy();
};

struct stSCOREINFO {
    int enabled = 0;
    gui::CFlash* pFlash = nullptr;
    CRectangle rtLayout;

    void Create(gui::CFlash* movie);
    void LoadFlash(const char* file);
    void ReCalcPosition(int width, int height);
    void StartMovie();
    void EndMovie();
    void Update(float elapsed);
    void SetScore(int first, int second);
    void Destroy();
};

// Names the movies of a match's depth and round; the round names stay valid
// until the next call of the same operation.
class CQVTFlashName
{
public:
    const char* GetDepth(unsigned char depth) const;
    const char* GetNormalRound(unsigned char round);
    const char* GetSpecialRound(unsigned char round);

private:
    char m_szNormal[256] = {};
    char m_szSpecial[256] = {};
};
CQVTFlashName* GetQVTFlashName();

class CQVTCommonDirectionGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CQVTCommonDirectionGui(const char* name);
    ~CQVTCommonDirectionGui() override;

    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    virtual void ReCalcPosition(int width, int height);

    stONELINE& GetOneLine() { return m_stOneLine; }
    stTWOLINE& GetTwoLine() { return m_stTwoLine; }

protected:
    // Loads `script` with its root and the one- and two-line banners; false
    // when the form or its root is missing.
    bool CreateForm(const char* script);
    // Follows `messages` and the frame, places itself and shows its movies
    // over the arena, whose clicks go through.
    void Start(std::span<RWS::CEventId* const> messages);
    // Stops following the frame and the messages `Start` linked.
    void Stop();

    stONELINE m_stOneLine;
    stTWOLINE m_stTwoLine;

private:
    std::span<RWS::CEventId* const> m_Messages;
    bool m_bLinked = false;
};

class CQVTMainCommonDirectionGui : public CQVTCommonDirectionGui
{
public:
    explicit CQVTMainCommonDirectionGui(const char* name);
    ~CQVTMainCommonDirectionGui() override;

    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void ReCalcPosition(int width, int height) override;

    stMEMBERINFO& GetBlueTeam() { return m_stBlueTeam; }
    stMEMBERINFO& GetRedTeam() { return m_stRedTeam; }
    stSCOREINFO& GetScore() { return m_stScore; }

protected:
    stMEMBERINFO m_stBlueTeam;
    stMEMBERINFO m_stRedTeam;
    stSCOREINFO m_stScore;
};
