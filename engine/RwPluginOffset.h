// An offset a plug-in keeps from a registry: forgotten when the registries
// close, so an engine started again without that plug-in reads no data at
// the place a former run gave it.
#pragma once

#include <cstdint>

class RwPluginOffset
{
public:
    // `unset` is what the plug-in reads as "not attached".
    explicit RwPluginOffset(int32_t unset = -1) noexcept;
    ~RwPluginOffset();
    RwPluginOffset(const RwPluginOffset&) = delete;
    RwPluginOffset& operator=(const RwPluginOffset&) = delete;

    RwPluginOffset& operator=(int32_t value) noexcept
    {
        value_ = value;
        return *this;
    }
    operator int32_t() const noexcept { return value_; }

    // Every offset back to its unset value; the registries call it on close.
    static void forgetAll() noexcept;

private:
    int32_t value_;
    int32_t unset_;
    RwPluginOffset* next_;
    RwPluginOffset* previous_ = nullptr;
    static RwPluginOffset* first_;
};
