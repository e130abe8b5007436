// The scene of a teleport: its node steps with the game stage through the
// teleport states and tells when the avatar-ready notices may go and when
// it has finished. By the destination's rule type a node may play a
// direction whose Lua function the data tables name; names from data are
// called through the Lua API only, never put into script text.
#pragma once
#include <cstdint>
#include <iterator>
#include <memory>

class CQelLuaState;
class CQelPLEntityAlphaWeightBlend;
class ILoadingDialog;

enum ECharTeleportState : std::int32_t {
    CHAR_TELEPORT_STATE_START = 0,
    CHAR_TELEPORT_STATE_READY = 1,
    CHAR_TELEPORT_STATE_TELEPORT = 2,
    CHAR_TELEPORT_STATE_LOAD_END = 3,
    CHAR_TELEPORT_STATE_WAIT_AVATAR = 4,
    CHAR_TELEPORT_STATE_FINISH = 5,
};

class CGameTeleportSceneNode
{
public:
    virtual ~CGameTeleportSceneNode() = default;
    virtual void Update(float elapsed) = 0;
    virtual void Render() = 0;
    virtual bool IsAvatarReadySend() = 0;
    virtual bool IsFinish() = 0;
    virtual void SetState(ECharTeleportState state) { m_eState = state; }
    virtual void OnLoadingEvent(unsigned char) {}
    ECharTeleportState GetState() const { return m_eState; }

    // Runs a direction-link record's function: the name must be an identifier
    // and is called as a global function of the simulation's Lua state.
    static bool RunDirectionFunction(CQelLuaState* lua, const char* functionName);
    // The direction of a direction-link record; false when the record or its call fails.
    static bool RunDirectionLink(std::uint32_t directionLinkIndex);

protected:
    ECharTeleportState m_eState = CHAR_TELEPORT_STATE_START;
};

// The plain teleport: from state 3 the notices may go; in state 5 the
// loading page fades out over 0.15 s and the scene finishes.
class CGameNormalTeleportScene : public CGameTeleportSceneNode
{
public:
    explicit CGameNormalTeleportScene(bool withDialog);
    ~CGameNormalTeleportScene() override;
    void Update(float elapsed) override;
    void Render() override;
    bool IsAvatarReadySend() override { return m_eState >= CHAR_TELEPORT_STATE_LOAD_END; }
    bool IsFinish() override { return m_bFinish != 0; }
    void SetState(ECharTeleportState state) override;
    ILoadingDialog* GetDialog() const { return m_pDialog.get(); }

protected:
    // One step of the fade: the dialog's alpha follows the weight; at its end the scene is finished.
    void UpdateBlend(float elapsed);

    float m_fTime = 0.0f;
    std::unique_ptr<ILoadingDialog> m_pDialog;
    std::unique_ptr<CQelPLEntityAlphaWeightBlend> m_pBlend;
    std::int32_t m_bFinish = 0;
};

// The dungeon teleports: 21 frames into state 3 the page fades, then the
// notices may go; the scene ends when the direction has ended.
class CGameDirectionTeleportScene : public CGameNormalTeleportScene
{
public:
    enum EDirectionState : std::int32_t { DIRECTION_NONE = 0, DIRECTION_PLAYING = 1, DIRECTION_DONE = 2 };

    CGameDirectionTeleportScene() : CGameNormalTeleportScene(true) {}
    void Update(float elapsed) override;
    void Render() override;
    bool IsAvatarReadySend() override { return m_bFinish != 0; }
    bool IsFinish() override { return m_iDirectionState == DIRECTION_DONE; }
    std::int32_t GetDirectionState() const { return m_iDirectionState; }

protected:
    virtual bool LoadCinematic() = 0;
    void StartDirection();

    std::int32_t m_iDirectionState = DIRECTION_NONE;
    std::int32_t m_iFrameCount = 0;
};

// Rule type 12: the dungeon's opening direction, from its dungeon record.
class CGameZQHTeleportScene : public CGameDirectionTeleportScene
{
public:
    void SetState(ECharTeleportState state) override;

protected:
    bool LoadCinematic() override;
};

// Rule type 14: the direction of direction-link record 1074.
class CGameQWXJTeleportScene : public CGameDirectionTeleportScene
{
public:
    void SetState(ECharTeleportState state) override;

protected:
    bool LoadCinematic() override;
};

// Rule type 6, the time-machine quest: every channel group but 3 is muted
// for the scene's life; the quest's movie, then its opening direction.
class CGameVURTeleportScene : public CGameTeleportSceneNode
{
public:
    enum EDirectionStep : std::uint8_t {
        STEP_NONE = 0,
        STEP_MOVIE = 1,
        STEP_COUNT_FRAMES = 2,
        STEP_WAIT_CINEMATIC = 3,
        STEP_DONE = 4,
    };

    CGameVURTeleportScene();
    ~CGameVURTeleportScene() override;
    void Update(float elapsed) override;
    void Render() override;
    bool IsAvatarReadySend() override { return m_bAvatarReadySend != 0; }
    bool IsFinish() override { return m_bFinish != 0; }
    void SetState(ECharTeleportState state) override;
    void OnLoadingEvent(unsigned char event) override;
    std::uint8_t GetDirectionStep() const { return m_byDirectionStep; }
    ILoadingDialog* GetDialog() const { return m_pDialog.get(); }

private:
    static constexpr int kMutedGroups[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    bool LoadCinematic();
    void FinishConcept();
    void UpdateDirection();

    std::uint8_t m_byDirectionStep = STEP_NONE;
    std::uint8_t m_byFrameCount = 0;
    std::int32_t m_bAvatarReadySend = 0;
    std::int32_t m_bFinish = 0;
    std::unique_ptr<ILoadingDialog> m_pDialog;
    float m_afVolume[std::size(kMutedGroups)] = {};
};

class CGameTeleportScene
{
public:
    explicit CGameTeleportScene(std::int32_t worldChanged);
    ~CGameTeleportScene();
    CGameTeleportScene(const CGameTeleportScene&) = delete;
    CGameTeleportScene& operator=(const CGameTeleportScene&) = delete;

    void Update(float elapsed);
    void Render();
    void SetState(ECharTeleportState state);
    ECharTeleportState GetState() const;
    bool IsAvatarReadySend() const;
    bool IsFinish() const;
    void OnLoadingEvent(unsigned char event);
    std::uint8_t GetRuleType() const { return m_byRuleType; }
    CGameTeleportSceneNode* GetNode() const { return m_pNode.get(); }

private:
    std::uint8_t m_byRuleType = 0;
    std::unique_ptr<CGameTeleportSceneNode> m_pNode;
};
