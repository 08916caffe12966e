#include "platform/host/ModuleLoader.h"

#include "platform/core/Paths.h"

#include <dlfcn.h>

namespace thornvale {

ModuleLoader::Result ModuleLoader::load(std::string_view name, const char* entryName)
{
    const std::string file = (Paths::application() / name).string() + ".so";
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (void* entry = module ? ::dlsym(module, entryName) : nullptr)
        return {entry, {}};

    // The system names the file that is at fault, which may be a library that the module needs.
    const char* error = ::dlerror();
    const std::string reason = error ? error : "no entry";
    return {nullptr, reason.starts_with(file) ? reason : file + ": " + reason};
}

} // namespace thornvale
