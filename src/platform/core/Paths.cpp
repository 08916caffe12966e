/*
 * Works out folders from the running executable, which Linux names in /proc: /opt/x/bin leads to
 * /opt/x/share/thornvale.
 */
#include "platform/core/Paths.h"

namespace thornvale {

std::filesystem::path Paths::application()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path Paths::assets()
{
    return application().parent_path() / "share" / "thornvale";
}

} // namespace thornvale
