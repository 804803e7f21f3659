// The window's saved options and templates: loading, saving, overriding one key.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "settings/DefaultTemplates.h"
#include "settings/OptionTable.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsStore.h"

namespace tessivane::settings {

/// The window as designed: every option at its initial value, templates 1 and 2 filled.
GenerationOptions DesignedOptions();

/// What loading a settings folder found.
struct SettingsLoad {
    std::error_code settingsFile;  // the settings file is there but could not be read
    std::array<FileLoad, kTemplateCount> templates;
};

/// Reads the templates of the folder and every saved key of the section into options, the settings
/// file once for all keys; what is missing keeps the value options already holds. Values are
/// clamped as the controls would. An empty folder (no settings folder) reads nothing.
SettingsLoad LoadSettings(SettingsStore& store, const std::filesystem::path& folder,
                          GenerationOptions& options);

/// A file a save could not write, and why.
struct SaveFailure {
    std::filesystem::path file;  // empty: there is no settings folder
    std::error_code cause;

    bool operator==(const SaveFailure&) const = default;
};

/// Which template files a save writes, by number less one.
using TemplateWrites = std::array<bool, kTemplateCount>;

/// What a save writes: the template files and the options it names, and besides them every
/// template file that is missing and every key the settings file lacks. What it leaves out keeps
/// what its file holds, which another copy of the program may have saved meanwhile.
struct SaveScope {
    TemplateWrites templates{};
    std::array<bool, std::size(kOptionRows)> options{};  // by OptionId

    /// Every template file and every option.
    static SaveScope All();
};

/// Writes what the scope names; every file that could not be written comes back with its cause.
/// Each file is replaced whole, so a save that dies midway leaves the old file or the new one; the
/// keys go to the settings file in one replacement. An empty folder (no settings folder) writes
/// nothing and gives one failure without a file.
std::vector<SaveFailure> SaveSettings(SettingsStore& store, const std::filesystem::path& folder,
                                      const GenerationOptions& options, const SaveScope& scope);

/// Writes the five template files and every key; false when any write failed.
bool SaveSettings(SettingsStore& store, const std::filesystem::path& folder,
                  const GenerationOptions& options);

/// Applies one key in its stored form, as LoadSettings would have read it from a line of the
/// file (key and value GBK; blanks around them and quotes enclosing the value dropped). False
/// when the key is not one of the saved keys.
bool ApplyStoredValue(GenerationOptions& options, std::string_view key, std::string_view storedValue);

}  // namespace tessivane::settings
