// The Qt window as the window model sees it: its option controls, template boxes, import buttons,
// title, clipboard and event loop.
#include "app/QtView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include "app/GbkInput.h"
#include "app/GbkQString.h"
#include "app/TemplateTabs.h"
#include "app/TokenInsertion.h"
#include "app/Utf8QString.h"

namespace tessivane::app {

// The template editor's current tab stands for the current template index.
int QtView::CurrentTab() {
    return c_.Templates()->currentIndex();
}

void QtView::SelectTab(int index) {
    c_.Templates()->setCurrentIndex(index);
}

// Only the tab bar's focus counts, not that of a template box.
bool QtView::TabsHaveFocus() {
    return c_.Templates()->bar()->hasFocus();
}

bool QtView::Checked(settings::OptionId id) {
    return c_.CheckBox(id)->isChecked();
}

void QtView::SetChecked(settings::OptionId id, bool checked) {
    c_.CheckBox(id)->setChecked(checked);
}

int QtView::ListItem(settings::OptionId id) {
    return c_.List(id)->currentIndex();
}

void QtView::SetListItem(settings::OptionId id, int item) {
    c_.List(id)->setCurrentIndex(item);
}

// The edit box's text converted to GBK, the form the model keeps texts in.
std::string QtView::EditText(settings::OptionId id) {
    return ToGbk(c_.EditBox(id)->text());
}

void QtView::SetEditText(settings::OptionId id, std::string_view gbk) {
    // A GBK text is shown through ShowStored, the GBK input's way of displaying a stored text.
    ShowStored(c_.EditBox(id), FromGbk(gbk));
}

void QtView::EnableOption(settings::OptionId id, bool enabled) {
    // The plain widget, so this serves check boxes, lists and edit boxes alike.
    c_.Control(id)->setEnabled(enabled);
}

std::string QtView::TemplateText(int index) {
    return c_.Templates()->TemplateText(index);
}

void QtView::SetTemplateText(int index, std::string_view gbk) {
    c_.Templates()->SetTemplateText(index, gbk);
}

bool QtView::TemplateEdited(int index) {
    return c_.Templates()->Edited(index);
}

void QtView::InsertIntoTemplate(int index, std::string_view utf8) {
    // The UTF-8 token is converted to QString and inserted into that template's box through
    // InsertToken.
    InsertToken(c_.Templates()->box(index), FromUtf8(utf8));
}

void QtView::ShowTemplate(int index, bool shown) {
    // Hides or shows only the box widget of that template, not the editor around it.
    c_.Templates()->box(index)->setVisible(shown);
}

void QtView::SetTemplateInput(platform::NonGbk nonGbk) {
    c_.Templates()->SetInput(nonGbk);
}

void QtView::FocusTemplate(int index) {
    c_.Templates()->box(index)->setFocus(Qt::OtherFocusReason);
}

void QtView::SetImportCaption(window::ImportButton button, std::string_view utf8) {
    // Import picks the files button for Files and the folder button for any other value.
    c_.Import(button)->setText(FromUtf8(utf8));
}

void QtView::EnableImport(window::ImportButton button, bool enabled) {
    c_.Import(button)->setEnabled(enabled);
}

void QtView::SetTitle(std::string_view utf8) {
    window_.setWindowTitle(FromUtf8(utf8));
}

void QtView::HandPendingEvents() {
    // Processes the events already pending and returns without waiting for more.
    QCoreApplication::processEvents();
}

void QtView::CopyToClipboard(std::string_view utf8) {
    // Replaces the clipboard's text with the UTF-8 text converted to QString.
    QGuiApplication::clipboard()->setText(FromUtf8(utf8));
}

void QtView::Close() {
    // Goes through close(), so the window gets its close event just as when the user closes it.
    window_.close();
}

}  // namespace tessivane::app
