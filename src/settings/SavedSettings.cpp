// The saved options in their load and save order, over the settings store.
#include "settings/SavedSettings.h"

#include <algorithm>
#include <type_traits>

#include "settings/IniDocument.h"

namespace tessivane::settings {
namespace {

// A number is clamped as its control would show it: the nearest of the five tabs, or a list's
// item, above the last giving the last and below -1 selecting none.
template <typename T>
T FromNumber(ControlKind kind, double value) {
    const int number = TruncateToInt(value);
    if (kind == ControlKind::Tabs) {
        return static_cast<T>(std::clamp(number, 0, kTemplateCount - 1));
    }
    return static_cast<T>(std::clamp(number, -1, 2));
}

/// A flag option seen as the check box whose caption is its key.
class OptionCheckBox final : public CheckableControl {
public:
    OptionCheckBox(std::string_view caption, bool& checked) : caption_(caption), checked_(checked) {}
    std::string Caption() const override { return std::string(caption_); }
    bool IsChecked() const override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }

private:
    std::string_view caption_;
    bool& checked_;
};

void Load(SettingsStore& store, const OptionRow& row, GenerationOptions& options) {
    const std::string_view key = *row.key;
    std::visit(
        [&](auto member) {
            auto& value = options.*member;
            using T = std::remove_reference_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                OptionCheckBox box(key, value);
                store.LoadCheckBox(box);
            } else if constexpr (std::is_same_v<T, std::string>) {
                value = store.ReadText(key, value);
            } else {
                value = FromNumber<T>(row.kind, store.ReadNumber(key, static_cast<int>(value)));
            }
        },
        row.member);
}

// Into the held copy of the file: whether it reaches the file, the commit says.
void Save(SettingsStore& store, const OptionRow& row, const GenerationOptions& options) {
    const std::string_view key = *row.key;
    std::visit(
        [&](auto member) {
            auto value = options.*member;
            using T = decltype(value);
            if constexpr (std::is_same_v<T, bool>) {
                store.SaveCheckBox(OptionCheckBox(key, value));
            } else if constexpr (std::is_same_v<T, std::string>) {
                store.WriteText(key, value);
            } else {
                store.WriteNumber(key, static_cast<int>(value));
            }
        },
        row.member);
}

void Apply(const OptionRow& row, std::string_view stored, GenerationOptions& options) {
    const std::string text = TextAsRead(ValueAsRead(stored));
    std::visit(
        [&](auto member) {
            auto& value = options.*member;
            using T = std::remove_reference_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                value = text == kTrueText.str();
            } else if constexpr (std::is_same_v<T, std::string>) {
                value = text;
            } else {
                value = FromNumber<T>(row.kind, ParseNumberText(text));
            }
        },
        row.member);
}

}  // namespace

GenerationOptions DesignedOptions() {
    GenerationOptions options;
    options.templates[0] = DefaultTemplate1();
    options.templates[1] = DefaultTemplate2();
    return options;
}

SettingsLoad LoadSettings(SettingsStore& store, const std::filesystem::path& folder,
                          GenerationOptions& options) {
    store.SetSection(kSection);
    SettingsLoad load;
    // Without a settings folder, the designed values stay: nothing is read from the current folder.
    if (folder.empty()) {
        return load;
    }
    for (std::size_t i = 0; i < kTemplateCount; ++i) {
        std::string& text = options.templates[i];
        LoadedTemplate loaded =
            LoadTemplate(TemplateFilePath(folder, static_cast<int>(i) + 1), text, store.Files());
        text = std::move(loaded.text);
        load.templates[i] = loaded.load;
    }
    // One read of the file serves every key; the loads write nothing, so the commit stores nothing.
    load.settingsFile = store.BeginUpdate();
    for (const OptionRow& row : kOptionRows) {
        if (row.IsSaved()) {
            Load(store, row, options);
        }
    }
    store.CommitUpdate();
    return load;
}

SaveScope SaveScope::All() {
    SaveScope all;
    all.templates.fill(true);
    all.options.fill(true);
    return all;
}

std::vector<SaveFailure> SaveSettings(SettingsStore& store, const std::filesystem::path& folder,
                                      const GenerationOptions& options, const SaveScope& scope) {
    // Without a settings folder nothing is saved, least of all into the current folder.
    if (folder.empty()) {
        return {{{}, std::make_error_code(std::errc::no_such_file_or_directory)}};
    }
    std::vector<SaveFailure> failures;
    for (std::size_t i = 0; i < kTemplateCount; ++i) {
        const std::filesystem::path file = TemplateFilePath(folder, static_cast<int>(i) + 1);
        if (scope.templates[i] || store.Files().Classify(file).kind == platform::PathKind::Missing) {
            if (const std::error_code cause =
                    ReplaceSettingsFile(file, options.templates[i], store.Files())) {
                failures.push_back({file, cause});
            }
        }
    }
    // All keys go to the file in one replacement, so it never holds half of a save.
    store.SetSection(kSection);
    store.BeginUpdate();
    for (const OptionRow& row : kOptionRows) {
        if (row.IsSaved() && (scope.options[static_cast<std::size_t>(row.id)] || !store.Holds(*row.key))) {
            Save(store, row, options);
        }
    }
    if (const std::error_code cause = store.CommitUpdate()) {
        failures.push_back({SettingsFilePath(folder), cause});
    }
    return failures;
}

bool SaveSettings(SettingsStore& store, const std::filesystem::path& folder,
                  const GenerationOptions& options) {
    return SaveSettings(store, folder, options, SaveScope::All()).empty();
}

bool ApplyStoredValue(GenerationOptions& options, std::string_view key, std::string_view storedValue) {
    key = NameAsRead(key);
    for (const OptionRow& row : kOptionRows) {
        if (row.IsSaved() && row.key->str() == key) {
            Apply(row, storedValue, options);
            return true;
        }
    }
    return false;
}

}  // namespace tessivane::settings
