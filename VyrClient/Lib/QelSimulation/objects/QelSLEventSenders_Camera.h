// The camera senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
VYR_SL_SENDER(CameraShake, g_EventCameraShake, (std::uint32_t serial, std::int32_t flag), Sob_Find(serial), flag)
VYR_SL_SENDER(CameraDash, g_EventCameraDash, (std::uint32_t serial, float speed, RwV3d dest), Sob_Find(serial), speed,
              dest)
VYR_SL_SENDER(CameraWGM, g_EventCameraWGM, (std::uint32_t serial), Sob_Find(serial))
VYR_SL_SENDER(CameraTimeMachine, g_EventCameraTimeMachine, (std::uint32_t serial), Sob_Find(serial))
VYR_SL_SENDER(CameraExplosion, g_EventCameraExplosion, (std::uint32_t serial, std::uint32_t id), Sob_Find(serial), id)
VYR_SL_SENDER(CameraTimeMachineArrive, g_EventCameraTimeMachineArrive, (std::int32_t start, std::uint32_t serial),
              start, Sob_Find(serial))
