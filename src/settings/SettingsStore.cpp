// The settings store: its binding, its typed values over the INI service and its control operations.
#include "settings/SettingsStore.h"

#include "platform/CodePage.h"
#include "platform/ProgramFolder.h"
#include "text/TextPrimitives.h"

namespace tessivane::settings {
namespace {

/// A name as the profile functions see it: up to its first zero byte, without the leading
/// blanks and control characters (bytes 1 to 32).
std::string_view AsName(std::string_view text) {
    // Example: " \tKey\0rest" gives "Key"; trailing blanks stay. An all-blank text becomes empty,
    // which callers treat as no name.
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) {
        text.remove_prefix(1);
    }
    return text;
}

// The stored forms of a flag; ReadFlag and ReadFlagLenient compare against these.
std::string_view FlagText(bool value) {
    return value ? kTrueText : kFalseText;
}

// Keys of the window placement values, written under the selected section.
constinit const platform::GbkText kStateKey{u8"位置"};
constinit const platform::GbkText kLeftKey{u8"左边"};
constinit const platform::GbkText kTopKey{u8"顶边"};
constinit const platform::GbkText kWidthKey{u8"宽度"};
constinit const platform::GbkText kHeightKey{u8"高度"};

}  // namespace

// Only the CR LF pair is folded; a lone CR or LF is stored as it is.
std::string FoldLineBreaks(std::string_view text) {
    return text::Substitute(text, "\r\n", kLineBreakMark, -1, true);
}

std::string UnfoldLineBreaks(std::string_view text) {
    return text::Substitute(text, kLineBreakMark, "\r\n", -1, true);
}

// The cut comes before unfolding, so kReadLimit counts stored bytes, and the text given back can
// differ from that length once marks are unfolded.
std::string TextAsRead(std::string_view stored) {
    return UnfoldLineBreaks(stored.substr(0, kReadLimit));
}

void SettingsStore::Bind(std::string_view path, std::optional<std::string_view> section, bool registryMode) {
    // Clearing file_ makes IniFile fall back to the GBK path just given.
    filePath_ = path;
    file_.reset();
    registryMode_ = registryMode;
    if (section) {
        SetSection(*section);
    }
}

void SettingsStore::BindFile(const std::filesystem::path& file) {
    Bind(platform::PathToGbk(file));
    // Set after Bind, because Bind clears it.
    file_ = file;
}

std::filesystem::path SettingsStore::IniFile() const {
    if (file_) {
        return *file_;
    }
    // A path that is empty or only blanks after AsName yields an empty path, which every operation
    // reads as no file bound.
    const std::string_view path = AsName(filePath_);
    return path.empty() ? std::filesystem::path() : platform::GbkToPath(path);
}

void SettingsStore::SetSection(std::string_view name) {
    section_ = name;
}

std::string SettingsStore::ReadStored(std::string_view key, std::string_view storedDefault) {
    // Registry mode returns the default in its stored form, without the kReadLimit cut.
    if (registryMode_) {
        return std::string(storedDefault);
    }
    const std::filesystem::path file = IniFile();
    const std::string_view section = AsName(section_);
    const std::string_view name = AsName(key);
    // With no file, section or name, the read gives an empty string, not the default.
    if (file.empty() || section.empty() || name.empty()) {
        return {};
    }
    std::string value;
    if (held_) {
        // During an update the held copy answers; when the file could not be read there is no
        // copy, and the default comes back.
        const auto found = held_->document ? held_->document->Find(section, name) : std::nullopt;
        value = found ? *found : std::string(storedDefault);
    } else {
        value = ReadIniValue(*files_, file, section, name, storedDefault);
    }
    // This covers defaults too: a default longer than kReadLimit also comes back cut.
    if (value.size() > kReadLimit) {
        value.resize(kReadLimit);
    }
    return value;
}

bool SettingsStore::WriteStored(std::string_view key, std::string_view stored) {
    if (registryMode_) {
        return false;
    }
    const std::filesystem::path file = IniFile();
    const std::string_view section = AsName(section_);
    const std::string_view name = AsName(key);
    if (file.empty() || section.empty() || name.empty()) {
        return false;
    }
    // Outside an update each write goes straight to the file.
    if (!held_) {
        return WriteIniValue(*files_, file, section, name, stored);
    }
    // In an update the write only changes the copy and marks it changed; with no copy (unreadable
    // file, registry mode, nothing bound) it gives false.
    if (!held_->document || !held_->document->Set(section, name, stored)) {
        return false;
    }
    held_->changed = true;
    return true;
}

std::error_code SettingsStore::BeginUpdate() {
    // Starting again drops any copy still held, along with its uncommitted writes.
    held_ = HeldWrites{};
    const std::filesystem::path file = IniFile();
    std::error_code cause;
    if (!registryMode_ && !file.empty()) {
        held_->document = LoadIniDocument(*files_, file, &cause);
    }
    // Registry mode and an unbound store also land here, so BeginUpdate gives invalid_argument for
    // them.
    if (!held_->document && !cause) {
        cause = std::make_error_code(std::errc::invalid_argument);  // no file bound
    }
    held_->readCause = cause;
    return cause;
}

std::error_code SettingsStore::CommitUpdate() {
    if (!held_) {
        return {};
    }
    // The copy is moved out and update mode ended before storing, so the store is back to direct
    // file access whatever the outcome.
    const HeldWrites held = std::move(*held_);
    held_.reset();
    if (!held.document) {
        return held.readCause;
    }
    // Nothing written means the file is left untouched; an update that only reads commits this
    // way.
    if (!held.changed) {
        return {};
    }
    return StoreIniDocument(*files_, IniFile(), *held.document);
}

bool SettingsStore::Holds(std::string_view key) {
    const std::string_view section = AsName(section_);
    const std::string_view name = AsName(key);
    if (registryMode_ || IniFile().empty() || section.empty() || name.empty()) {
        return false;
    }
    if (held_) {
        return held_->document && held_->document->Find(section, name).has_value();
    }
    // Outside an update each call loads the whole file afresh.
    const auto document = LoadIniDocument(*files_, IniFile());
    return document && document->Find(section, name).has_value();
}

bool SettingsStore::WriteText(std::string_view key, std::string_view value) {
    return WriteStored(key, FoldLineBreaks(value));
}

std::string SettingsStore::ReadText(std::string_view key, std::string_view defaultValue) {
    // The default is folded first, so unfolding gives it back when the key is missing.
    return TextAsRead(ReadStored(key, FoldLineBreaks(defaultValue)));
}

bool SettingsStore::WriteNumber(std::string_view key, double value) {
    return WriteStored(key, NumberText(value));
}

double SettingsStore::ReadNumber(std::string_view key, double defaultValue) {
    return ParseNumberText(ReadStored(key, NumberText(defaultValue)));
}

bool SettingsStore::WriteFlag(std::string_view key, bool value) {
    return WriteStored(key, FlagText(value));
}

// Only the exact true text reads as true; ReadFlagLenient reads everything but the exact false
// text as true, so a stored empty value gives false here and true there.
bool SettingsStore::ReadFlag(std::string_view key, bool defaultValue) {
    return ReadStored(key, FlagText(defaultValue)) == kTrueText.str();
}

bool SettingsStore::ReadFlagLenient(std::string_view key, bool defaultValue) {
    return ReadStored(key, FlagText(defaultValue)) != kFalseText.str();
}

bool SettingsStore::WriteDateTime(std::string_view key, const DateTime& value) {
    return WriteStored(key, DateTimeText(value));
}

DateTime SettingsStore::ReadDateTime(std::string_view key, const DateTime& defaultValue) {
    // A stored text that does not parse as a date falls back to the default.
    return ParseDateTimeText(ReadStored(key, DateTimeText(defaultValue))).value_or(defaultValue);
}

bool SettingsStore::SaveCheckBox(const CheckableControl& box) {
    return WriteFlag(box.Caption(), box.IsChecked());
}

bool SettingsStore::LoadCheckBox(CheckableControl& box) {
    // The current check state is the default, so a missing key leaves the box as it was.
    box.SetChecked(ReadFlag(box.Caption(), box.IsChecked()));
    return box.IsChecked();
}

bool SettingsStore::SaveMenuCheck(const CheckableControl& item) {
    return SaveCheckBox(item);
}
bool SettingsStore::LoadMenuCheck(CheckableControl& item) {
    return LoadCheckBox(item);
}
bool SettingsStore::SaveToggle(const CheckableControl& toggle) {
    return SaveCheckBox(toggle);
}
bool SettingsStore::LoadToggle(CheckableControl& toggle) {
    return LoadCheckBox(toggle);
}

bool SettingsStore::SaveLines(std::string_view key, const TextControl& control) {
    // CR LF becomes kLinesMark before WriteText sees it, so WriteText finds no CR LF left to fold;
    // LoadLines reverses this after ReadText's unfolding.
    return WriteText(key, text::Substitute(control.Text(), "\r\n", kLinesMark, -1, true));
}

std::string SettingsStore::LoadLines(std::string_view key, TextControl& control) {
    const std::string stored = ReadText(key, control.Text());
    control.SetText(text::Substitute(stored, kLinesMark, "\r\n", -1, true));
    return control.Text();
}

bool SettingsStore::SaveControlText(std::string_view key, const TextControl& control) {
    return WriteText(key, control.Text());
}

std::string SettingsStore::LoadControlText(std::string_view key, TextControl& control) {
    control.SetText(ReadText(key, control.Text()));
    return control.Text();
}

bool SettingsStore::SaveComboText(std::string_view key, const TextControl& combo) {
    return SaveControlText(key, combo);
}

std::string SettingsStore::LoadComboText(std::string_view key, TextControl& combo) {
    return LoadControlText(key, combo);
}

// A section given here only renames the section; in registry mode the prefix stays as the
// section selected before left it, which is harmless with no registry behind it.
void SettingsStore::SavePlacement(const WindowControl& window, std::string_view section) {
    if (!section.empty()) {
        section_ = section;
    }
    WriteNumber(kStateKey, window.State());
    if (window.State() >= WindowControl::kMinimized) {
        return;
    }
    const WindowRect rect = window.Rect();
    WriteNumber(kLeftKey, rect.left);
    WriteNumber(kTopKey, rect.top);
    WriteNumber(kWidthKey, rect.width);
    WriteNumber(kHeightKey, rect.height);
}

void SettingsStore::LoadPlacement(WindowControl& window, std::string_view section) {
    if (!section.empty()) {
        section_ = section;
    }
    // The state is set first, so the test below uses the loaded state.
    window.SetState(TruncateToInt(ReadNumber(kStateKey, window.State())));
    if (window.State() >= WindowControl::kMinimized) {
        return;
    }
    // Each rect value defaults to the current one, and all four are applied together in one
    // SetRect.
    const WindowRect current = window.Rect();
    WindowRect rect;
    rect.left = TruncateToInt(ReadNumber(kLeftKey, current.left));
    rect.top = TruncateToInt(ReadNumber(kTopKey, current.top));
    rect.width = TruncateToInt(ReadNumber(kWidthKey, current.width));
    rect.height = TruncateToInt(ReadNumber(kHeightKey, current.height));
    window.SetRect(rect);
}

std::string IniFileNameFor(std::string_view executableName, std::string_view baseName) {
    std::string_view name = baseName.empty() ? executableName : baseName;
    // Cuts at the last dot: "tool.exe" gives "tool.ini" and "a.b.exe" gives "a.b.ini"; a name with
    // no dot is kept whole, since rfind gives npos.
    name = name.substr(0, name.rfind('.'));
    return std::string(name) + ".ini";
}

std::string SettingsStore::DefaultIniPath(std::string_view baseName) const {
    // The executable's file name is converted to GBK so that IniFileNameFor works on GBK bytes;
    // the result goes back to a path and then to GBK again.
    const std::string executableName = platform::PathToGbk(platform::ProgramFile().filename());
    const std::string fileName = IniFileNameFor(executableName, baseName);
    return platform::PathToGbk(platform::ProgramFolder() / platform::GbkToPath(fileName));
}

}  // namespace tessivane::settings
