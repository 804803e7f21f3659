// Loading the window's saved settings for the command line, which never writes them.
#include "cli/CliSettings.h"

#include <filesystem>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "settings/SavedSettings.h"

namespace tessivane::cli {
namespace fs = std::filesystem;
namespace {

// Only a folder named with --config-dir must exist. The window's folder, or the empty path used
// when there is none, is not checked here.
bool CheckFolder(platform::FileSystem& files, const fs::path& folder, bool named, std::ostream& err) {
    if (named && files.Classify(folder).kind != platform::PathKind::Folder) {
        err << "tessivane-cli: settings folder not found: " << PathLine(folder) << "\n";
        return false;
    }
    return true;
}

bool ApplyOverrides(const CliArguments& args, settings::GenerationOptions& options, std::ostream& err) {
    for (const auto& [key, value] : args.sets) {
        // Keys and values are converted to GBK, the form the settings file stores. They are
        // applied in command-line order, and the first unknown key stops loading.
        if (!settings::ApplyStoredValue(options, platform::Utf8ToGbk(key), platform::Utf8ToGbk(value))) {
            err << "tessivane-cli: unknown setting '" << OneLine(key)
                << "' (see the keys of the settings file)\n";
            return false;
        }
    }
    if (args.templateNumber) {
        // 1..5 becomes 0..4. It is applied after every --set, so it has the last word on
        // templateIndex.
        options.templateIndex = *args.templateNumber - 1;
    }
    return true;
}

// The folder named, or the window's; without one of this user's own the initial values serve.
fs::path SettingsFolder(const CliArguments& args, platform::FileSystem& files, std::ostream& err) {
    if (args.configDir) {
        return platform::Utf8ToPath(*args.configDir);
    }
    std::optional<fs::path> folder = settings::DefaultSettingsFolder(files);
    if (!folder) {
        err << "tessivane-cli: warning: no settings folder of this user's own (the program's, or "
               "~/.config/tessivane, that no other user can write); running on the initial values\n";
        // The empty path means no folder: no file is bound and the designed values stand.
        return {};
    }
    return *folder;
}

}  // namespace

std::optional<CliSettings> LoadOptions(const CliArguments& args, platform::FileSystem& files,
                                       std::ostream& err) {
    const fs::path folder = SettingsFolder(args, files, err);
    if (!CheckFolder(files, folder, args.configDir.has_value(), err)) {
        return std::nullopt;
    }
    settings::SettingsStore store(files);
    // A store with no bound file reads nothing, which leaves DesignedOptions in place.
    if (!folder.empty()) {
        store.BindFile(settings::SettingsFilePath(folder));
    }
    settings::GenerationOptions options = settings::DesignedOptions();
    // A missing file keeps the window's initial values; one that is there must be readable.
    const settings::SettingsLoad load = settings::LoadSettings(store, folder, options);
    if (load.settingsFile) {
        err << "tessivane-cli: cannot read " << PathLine(settings::SettingsFilePath(folder)) << ": "
            << load.settingsFile.message() << "\n";
        return std::nullopt;
    }
    if (!ApplyOverrides(args, options, err)) {
        return std::nullopt;
    }
    // Checked after the overrides, so only the template that --template or --set actually selects
    // must be readable; for example, --template 3 checks templates[2].
    const int number = options.CurrentTab() + 1;
    if (const std::error_code cause = load.templates[static_cast<std::size_t>(number) - 1].error) {
        err << "tessivane-cli: cannot read the template " << number << " ("
            << PathLine(settings::TemplateFilePath(folder, number)) << "): " << cause.message() << "\n";
        return std::nullopt;
    }
    // The cut markers are applied last, over the saved values, converted to GBK like the stored
    // ones.
    if (args.left) {
        options.cutLeft = platform::Utf8ToGbk(*args.left);
    }
    if (args.right) {
        options.cutRight = platform::Utf8ToGbk(*args.right);
    }
    return CliSettings{std::move(options), folder};
}

}  // namespace tessivane::cli
