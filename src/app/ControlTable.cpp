// Plain controls made from table rows: kind, name, place, content and font, one row per control.
#include "app/ControlTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

QWidget* CreateLineEdit(const ControlRow& row, QWidget* parent) {
    auto* edit = new QLineEdit(row.content.toString(), parent);
    if (row.alignment) {
        edit->setAlignment(row.alignment);
    }
    return edit;
}

QWidget* CreateComboBox(const ControlRow& row, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->addItems(row.content.toString().split(u'|'));
    combo->setEditable(false);
    return combo;
}

QWidget* CreateButton(const ControlRow& row, QWidget* parent) {
    auto* button = new QPushButton(row.content.toString(), parent);
    // Return presses the focused button, as Space does; outside a dialog only such a button takes it.
    button->setAutoDefault(true);
    if (row.alignment & Qt::AlignLeft) {
        // Clear of the edge whatever the caption, the busy one without its leading blank too.
        button->setStyleSheet(u"text-align: left; padding-left: 6px;"_s);
    }
    return button;
}

QWidget* CreateSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* CreateWidget(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case WidgetKind::Label:
        case WidgetKind::Heading:
            return new QLabel(row.content.toString(), parent);
        case WidgetKind::Separator:
            return CreateSeparator(parent);
        case WidgetKind::CheckBox:
            return new QCheckBox(row.content.toString(), parent);
        case WidgetKind::LineEdit:
            return CreateLineEdit(row, parent);
        case WidgetKind::ComboBox:
            return CreateComboBox(row, parent);
        case WidgetKind::Button:
            return CreateButton(row, parent);
    }
    return new QWidget(parent);
}

// An option's check box is captioned with its settings key, which is how its state is saved.
ControlRow WithOptionNames(ControlRow row, QString& name, QString& content) {
    if (!row.option) {
        return row;
    }
    const settings::OptionRow& option = settings::Row(*row.option);
    name = FromUtf8(option.control);
    if (option.kind == settings::ControlKind::CheckBox) {
        content = FromUtf8(option.key->utf8());
        row.content = content;
    }
    row.name = name;
    return row;
}

}  // namespace

QWidget* CreateControl(const ControlRow& given, QWidget* parent) {
    QString name;
    QString content;
    const ControlRow row = WithOptionNames(given, name, content);
    QWidget* widget = CreateWidget(row, parent);
    widget->setObjectName(row.name.toString());
    widget->setGeometry(row.place);
    if (row.pixelSize != kNormalPixels || row.bold || row.kind == WidgetKind::Heading) {
        widget->setFont(UiFont(row.pixelSize, row.bold || row.kind == WidgetKind::Heading));
    }
    return widget;
}

void CreateControls(std::span<const ControlRow> rows, QWidget* parent) {
    for (const ControlRow& row : rows) {
        CreateControl(row, parent);
    }
}

}  // namespace tessivane::app
