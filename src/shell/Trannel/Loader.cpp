#include "shell/Trannel/Loader.h"

#include "platform/core/Log.h"
#include "platform/host/ModuleLoader.h"

namespace thornvale {
namespace {

/// The module's one exported function, which builds its root clip inside the holder.
constexpr const char* ENTRY_NAME = "thornvaleCreateModule";
using Entry = void(Container& holder, LoaderInfo& info);

} // namespace

void Loader::load(std::string name)
{
    _module = std::move(name);
    onFrame(&Loader::_loadNow);
}

void Loader::_loadNow()
{
    offFrame(&Loader::_loadNow);
    const ModuleLoader::Result module = ModuleLoader::load(_module, ENTRY_NAME);
    if (!module.entry) {
        Log::warning("Cannot load the game: " + module.error);
        return;
    }
    reinterpret_cast<Entry*>(module.entry)(*this, info());
    info().complete();
}

} // namespace thornvale
