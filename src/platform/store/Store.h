#pragma once

#include "platform/store/Value.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace thornvale {

/// A named set of values that outlives the program, kept as one JSON object in `folder()/NAME.json`.
/// A file that cannot be read is kept beside as `NAME.json.damaged`, and the store starts empty.
class Store {
public:
    /// Reads the store on first use; the reference is good until the program ends. A name may hold
    /// slashes, which make folders.
    static Store& open(std::string_view name);

    /// `$XDG_DATA_HOME/thornvale`, or `~/.local/share/thornvale` without that variable.
    static std::filesystem::path defaultFolder();
    static std::filesystem::path folder();
    /// Stores that are already open forget what they hold and read their file in the new folder, so a
    /// test can call this again to see what a new start would see.
    static void setFolder(std::filesystem::path folder);

    /// From now on no flush reaches the disk: for a forked process that only tries things out.
    static void keepInMemory();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::string& name() const { return _name; }
    std::filesystem::path file() const;

    /// Null when the key is absent.
    const Value& get(std::string_view key) const;
    bool has(std::string_view key) const { return !get(key).isNull(); }
    /// Changes the value in memory only, until the next `flush`.
    void set(std::string_view key, Value value);

    /// Writes every key to disk, all or nothing. A refusal is logged and leaves the old file whole;
    /// the values stay in memory for the next flush.
    bool flush();
    /// Empties the store, on disk too.
    void clear();

    /// For a caller that found a bad value: keeps the file as it was read, as `NAME.json.damaged`.
    /// Only the first call does anything, and it logs nothing when it succeeds.
    void keepDamagedCopy();

private:
    /// What has to be set aside before the file may be written again.
    enum class Damage { none, fileToMove, copyToWrite, kept };

    explicit Store(std::string name);
    void _read();
    std::error_code _keepDamaged();

    std::string _name;
    Value::Map _values;
    Damage _damage = Damage::none;
    std::string _asRead;
    /// What the file is known to hold, which spares the disk a flush that changes nothing.
    std::string _onDisk;
};

} // namespace thornvale
