// The Qt window as the window model sees it: its option controls, template boxes, import buttons,
// title, clipboard and event loop.
#pragma once

#include <QWidget>

#include "app/OptionControls.h"
#include "window/WindowView.h"

namespace tessivane::app {

// Final, so the window model reaches the Qt controls only through the window::WindowView overrides
// below.
class QtView final : public window::WindowView {
public:
    // Keeps references to both arguments and owns neither, so the window and the controls must
    // outlive this view; passing a temporary would leave a dangling reference.
    QtView(QWidget& window, const OptionControls& controls) : window_(window), c_(controls) {}

    int CurrentTab() override;
    void SelectTab(int index) override;
    bool TabsHaveFocus() override;

    bool Checked(settings::OptionId id) override;
    void SetChecked(settings::OptionId id, bool checked) override;
    int ListItem(settings::OptionId id) override;
    void SetListItem(settings::OptionId id, int item) override;
    std::string EditText(settings::OptionId id) override;
    // Texts cross in two encodings: the option and template setters take GBK bytes, while
    // captions, insertions, the title and clipboard text come as UTF-8, so a caller must pass the
    // encoding each parameter names.
    void SetEditText(settings::OptionId id, std::string_view gbk) override;
    void EnableOption(settings::OptionId id, bool enabled) override;

    std::string TemplateText(int index) override;
    void SetTemplateText(int index, std::string_view gbk) override;
    bool TemplateEdited(int index) override;
    void InsertIntoTemplate(int index, std::string_view utf8) override;
    void ShowTemplate(int index, bool shown) override;
    void SetTemplateInput(platform::NonGbk nonGbk) override;
    void FocusTemplate(int index) override;

    void SetImportCaption(window::ImportButton button, std::string_view utf8) override;
    void EnableImport(window::ImportButton button, bool enabled) override;

    void SetTitle(std::string_view utf8) override;
    void HandPendingEvents() override;
    void CopyToClipboard(std::string_view utf8) override;
    void Close() override;

private:
    QWidget& window_;
    const OptionControls& c_;
};

}  // namespace tessivane::app
