// State shared by the coordinating thread and the workers of one transfer.
#pragma once
#include "port/download/DescargarDatos.h"
#include "port/download/Manifiesto.h"
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace vyr {

struct ContextoDescarga {
    const Manifiesto* manifest = nullptr;
    std::vector<bool> pendientes;
    std::atomic<uint64_t> siguiente{0};
    std::atomic<bool> fallo{false};
    std::string primerError;
    bool errorLocal = false; // primerError is a refused local write
    std::atomic<int64_t> bajados{0};
    int64_t faltan = 0;
    std::chrono::steady_clock::time_point inicio;
    std::atomic<int64_t> ultimoAviso{-1000000000};
    std::mutex mutexEstado;
    std::mutex mutexError;
    RedDescarga* red = nullptr;
    std::string carpeta;
    std::string statePath;
    std::string zerosPath;
    const OpcionesDescarga* callerOptions = nullptr;
    OpcionesDescarga options;
};

} // namespace vyr
