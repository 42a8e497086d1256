#pragma once

#include "platform/Store.h"

#include <filesystem>
#include <map>

namespace platform {

/// The desktop store: one JSON file of texts, read once and rewritten whole on each change
/// through a temporary file and a rename, so a reader sees the old file or the new, never half.
class FileStore final : public Store {
public:
    explicit FileStore(std::filesystem::path file);
    /// The store `name` in the user's data folder.
    static FileStore named(const std::string& name);
    /// $XDG_DATA_HOME/nimbo, else ~/.local/share/nimbo.
    static std::filesystem::path dataFolder();

    [[nodiscard]] std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void clear() override;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    void write() const;

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

} // namespace platform
