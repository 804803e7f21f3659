// The nine buttons that insert a placeholder into the template being edited.
#include "app/PlaceholderButtons.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ControlTable.h"
#include "engine/Placeholders.h"

namespace tessivane::app {
namespace {

// The buttons in the order of the engine's placeholders; each caption is the one its button inserts.
struct ButtonPlace {
    QStringView name;
    QRect place;
};
constexpr ButtonPlace kButtons[] = {
    {u"按钮导入的文章", {8, 104, 223, 48}},  {u"按钮上一篇标题", {232, 104, 96, 24}},
    {u"按钮下一篇标题", {232, 128, 96, 24}}, {u"按钮上一篇链接", {328, 104, 96, 24}},
    {u"按钮下一篇链接", {328, 128, 96, 24}}, {u"按钮本篇标题", {424, 104, 96, 24}},
    {u"按钮本篇链接", {424, 128, 96, 24}},   {u"按钮随机篇标题", {520, 104, 96, 24}},
    {u"按钮随机篇链接", {520, 128, 96, 24}},
};
static_assert(std::size(kButtons) == engine::kPlaceholders.size(), "one button per placeholder");

}  // namespace

void CreatePlaceholderButtons(QWidget* window, const std::function<void(const QString&)>& insert) {
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const QString caption = FromUtf8(engine::kPlaceholders[i]->utf8());
        const ControlRow row{WidgetKind::Button, kButtons[i].name, kButtons[i].place, caption};
        auto* button = static_cast<QPushButton*>(CreateControl(row, window));
        const QString name = caption.mid(1, caption.size() - 2);
        QObject::connect(button, &QPushButton::clicked, window, [insert, name] { insert(name); });
    }
}

void InsertPlaceholder(QPlainTextEdit* box, const QString& name) {
    QTextCursor cursor = box->textCursor();
    // Leaving the undo history behind takes the insertion out of undo's reach.
    box->setUndoRedoEnabled(false);
    cursor.insertText(u'#' + name + u'#');
    box->setUndoRedoEnabled(true);
    box->setTextCursor(cursor);
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace tessivane::app
