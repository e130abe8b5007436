// The cinematic player: a server's direction play runs a script that
// describes a whole scene through the commands below; the scene is a tree of
// layers (one after another), groups (side by side) and commands (one after
// another in a group), played on the update tick while the game is held in
// a cut-scene state. The end of a scene, or its breaking off, removes what
// it made and gives the player the game back.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicControl.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <list>
#include <set>
#include <string>

// Only pointers to these classes appear below, so the forward declarations are enough and code
// that includes this header does not pull in the node and chain headers.
class CQelDTCinematicNode;
class CQelDTCinematicNodeChain;
class CQelPLEntity;

// Nodes reach the manager through the control base, whose GetInstance they call for the scene
// number and to register what they made. They therefore need only that interface and not this
// header. The chains hold the tree and pass the ticks down it; the manager keeps the registry that
// owns the chains and the lists of what outlives its node.
class CQelDTCinematicManager : public RWS::CEventHandler, public CQelDTCinematicControl
{
public:
    // What is needed to remove an effect after the node that placed it is gone. The effect node
    // hands these four values to RegisterPLEntity once the effect exists.
    struct SLivePLEffect {
        std::uint32_t uiEffectId;
        std::int32_t bAttached; // 1: a child effect of the owner's proxy
        // For an effect placed in the world the node passes 0xFFFFFFFF here, so bAttached has to
        // be looked at before this is used to find an owner.
        std::uint32_t hOwnerSerial;
        // The effect node registers only an entity that was really created, so a record coming
        // from it has no null here.
        CQelPLEntity* pEntity;
    };
    // Holds numbers only, the same three that CommandSobTriggerObjectState takes beside its delay,
    // so a record cannot dangle when the object itself goes away.
    struct SLiveTriggerObject {
        std::uint32_t uiTriggerId;
        std::uint8_t byMainState;
        std::uint8_t bySubState;
    };
    // All bits set, the value an effect node also starts with for its effect id and its owner.
    static constexpr std::uint32_t kRefused = 0xFFFFFFFF;
    // Beyond this horizontal distance from the avatar a scene is not played.
    static constexpr float kMaxBeginDistance = 400.0f;
    // Also the starting value of m_fFov, so that field holds a usable angle before a player's own
    // has been stored in it.
    static constexpr float kSceneFov = 60.0f;

    CQelDTCinematicManager();
    ~CQelDTCinematicManager() override;
    // A copy would hold the same raw chain pointers in its registry, and two managers would then
    // own each chain.
    CQelDTCinematicManager(const CQelDTCinematicManager&) = delete;
    CQelDTCinematicManager& operator=(const CQelDTCinematicManager&) = delete;

    // Hides the control base's function of the same name and gives the full manager type. It is
    // null while no instance is set, so callers must test it.
    static CQelDTCinematicManager* GetInstance() { return m_pInstance; }

    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    // Nodes add up the times they are handed and compare the sum with their delay, so ticks and
    // delays must use one unit. With ticks of 0.25 a delay of 1.0 is reached on the fourth tick.
    void Update(float elapsed);
    // Breaks the scene off and removes what it made.
    void Clear();

    int IsRunning() const { return m_bRunning; }
    std::uint8_t IsSkippable() const { return m_bySkippable; }
    void SetSkippable(std::uint8_t skippable) { m_bySkippable = skippable; }
    std::int32_t IsCameraAsync() const { return m_bCameraAsync; }
    // The acknowledgement was sent; breaking the scene off sends no second one.
    // The number of the scene being built or played; echoes of another are old.
    std::uint32_t GetScene() const override { return m_uiScene; }
    std::size_t GetSobCount() const { return m_listSob.size(); }
    // A chain that ends is taken out of its parent's list but is not deleted there, so this number
    // can include chains that have already played.
    std::size_t GetChainCount() const { return m_setChain.size(); }

    // What the nodes leave for the end of the scene.
    void RegisterSob(std::uint32_t serial) override;
    // The counterpart of RegisterSob, for an object that is gone before the scene ends. The serial
    // is the key, so the object itself need not exist any more.
    void UnRegisterSob(std::uint32_t serial) override;
    // The effect node calls this once for an effect that was created and not at all for one that
    // failed. A world effect comes with attached 0 and owner 0xFFFFFFFF, an attached one with its
    // owner's serial.
    void RegisterPLEntity(std::uint32_t id, std::int32_t attached, std::uint32_t owner, CQelPLEntity* entity) override;
    void RegisterGuiCmd(const char* name) override;
    void UnRegisterGuiCmd(const char* name) override;

    // A new chain has no node, sibling or child and so counts as finished. It has to be filled
    // before it is played, or its first update ends it.
    CQelDTCinematicNodeChain* CreateChainNode();
    // Into the current group; a command outside one is lost.
    void InsertChain(CQelDTCinematicNodeChain* chain);

    // Takes the scene's place on the ground; no height is given because the distance limit is
    // horizontal. With the avatar 300 away on x and 300 on z the distance is about 424, which is
    // over 400, so the scene is not played.
    void CommandBegin(float x, float z);
    void CommandEnd();
    // Opens a step of the scene. Groups belong inside a layer and commands inside a group, so a
    // script opens them in that order and closes them in reverse.
    void CommandBeginLayer();
    // When played, a layer lasts as long as its slowest group: with groups of 2 and 5 seconds the
    // next layer waits for the 5.
    void CommandEndLayer();
    // A command in a group gets its turn when the one before it has finished, and its delay counts
    // from then. Two effects with delays 1 and 2 appear about 1 and 3 seconds after the group
    // starts, not at 1 and 2.
    void CommnadBeginGroup();
    void CommnadEndGroup();
    void CommandSiblingBegin();
    void CommandSiblingEnd() {}
    void CommandCameraAsyncBegin();
    void CommandCameraAsyncEnd();
    void CommandCameraLockBegin();
    void CommandCameraLockEnd();

    void CommandViewShowHide(int show, float delay);
    void CommandBalloon(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float showTime,
                        float delay);
    void CommandBalloonBegin(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float delay);
    void CommandBalloonProgress(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float delay);
    void CommandBalloonEnd(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float showTime,
                           float delay);
    void CommandBalloonSingle(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float showTime,
                              float delay);
    void CommandFlash(const char* file, int timeGiven, float time, float delay);
    // The maker for this command takes a serial that the script does not give, and the script gets
    // a number back. Later commands can thus name the object while its creation is still waiting
    // in the tree.
    unsigned CommandMobCreate(unsigned tableIndex, RwV3d position, float angleY, int visible, float delay);
    unsigned CommandNpcCreate(unsigned tableIndex, RwV3d position, float angleY, int visible, float delay);
    void CommandSobDelete(unsigned serial, float delay);
    void CommandSobMove(unsigned serial, RwV3d destination, float delay);
    void CommandSobSplineMove(unsigned serial, RwV3d position, const char* spline, float delay);
    void CommandSobSplineWalkMove(unsigned serial, RwV3d position, const char* spline, float delay);
    void CommandSobSplineFlyMove(unsigned serial, RwV3d position, const char* spline, float delay);
    void CommandSobTriggerObjectState(unsigned triggerId, unsigned char mainState, unsigned char subState, float delay);
    void CommandSobDirectPlay(unsigned serial, unsigned directIndex, int option, float value, float delay);
    void CommandSobAnimPlay(unsigned serial, unsigned animation, int option, float value, float delay);
    void CommandSobAnimPlayPositionSetting(unsigned serial, unsigned animation, int option, float value, RwV3d position,
                                           float delay);
    void CommandSobPositionSetting(unsigned serial, RwV3d position, float delay);
    void CommandSobDirectSetting(unsigned serial, RwV3d direction, float delay);
    void CommandSobRotateY(unsigned serial, float angle, float delay);
    void CommandSobScale(unsigned serial, float scale, float time, float delay);
    // Holds back only the commands after it in the same group; the other groups of the layer run
    // on.
    void CommandPause(float time);
    // The owner is looked up when the effect is made, after the delay, so an object created
    // earlier in the scene can be named. If it is not found then, no effect appears, and the group
    // still goes on.
    unsigned CommandVisualEffectCreate(const char* effect, unsigned owner, const char* bone, float delay);
    // Chosen over the bone form by the type of the third argument. The effect is still a child of
    // the owner's proxy, and only the way its place is given differs.
    unsigned CommandVisualEffectCreate(const char* effect, unsigned owner, RwV3d offset, float delay);
    // Needs no owner, so it does not depend on any object being there when the delay has passed.
    unsigned CommandVisualEffectCreate(const char* effect, RwV3d position, float delay);
    // Takes the number given to the effect when it was ordered, the one under which the effect
    // node registers the entity. An effect whose delay is still running is not registered yet.
    void CommandVisualEffectDelete(unsigned id);
    void CommandCameraSoftActorDist(unsigned actor, float heightFactor, float pitch, float yawOffset, float distance,
                                    float lifeTime, RwV3d lookAt, float delay);
    void CommandCameraSoftActorDynamicLookAtDist(unsigned actor, float heightFactor, float pitch, float yawOffset,
                                                 float distance, float lifeTime, float delay);
    void CommandCameraSoftCurrentRotateX(float target, float rotateTime, float lifeTime, float delay);
    void CommandCameraSoftCurrentRotateY(float target, float rotateTime, float lifeTime, float delay);
    void CommandCameraSoftCurrentRotateZ(float target, float rotateTime, float lifeTime, float delay);
    void CommandCameraSoftCurrentFov(float targetFov, float duration, float delay);
    void CommandCameraSoftPause(float pauseTime, float delay);
    void CommandCameraSplineSelf(RwV3d position, float pitch, float yaw, float roll, const char* spline, float delay);
    void CommandCameraSplineSelfActor(unsigned actor, float heightFactor, float pitch, float yaw, float roll,
                                      const char* spline, float delay);
    void CommandCameraSplineCurrentDynamicLookAt(unsigned lookActor, float heightFactor, const char* spline,
                                                 float minTime, float delay);
    void CommandCameraShake(float factor, float maxHeight, float delay);
    void CommandCameraShakeFactor(float factor, float maxHeight);
    void CommandCameraShakeFactorReset();
    void CommandFadeIn(float time, unsigned char red, unsigned char green, unsigned char blue, float delay);
    void CommandFadeOut(float time, unsigned char red, unsigned char green, unsigned char blue, float delay);
    void CommandFadeInTVH(float time, unsigned char red, unsigned char green, unsigned char blue, float delay);
    void CommandFadeOutTVH(float time, unsigned char red, unsigned char green, unsigned char blue, float delay);
    void CommnadSound2D(const char* file, float delay);
    void CommandSound3D(const char* file, RwV3d position, float delay);
    void CommnadSoundBGM(const char* file, int value);
    void CommnadSoundBGMStop();
    void CommandCharacterShadowOnOff(int on);
    void CommandCharacterShowOnOff(unsigned serial, int show);
    void CommandMoonOnOff(int show);
    void CommandRainBloomLight(float first, float second);
    void CommandRainSkyLight(float first, float second);
    void CommandGuiCmd(const char* name, int on, float delay);
    // The acknowledgement has a chain of its own and so takes its turn in the group: the commands
    // placed before it have finished when it starts.
    void CommandServerAck();

private:
    // A chain holding one node of the kind, filled by its data operation.
    template <class Node, class... Params, class... Args>
    CQelDTCinematicNodeChain* MakeChain(void (Node::*set)(Params...), Args&&... args);

    // The makers only build a chain. It plays once InsertChain has put it into a group; outside
    // the tree nothing enters or updates it.
    CQelDTCinematicNodeChain* MakeChainViewShowHide(int show, float delay);
    CQelDTCinematicNodeChain* MakeChainBalloon(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                               float showTime, float delay);
    CQelDTCinematicNodeChain* MakeChainBalloonBegin(unsigned speaker, unsigned text, unsigned char type,
                                                    unsigned char image, float delay);
    CQelDTCinematicNodeChain* MakeChainBalloonProgress(unsigned speaker, unsigned text, unsigned char type,
                                                       unsigned char image, float delay);
    CQelDTCinematicNodeChain* MakeChainBalloonEnd(unsigned speaker, unsigned text, unsigned char type,
                                                  unsigned char image, float showTime, float delay);
    CQelDTCinematicNodeChain* MakeChainBalloonSingle(unsigned speaker, unsigned text, unsigned char type,
                                                     unsigned char image, float showTime, float delay);
    CQelDTCinematicNodeChain* MakeChainFlash(const char* file, int timeGiven, float time, float delay);
    // The serial comes first and is fixed before the node runs, so the node creates the object
    // under a number the script already has.
    CQelDTCinematicNodeChain* MakeChainMobCreate(unsigned serial, unsigned tableIndex, RwV3d position, float angle,
                                                 int visible, float delay);
    CQelDTCinematicNodeChain* MakeChainNpcCreate(unsigned serial, unsigned tableIndex, RwV3d position, float angle,
                                                 int visible, float delay);
    CQelDTCinematicNodeChain* MakeChainSobDelete(unsigned serial, float delay);
    CQelDTCinematicNodeChain* MakeChainSobMove(unsigned serial, RwV3d destination, float delay);
    // There is no separate maker for walking or flying along a spline; the two flags are what this
    // one takes beyond the arguments of the spline commands.
    CQelDTCinematicNodeChain* MakeChainSobSplineMove(unsigned serial, RwV3d position, int flag1, int flag2,
                                                     const char* spline, float delay);
    CQelDTCinematicNodeChain* MakeChainSobTriggerObjectState(unsigned triggerId, unsigned char mainState,
                                                             unsigned char subState, float delay);
    CQelDTCinematicNodeChain* MakeChainSobDirectPlay(unsigned serial, unsigned directIndex, int option, float value,
                                                     float delay);
    CQelDTCinematicNodeChain* MakeChainSobAnimPlay(unsigned serial, unsigned animation, int option, float value,
                                                   float delay);
    CQelDTCinematicNodeChain* MakeChainSobAnimPlayPositionSetting(unsigned serial, unsigned animation, int option,
                                                                  float value, RwV3d position, float delay);
    CQelDTCinematicNodeChain* MakeChainSobPositionSetting(unsigned serial, RwV3d position, float delay);
    CQelDTCinematicNodeChain* MakeChainSobDirectSetting(unsigned serial, RwV3d direction, float delay);
    // The node finishes on the update in which the summed time reaches the given one, so the pause
    // is rounded up to whole ticks.
    CQelDTCinematicNodeChain* MakeChainPause(float time);
    CQelDTCinematicNodeChain* MakeChainSobScale(unsigned serial, float scale, float time, float delay);
    // The three forms match the three SetData overloads of the effect node, which set its kind.
    // The id is passed in because the effect is registered under it only later.
    CQelDTCinematicNodeChain* MakeVisualEffectCreate(unsigned id, const char* effect, unsigned owner, const char* bone,
                                                     float delay);
    CQelDTCinematicNodeChain* MakeVisualEffectCreate(unsigned id, const char* effect, unsigned owner, RwV3d offset,
                                                     float delay);
    CQelDTCinematicNodeChain* MakeVisualEffectCreate(unsigned id, const char* effect, RwV3d position, float delay);
    CQelDTCinematicNodeChain* MakeChainCameraShake(float factor, float maxHeight, float delay);
    CQelDTCinematicNodeChain* MakeChainCameraShakeFactor(float factor, float maxHeight);
    CQelDTCinematicNodeChain* MakeChainCameraShakeFactorReset();
    // One maker for both directions: fadeIn tells them apart, and the colour and times have the
    // same meaning in both.
    CQelDTCinematicNodeChain* MakeChainFadeInOut(int fadeIn, float time, unsigned char red, unsigned char green,
                                                 unsigned char blue, float delay);
    CQelDTCinematicNodeChain* MakeChainFadeInOutTVH(int fadeIn, float time, unsigned char red, unsigned char green,
                                                    unsigned char blue, float delay);
    CQelDTCinematicNodeChain* MakeChainSound2D(const char* file, float delay);
    CQelDTCinematicNodeChain* MakeChainSound3D(const char* file, RwV3d position, float delay);
    CQelDTCinematicNodeChain* MakeChainSoundBGM(const char* file, int value);
    CQelDTCinematicNodeChain* MakeChainSoundBGMStop();
    CQelDTCinematicNodeChain* MakeChainCharacterShadowOnOff(int on);
    CQelDTCinematicNodeChain* MakeChainCharacterShowOnOff(unsigned serial, int show);
    CQelDTCinematicNodeChain* MakeChainMoonShowOnOff(int show);
    CQelDTCinematicNodeChain* MakeChainRainBloomLight(float first, float second);
    CQelDTCinematicNodeChain* MakeChainRainSkyLight(float first, float second);
    CQelDTCinematicNodeChain* MakeChainGuiCommand(const char* name, int on, float delay);
    CQelDTCinematicNodeChain* MakeChainServerAck();

    // Destroys a chain at once (its node exited and deleted).
    static void DestroyChain(CQelDTCinematicNodeChain* chain);
    void DestroyRegistry();
    // An attached effect was made through its owner's proxy and a world effect by the scene
    // manager, which is why the record says which of the two it is.
    void DeletePLEffect(const SLivePLEffect& effect);
    void EndScene();
    void ShowPlayers(int visible);

    // Being inline, it is defined here and needs no definition in a source file.
    static inline CQelDTCinematicManager* m_pInstance = nullptr;

    // The layer and the group that are open while the script builds the scene. They only point
    // into the tree, and the registry owns what they point to.
    CQelDTCinematicNodeChain* m_pCurrLayer = nullptr;
    CQelDTCinematicNodeChain* m_pCurrGroup = nullptr;
    // Owns the chains. A chain does not delete its children or siblings, so freeing only the
    // layers would leak the groups and commands below them. A set holds each pointer once, so none
    // is freed twice.
    std::set<CQelDTCinematicNodeChain*> m_setChain;
    // The order of the list is the order of play. The pointers are borrowed from the registry.
    std::list<CQelDTCinematicNodeChain*> m_listLayer;
    // Serials and not pointers, since an object may vanish during the scene; looking up a serial
    // can then fail cleanly where a pointer would dangle.
    std::list<std::uint32_t> m_listSob;
    // Effects stay when their nodes are deleted, so this list is the only record here of what has
    // to be removed at the end.
    std::list<SLivePLEffect> m_listPLEffect;
    std::list<SLiveTriggerObject> m_listTriggerObject;
    // Holds copies of the names, so the script's strings need not live until the scene ends.
    std::list<std::string> m_listGuiCmd;
    float m_fFov = kSceneFov; // the player's, while a scene plays
    std::int32_t m_bCameraAsync = 0;
    std::int32_t m_bSkipSimpleMaterial = 0;
    std::int32_t m_bRunning = 0;
    std::int32_t m_bAccept = 1;
    std::int32_t m_bLoadScheduling = 0;
    std::int32_t m_bServerAck = 0;
    std::uint8_t m_bySkippable = 0;
    // Starts at 1 because an echo made without a manager carries scene 0, which then cannot pass
    // for the first scene.
    std::uint32_t m_uiScene = 1;
    // An accepted begin put the game in the cut-scene state; Clear gives it back once.
    bool m_bSceneHeld = false;
    bool m_bDirectAdded = false; // the direct-play concept is this scene's to end
    bool m_bLinked = false;
};
