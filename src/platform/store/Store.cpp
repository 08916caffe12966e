/*
 * Keeps named sets of values in memory, each backed by one JSON file. `open` reads the file the
 * first time a name is asked for and hands out the same store afterwards; `set` touches memory,
 * and `flush` turns the whole map into text and replaces the file if needed. Bad contents leave a
 * pending damage state, which `_keepDamaged` must settle before `flush` may write over the file.
 */
#include "platform/store/Store.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace thornvale {
namespace {

constinit bool inMemoryOnly = false;

namespace fs = std::filesystem;

fs::path dataHome()
{
    // The XDG rules call a relative path invalid.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return fs::path(home) / ".local/share";
    const passwd* user = ::getpwuid(::getuid());
    return fs::path(user ? user->pw_dir : ".") / ".local/share";
}

// Stores are never erased, and a change of folder re-reads them in place, which keeps the
// references from `open` good.
struct State {
    fs::path folder = Store::defaultFolder();
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores;
};

State& state()
{
    static State instance;
    return instance;
}

// Links are not followed, and only a definite "not found" counts as absent. A dangling link or a
// file that may not be examined is present, so `_read` does not take it for a new store.
bool isPresent(const fs::path& file)
{
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

/// Moves an earlier damaged copy out of the way, to "NAME.json.damaged.1" or the next free number.
std::error_code makeRoomFor(const fs::path& copy)
{
    std::error_code error;
    if (!fs::exists(copy, error))
        return error;

    // With "a.json.damaged" and "a.json.damaged.1" both there, number 1 is taken and the copy
    // becomes "a.json.damaged.2". A failed check ends the loop without renaming.
    for (int number = 1; !error; ++number) {
        const fs::path older = copy.string() + "." + std::to_string(number);
        if (!fs::exists(older, error) && !error) {
            fs::rename(copy, older, error);
            break;
        }
    }
    return error;
}

} // namespace

Store& Store::open(std::string_view name)
{
    std::unique_ptr<Store>& store = state().stores[std::string(name)];
    if (!store)
        store.reset(new Store(std::string(name)));
    return *store;
}

fs::path Store::defaultFolder()
{
    return dataHome() / "thornvale";
}

fs::path Store::folder()
{
    return state().folder;
}

void Store::setFolder(fs::path folder)
{
    // Must come first, since `_read` finds its file through it. Values not yet flushed are lost.
    state().folder = std::move(folder);
    for (const auto& [name, store] : state().stores)
        store->_read();
}

Store::Store(std::string name) : _name(std::move(name))
{
    _read();
}

fs::path Store::file() const
{
    return folder() / (_name + ".json");
}

const Value& Store::get(std::string_view key) const
{
    static const Value absent;
    const auto found = _values.find(key);
    return found == _values.end() ? absent : found->second;
}

void Store::set(std::string_view key, Value value)
{
    _values.insert_or_assign(std::string(key), std::move(value));
}

void Store::keepInMemory()
{
    inMemoryOnly = true;
}

bool Store::flush()
{
    if (inMemoryOnly)
        return true;
    std::string text = Value(_values).toJson() + '\n';
    // The comparison is by text, not by value: a file holding `{"a": 1}` is rewritten once without
    // the space. A file deleted meanwhile is written again even if nothing changed.
    if (text == _onDisk && isPresent(file()))
        return true;

    // While the damaged contents cannot be set aside, the file is not replaced, and the next flush
    // tries again.
    std::error_code error = _keepDamaged();
    if (!error)
        error = Files::replace(file(), text);
    if (error) {
        Log::warning("Cannot save " + file().string() + ": " + error.message());
        return false;
    }
    _onDisk = std::move(text);
    return true;
}

void Store::clear()
{
    _values.clear();
    flush();
}

void Store::keepDamagedCopy()
{
    if (_damage != Damage::none || _asRead.empty())
        return;

    // The copy is made from `_asRead`, as a flush may already have replaced the file itself.
    _damage = Damage::copyToWrite;
    if (const std::error_code error = _keepDamaged())
        Log::warning("Cannot keep a copy of " + file().string() + ": " + error.message());
}

void Store::_read()
{
    _values.clear();
    _asRead.clear();
    _onDisk.clear();
    _damage = Damage::none;
    if (!isPresent(file()))
        return;

    const std::string text = Files::read(file()).value_or("");
    // Well-formed JSON whose outermost value is not an object, such as `[1]`, counts as damaged
    // too.
    if (const std::optional<Value> parsed = Value::parse(text); parsed && parsed->isMap()) {
        _values = parsed->asMap();
        _asRead = _onDisk = text;
        return;
    }

    _damage = Damage::fileToMove;
    const std::error_code error = _keepDamaged();
    Log::warning("Cannot read " + file().string() +
                 (error ? ", nor set it aside: " + error.message()
                        : "; it is kept as " + file().filename().string() + ".damaged"));
}

std::error_code Store::_keepDamaged()
{
    if (_damage == Damage::none || _damage == Damage::kept)
        return {};

    const fs::path copy = file().string() + ".damaged";
    // A bad value that is never saved over is found again at every start, and one copy of it is enough.
    const bool alreadyKept =
        _damage == Damage::copyToWrite ? Files::read(copy) == _asRead : !isPresent(file());
    // For a move, a file that is already gone leaves nothing to do.
    if (!alreadyKept) {
        std::error_code error = makeRoomFor(copy);
        if (!error && _damage == Damage::fileToMove)
            fs::rename(file(), copy, error);
        else if (!error)
            error = Files::replace(copy, _asRead);
        if (error)
            return error;
    }
    _damage = Damage::kept;
    return {};
}

} // namespace thornvale
