// What the window model asks of the window a toolkit shows: the controls' values and states, the
// title, the clipboard and the toolkit's own event loop. One implementation per toolkit.
#pragma once

#include <string>
#include <string_view>

#include "engine/OptionsSource.h"
#include "settings/OptionTable.h"

namespace tessivane::window {

enum class ImportButton { Files, Folder };

/// Option values and templates are GBK, as they are saved and as a run reads them; every other
/// text is UTF-8. Setting a value from here fires none of the control's own events.
class WindowView {
public:
    virtual ~WindowView() = default;

    /// The option's value as its control holds it now: the current tab, a list's selected item
    /// (-1 for none), a check box's state or an edit box's text.
    virtual engine::OptionValue ReadOption(settings::OptionId id) = 0;
    virtual void ShowOption(settings::OptionId id, const engine::OptionValue& value) = 0;
    virtual void EnableOption(settings::OptionId id, bool enabled) = 0;

    /// The template box's text, its lines joined by CR LF.
    virtual std::string TemplateText(int index) = 0;
    virtual void SetTemplateText(int index, std::string_view gbk) = 0;
    /// Whether the box shows something else than it was last set to.
    virtual bool TemplateEdited(int index) = 0;
    /// Replaces the box's kept selection (or inserts at its kept caret) with the text, beyond the
    /// reach of the box's undo, and gives the box the focus with the caret after it.
    virtual void InsertIntoTemplate(int index, std::string_view utf8) = 0;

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
