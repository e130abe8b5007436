// Hypertext page files through the builder's command reader and the model's linking.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "gui/core/CHyperTextBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One page file for the whole run, removed when the run ends.
    static const struct SPage {
        std::string path;
        SPage()
        {
            char name[] = "/tmp/vyr_fuzz_hypertext_XXXXXX";
            const int fd = ::mkstemp(name);
            if (fd >= 0)
                ::close(fd);
            path = name;
        }
        ~SPage() { std::remove(path.c_str()); }
    } page;
    const std::string& path = page.path;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    if (size)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
    gui::CHyperTextBuilder builder;
    builder.Build(path.c_str());
    return 0;
}
