// What the window model asks of the window a toolkit shows: each kind of control's value and
// state, the title, the clipboard and the toolkit's own event loop. One implementation per toolkit;
// what the values mean (the option table, the clamps, the kept template bytes) is the model's.
#pragma once

#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "settings/OptionTable.h"

namespace tessivane::window {

enum class ImportButton { Files, Folder };

/// Option values and templates are GBK, as they are saved and as a run reads them; every other
/// text is UTF-8. Setting a value from here fires none of the control's own events.
class WindowView {
public:
    virtual ~WindowView() = default;

    /// The template editor's current tab, from 0.
    virtual int CurrentTab() = 0;
    /// Selects one of the five tabs; which box shows is the model's to say.
    virtual void SelectTab(int index) = 0;
    /// Whether the tabs themselves hold the keyboard focus, for the arrow keys.
    virtual bool TabsHaveFocus() = 0;

    /// A check box's state.
    virtual bool Checked(settings::OptionId id) = 0;
    virtual void SetChecked(settings::OptionId id, bool checked) = 0;
    /// A list's selected item, -1 for none.
    virtual int ListItem(settings::OptionId id) = 0;
    /// Selects one of the list's items, or none at -1.
    virtual void SetListItem(settings::OptionId id, int item) = 0;
    /// An edit box's text.
    virtual std::string EditText(settings::OptionId id) = 0;
    /// Shows a stored value past the box's input rules: a page size saved with letters shows them.
    virtual void SetEditText(settings::OptionId id, std::string_view gbk) = 0;
    virtual void EnableOption(settings::OptionId id, bool enabled) = 0;

    /// What the template box shows, its lines joined by CR LF.
    virtual std::string TemplateText(int index) = 0;
    virtual void SetTemplateText(int index, std::string_view gbk) = 0;
    /// Whether the box shows something else than it was last set to.
    virtual bool TemplateEdited(int index) = 0;
    /// Replaces the box's kept selection (or inserts at its kept caret) with the text, beyond the
    /// reach of the box's undo, and gives the box the focus with the caret after it.
    virtual void InsertIntoTemplate(int index, std::string_view utf8) = 0;
    virtual void ShowTemplate(int index, bool shown) = 0;
    /// How the template boxes take a character without a GBK form as it is typed, pasted or
    /// dropped: as what saving writes for it, or as its numeric reference. It holds from the
    /// settings' load on; texts set from code keep what they hold.
    virtual void SetTemplateInput(platform::NonGbk nonGbk) = 0;
    virtual void FocusTemplate(int index) = 0;

    virtual void SetImportCaption(ImportButton button, std::string_view utf8) = 0;
    virtual void EnableImport(ImportButton button, bool enabled) = 0;

    virtual void SetTitle(std::string_view utf8) = 0;
    /// Dispatches every window event already waiting, and returns when none is left.
    virtual void HandPendingEvents() = 0;
    virtual void CopyToClipboard(std::string_view utf8) = 0;
    /// Asks the window to close, as the close box does: the model's CloseRequested decides.
    virtual void Close() = 0;
};

}  // namespace tessivane::window
