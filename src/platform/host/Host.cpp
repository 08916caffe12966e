/*
 * Holds what the program reports about its surroundings: system, screen width, module address,
 * page parameters and memory. All but the memory live in one `State`, which starts as a desktop
 * and is overwritten by the setters; memory is read from the system on each call.
 */
#include "platform/host/Host.h"

#include "platform/core/Paths.h"
#include "platform/display/Stage.h"

#include <unistd.h>

#include <fstream>
#include <map>

namespace thornvale {
namespace {

std::string versionOf(Host::Kind kind)
{
    const std::string system = kind == Host::Kind::android ? "AND" : kind == Host::Kind::ios ? "IOS" : "LNX";
    return system + " 1.0";
}

struct State {
    std::string version = versionOf(Host::Kind::desktop);
    int screenWidth = Stage::WIDTH;
    std::string moduleUrl = "file://" + (Paths::application() / "Assets/thornvale2.so").string();
    std::map<std::string, std::string, std::less<>> pageParameters;
};

State& state()
{
    // Built on the first call, so the application path is not asked for while the program's
    // statics are still being set up.
    static State instance;
    return instance;
}

} // namespace

const std::string& Host::version()
{
    return state().version;
}

void Host::identifyAs(Kind kind)
{
    state().version = versionOf(kind);
}

int Host::screenWidth()
{
    return state().screenWidth;
}

void Host::setScreenWidth(int width)
{
    state().screenWidth = width;
}

const std::string& Host::moduleUrl()
{
    return state().moduleUrl;
}

void Host::setModuleUrl(std::string url)
{
    state().moduleUrl = std::move(url);
}

std::string Host::pageParameter(std::string_view name)
{
    const auto found = state().pageParameters.find(name);
    return found == state().pageParameters.end() ? std::string() : found->second;
}

void Host::setPageParameter(std::string name, std::string value)
{
    state().pageParameters.insert_or_assign(std::move(name), std::move(value));
}

std::size_t Host::memoryInUse()
{
    // The first two numbers in statm are total and resident pages. At 4096 bytes a page, 2500
    // resident pages give 10,240,000 bytes. If the file cannot be read, the result is 0.
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace thornvale
