// The window's controls as Qt widgets, made from the rows of the window model's control table.
#include "app/ControlWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/HeaderWidgets.h"
#include "app/TemplateTabs.h"
#include "app/UiFont.h"
#include "window/Utf8.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

using window::ControlKind;
using window::ControlRow;

// Each widget that shows text takes it from the row through window::TextOf, converted from UTF-8,
// so the table's wording and Qt's display stay one text.
QString Caption(const ControlRow& row) {
    return FromUtf8(window::TextOf(row));
}

QWidget* CreateLineEdit(const ControlRow& row, QWidget* parent) {
    auto* edit = new QLineEdit(Caption(row), parent);
    // Only a centred row changes the box; every other alignment leaves Qt's default left
    // alignment.
    if (row.align == window::TextAlign::Center) {
        edit->setAlignment(Qt::AlignCenter);
    }
    return edit;
}

QWidget* CreateComboBox(const ControlRow& row, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // Items are added in the table's order, so an item's index in the list is its position in
    // ItemsOf; not being editable keeps the choice to those items.
    for (const std::string_view item : window::ItemsOf(row)) {
        combo->addItem(FromUtf8(item));
    }
    combo->setEditable(false);
    return combo;
}

QWidget* CreateButton(const ControlRow& row, QWidget* parent, const Press& press) {
    auto* button = new QPushButton(Caption(row), parent);
    // Return presses the focused button, as Space does; outside a dialog only such a button takes it.
    button->setAutoDefault(true);
    if (row.align == window::TextAlign::Left) {
        // Clear of the edge whatever the caption, the busy one without its leading blank too.
        button->setStyleSheet(u"text-align: left; padding-left: 6px;"_s);
    }
    // The click hands press the row itself, not a copy, taken from the table being walked; with
    // parent as the context, the connection ends when that parent widget is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, [press, &row] { press(row); });
    return button;
}

QWidget* CreatePictureBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    // Without auto-fill the Base background role would not be painted, and the box would show its
    // parent's background through it.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    return box;
}

QWidget* CreatePicture(const ControlRow& row, QWidget* parent, const Press& press) {
    // The row's image names a resource under :/images/, e.g. an image "logo" gives
    // ":/images/logo.svg".
    auto* picture = new PictureButton(u":/images/"_s + FromUtf8(row.image) + u".svg"_s, parent);
    QObject::connect(picture, &PictureButton::clicked, parent, [press, &row] { press(row); });
    return picture;
}

QWidget* CreateLink(const ControlRow& row, QWidget* parent, const Press& press) {
    auto* link = new LinkLabel(Caption(row), parent);
    QObject::connect(link, &LinkLabel::pressed, parent, [press, &row] { press(row); });
    return link;
}

QWidget* CreateSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Each kind has its own maker; picture buttons, hyperlinks and buttons are the only ones wired to
// press.
QWidget* CreateWidget(const ControlRow& row, QWidget* parent, const Press& press) {
    switch (row.kind) {
        case ControlKind::PictureBox:
            return CreatePictureBox(parent);
        case ControlKind::PictureButton:
            return CreatePicture(row, parent, press);
        case ControlKind::Hyperlink:
            return CreateLink(row, parent, press);
        case ControlKind::Label:
            return new QLabel(Caption(row), parent);
        case ControlKind::Separator:
            return CreateSeparator(parent);
        case ControlKind::Button:
            return CreateButton(row, parent, press);
        case ControlKind::CheckBox:
            return new QCheckBox(Caption(row), parent);
        case ControlKind::EditBox:
            return CreateLineEdit(row, parent);
        case ControlKind::ComboBox:
            return CreateComboBox(row, parent);
        case ControlKind::TabControl:
            return new TemplateTabs(parent);
        case ControlKind::TemplateBox:
            break;  // the template editor makes its own
    }
    // A TemplateBox, or a kind outside the enumeration, gets an empty plain widget.
    return new QWidget(parent);
}

}  // namespace

void CreateControls(QWidget* clientArea, const Press& press) {
    for (const ControlRow& row : window::Controls()) {
        // Template boxes are skipped here, so no widget is made for them in this loop.
        if (row.kind == ControlKind::TemplateBox) {
            continue;
        }
        // A control with a parent name is placed on that control's widget, found by name among
        // those already made, so the parent's row must come earlier in the table.
        QWidget* parent = row.parent.empty()
                              ? clientArea
                              : Child(*clientArea, *window::FindControl(window::Chars(row.parent)));
        QWidget* widget = CreateWidget(row, parent, press);
        // The object name is what Child looks widgets up by, for this loop's parents and for later
        // callers.
        widget->setObjectName(FromUtf8(window::NameOf(row)));
        widget->setGeometry(ToQRect(row.place));
        // The font is set only where it differs from the normal one, so all other controls keep
        // the font they inherit.
        if (row.pixels != window::kNormalPixels || row.bold) {
            widget->setFont(UiFont(row.pixels, row.bold));
        }
    }
}

}  // namespace tessivane::app
