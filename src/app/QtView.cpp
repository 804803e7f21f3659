// The Qt window as the window model sees it: its option controls, template boxes, import buttons,
// title, clipboard and event loop.
#include "app/QtView.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

#include "app/OptionValues.h"
#include "app/TemplateTabs.h"
#include "app/TokenInsertion.h"
#include "app/Utf8QString.h"

namespace tessivane::app {

engine::OptionValue QtView::ReadOption(settings::OptionId id) {
    return app::ReadOption(c_, id);
}

void QtView::ShowOption(settings::OptionId id, const engine::OptionValue& value) {
    app::ShowOption(c_, id, value);
}

void QtView::EnableOption(settings::OptionId id, bool enabled) {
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
    InsertToken(c_.Templates()->box(index), FromUtf8(utf8));
}

void QtView::SetImportCaption(window::ImportButton button, std::string_view utf8) {
    c_.Import(button)->setText(FromUtf8(utf8));
}

void QtView::EnableImport(window::ImportButton button, bool enabled) {
    c_.Import(button)->setEnabled(enabled);
}

void QtView::SetTitle(std::string_view utf8) {
    window_.setWindowTitle(FromUtf8(utf8));
}

void QtView::HandPendingEvents() {
    QCoreApplication::processEvents();
}

void QtView::CopyToClipboard(std::string_view utf8) {
    QGuiApplication::clipboard()->setText(FromUtf8(utf8));
}

void QtView::Close() {
    window_.close();
}

}  // namespace tessivane::app
