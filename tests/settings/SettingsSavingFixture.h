// The settings folder of a scratch folder, saved to and loaded from by the tests of how a save writes.
#pragma once

#include <filesystem>
#include <string>

#include "SettingsTestSupport.h"
#include "settings/SavedSettings.h"

namespace tessivane::settings::testing {

class SavingFixture : public ScratchFolder {
protected:
    void SetUp() override {
        std::filesystem::create_directory(settings_);
        std::filesystem::create_directory(elsewhere_);
        store_.Bind(platform::PathToGbk(SettingsFilePath(settings_)));
        options_.pageSize = "7";
    }
    bool Save() { return SaveSettings(store_, settings_, options_); }
    std::string SavedPageSize() {
        GenerationOptions loaded = DesignedOptions();
        LoadSettings(store_, settings_, loaded);
        return loaded.pageSize;
    }
    /// The settings file's and the first template's names in the settings folder.
    std::filesystem::path Ini() const { return SettingsFilePath(settings_); }
    std::filesystem::path Template() const { return TemplateFilePath(settings_, 1); }

    const std::filesystem::path settings_ = folder_ / "settings";
    const std::filesystem::path elsewhere_ = folder_ / "elsewhere";
    SettingsStore store_{disk_};
    GenerationOptions options_ = DesignedOptions();
};

}  // namespace tessivane::settings::testing
