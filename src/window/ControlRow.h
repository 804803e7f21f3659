// What one row of the window's control table says: kind, name, parent, place, font, content and
// what a press does, in plain types that any toolkit can build a control from.
#pragma once

#include <optional>
#include <string_view>

#include "platform/GbkText.h"
#include "settings/OptionTable.h"

namespace tessivane::window {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

enum class ControlKind {
    PictureBox,     // the header strip that the header's controls sit on
    PictureButton,  // a clickable image
    Hyperlink,      // a caption shown as a web link
    Label,          // a section's heading is a label in bold
    Separator,      // a line under the header
    Button,
    CheckBox,     // its caption is its option's settings key
    EditBox,      // single-line
    ComboBox,     // a drop-down list offering only its items, which its content separates by "|"
    TabControl,   // the template editor; its content is its tabs' captions, separated by "|"
    TemplateBox,  // multi-line, alone on its tab
};

enum class TextAlign { Default, Left, Center };

/// What a press (a click, or Return on a focused button) of the control does.
enum class Command {
    None,
    OpenAddress,
    ShowHelp,
    SaveAndConfirm,
    InsertPlaceholder,
    ImportFiles,
    ImportFolder
};

inline constexpr int kNormalPixels = 12;

struct ControlRow {
    ControlKind kind;
    std::u8string_view name;          // empty for an option's control, which the option table names
    std::u8string_view parent = {};   // empty: the window's client area
    Rect place = {};                  // relative to the parent's client area
    std::u8string_view content = {};  // caption or text, when neither the option nor the placeholder gives it
    int pixels = kNormalPixels;       // the character height of its font
    bool bold = false;
    TextAlign align = TextAlign::Default;
    std::optional<settings::OptionId> option = {};  // the option the control holds
    std::optional<settings::OptionId> labels = {};  // a label's: the option whose control it names
    bool digitsOnly = false;  // an edit box that takes the digits and "-" only, however text comes
    Command command = Command::None;
    std::u8string_view address = {};                 // what OpenAddress opens
    std::u8string_view image = {};                   // a picture's image, by a name the view maps to its own
    const platform::GbkText* placeholder = nullptr;  // the token a placeholder button shows and inserts
};

}  // namespace tessivane::window
