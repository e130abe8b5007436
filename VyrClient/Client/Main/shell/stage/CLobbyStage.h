// The "Character" stage: asks the character server for the lobby, runs the
// character stage state machine and follows the lobby messages, and keeps the
// 3-D scene behind the lobby screens: the backdrop world, the model of the
// shown character and the camera looking at it.
#pragma once
#include "core/QelStage.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <list>
#include <memory>

class CQelPLWorldEntity;
class CQelSob;
class IStageGuiGroup;
struct sPC_SUMMARY;
struct SVyrEventCharMake;

// Where the lobby camera stands and what it looks at.
struct SLobbyLook {
    RwV3d eye, target;
};

class CLobbyStage : public CQelStage, public RWS::CEventHandler
{
public:
    explicit CLobbyStage(const char* name);
    ~CLobbyStage() override;

    bool Create() override;
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void RequestLobbyInfo();

    // Turn mode (lobby message 13, 14, 15 or 16) and speed in degrees per second.
    std::int32_t GetTurnMode() const { return m_iTurnMode; }
    float GetTurnSpeed() const { return m_fTurnSpeed; }

    // The camera of a race's spot: where it stands, what it looks at, its zoom.
    void SetupDefaultCamerabyRace(std::uint8_t race);
    const RwV3d& GetCameraEye() const { return m_vCameraPos; }
    const RwV3d& GetCameraTarget() const { return m_vCameraTarget; }
    const RwV3d& GetStagePosition() const { return m_vStagePos; }
    float GetDefaultYaw() const { return m_fDefaultYaw; }
    float GetZoomIndex() const { return m_fZoomIndex; }
    float GetZoomSteps() const { return m_fZoomSteps; }
    std::size_t GetQueuedCameraMoves() const { return m_listCamera.size(); }
    void SetAdult(bool adult) { m_byAdult = adult ? 1 : 0; }

    // The display avatar of the creation screen (serial 1, the newbie items) or
    // of a character (its summary's equipment and uniform colours), each
    // replacing the one before at the stage position.
    void CreateDummyAvatar(std::uint8_t race, std::uint8_t cls, std::uint8_t gender, std::uint8_t face,
                           std::uint8_t hair, std::uint8_t skinColor, std::uint8_t hairColor);
    void CreateDownLoadAvatar(const sPC_SUMMARY& summary);
    // The lobby avatar goes (the simulation deletes it); the background world goes with its camera.
    void DestroyAvatar();
    // Kept when an avatar of `race` stands in it, unless forced; made once.
    void CreateBackGroundStage(std::uint8_t race, bool force);
    void DestroyBackGroundStage();
    bool HasBackGround() const { return m_bBackGround; }
    // Null while there is no backdrop, or its world data could not be built.
    CQelPLWorldEntity* GetBackGroundWorld() const { return m_pWorldEntity; }
    // Moves the world and the camera to the stage position when it changed since the last move.
    void TeleportStage();
    const RwV3d& GetLastTeleportPosition() const { return m_vLastTeleportPos; }
    CQelSob* GetAvatar() const { return m_pAvatar; }
    // Developer users: F5 (first press) reloads the linked-item transforms; always 1.
    int KeyboardDownHandler(unsigned long keyData);
    // Return and Escape answer the question over the character screens (the tutorial's).
    int BoxKeyHandler(unsigned long keyData);

private:
    struct SCameraSegment {
        float fTime;
        RwV3d vEyeFrom, vEyeTo, vTargetFrom, vTargetTo;
    };
    void Zoom(int direction);
    void UpdateCamera(float elapsed);
    void ShowCharacter(std::uint8_t index);
    void ReturnCamera();
    void CreateBackGroundWorld();
    void LookAtCamera();
    // The look the camera takes from the eye and target, with the screen's room beside the creation
    // wizard's panel.
    SLobbyLook Look() const;
    // The left edge of the room the creation wizard's panel leaves, as a share of the screen's width; 0
    // while the wizard does not show.
    float WizardRoomLeft() const;

    void EventProcUpdateTick(float elapsed);
    void LobbyMessage(RWS::CMsg& msg);
    void CharStageStateEnter(std::uint8_t state);
    void CharMake(const SVyrEventCharMake& make);
    void CreateLobbyAvatar();
    void Turn(float elapsed);

    RwV3d m_vCameraPos{0, 0, 0};
    RwV3d m_vCameraTarget{0, 0, 0};
    RwV3d m_vStagePos{0, 0, 0};
    // Never a stage position: the first teleport always moves.
    RwV3d m_vLastTeleportPos{0, 0, 0};
    CQelSob* m_pAvatar = nullptr;
    bool m_bCameraAdded = false;
    // Asked for and not yet removed: a backdrop whose world data is missing is not asked for again.
    bool m_bBackGround = false;
    CQelPLWorldEntity* m_pWorldEntity = nullptr;
    bool m_bPostEffectApplied = false;
    float m_fDefaultYaw = 0.0f;
    std::int8_t m_byCameraRace = 3;
    std::int8_t m_byAdult = 0;
    std::list<SCameraSegment> m_listCamera;
    float m_fZoomIndex = 0.0f;
    float m_fZoomSteps = 0.0f;
    float m_fEyeLength = 0.0f;
    float m_fTargetLength = 0.0f;
    std::int32_t m_iTurnMode = 13;
    float m_fTurnSpeed = 20.0f;
    std::unique_ptr<IStageGuiGroup> m_pGuiGroup;
    bool m_bLinked = false;
    void* m_hKeyDown = nullptr;
    void* m_hBoxKeys = nullptr;
    // The look last given to the camera, once it has been given one.
    SLobbyLook m_LastLook{};
    bool m_bLooked = false;
};
