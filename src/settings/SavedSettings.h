// The window's saved options and templates: loading, saving, overriding one key.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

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

/// Writes the five template files and every saved key; false when any write failed. Each
/// file is replaced whole, so a save that dies midway leaves the old file or the new one. An empty
/// folder (no settings folder) writes nothing and gives false.
bool SaveSettings(SettingsStore& store, const std::filesystem::path& folder,
                  const GenerationOptions& options);

/// Which template files a save writes: a file that was not taken whole when it was loaded (it
/// could not be read, or holds a zero byte) and whose box nobody edited keeps what it holds.
using TemplateWrites = std::array<bool, kTemplateCount>;

/// SaveSettings that writes only the template files `writes` names.
bool SaveSettings(SettingsStore& store, const std::filesystem::path& folder, const GenerationOptions& options,
                  const TemplateWrites& writes);

/// Applies one key in its stored form, as LoadSettings would have read it from a line of the
/// file (key and value GBK; blanks around them and quotes enclosing the value dropped). False
/// when the key is not one of the saved keys.
bool ApplyStoredValue(GenerationOptions& options, std::string_view key, std::string_view storedValue);

}  // namespace tessivane::settings
