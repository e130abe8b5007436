// What the kind families ask of the object manager, declared below them and
// defined with the manager above them all: an object by its serial, the
// update queue and the entity queue. Each answers null or does nothing
// without a manager, as the manager's own calls do.
#pragma once
#include <cstdint>

class CQelSob;
class CQelSobEntityQueue;

// Whether the object manager is up.
bool Sob_HasManager();
// The object of a serial; null without one or without a manager (CQelSobManager::Find).
CQelSob* Sob_Find(std::uint32_t serial);
// Puts the object on the manager's update queue, or takes it off.
void Sob_AddUpdate(CQelSob* sob);
void Sob_RemoveUpdate(CQelSob* sob);
// The queue that creates the objects' entities a few a frame.
CQelSobEntityQueue* Sob_EntityQueue();
