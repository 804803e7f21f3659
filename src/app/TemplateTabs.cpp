// The template editor: five tabs, each showing one multi-line template box and nothing else;
// which box shows and takes the keys is the window model's to say.
#include "app/TemplateTabs.h"

#include <QFrame>
#include <QTabBar>

#include "app/ControlWidgets.h"
#include "app/FileDrops.h"
#include "app/GbkQString.h"
#include "app/TemplateBox.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

constexpr int kBarHeight = 22;

const window::ControlRow& Editor() {
    return window::OptionControl(settings::OptionId::templateIndex);
}

// The selection stays in the box while it is unfocused, but is not shown.
void HideInactiveSelection(QPlainTextEdit* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Inactive, QPalette::Text));
    box->setPalette(palette);
}

QPlainTextEdit* CreateBox(QWidget* parent, int index) {
    const window::ControlRow& row = window::TemplateBoxControl(index);
    auto* box = new TemplateBox(parent);
    box->setObjectName(FromUtf8(window::NameOf(row)));
    box->setGeometry(ToQRect(row.place));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HideInactiveSelection(box);
    RefuseFileDrops(box->viewport());
    return box;
}

QFrame* CreatePanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    const window::Rect place = Editor().place;
    panel->setGeometry(0, kBarHeight - 1, place.width, place.height - kBarHeight + 1);
    return panel;
}

}  // namespace

TemplateTabs::TemplateTabs(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    setObjectName(FromUtf8(window::NameOf(Editor())));
    setGeometry(ToQRect(Editor().place));
    CreatePanel(this);
    const std::vector<std::string_view> captions = window::ItemsOf(Editor());
    for (int i = 0; i < kCount; ++i) {
        bar_->addTab(FromUtf8(captions.at(static_cast<std::size_t>(i))));
        boxes_[static_cast<std::size_t>(i)] = CreateBox(this, i);
    }
    bar_->setGeometry(0, 0, width(), kBarHeight);
    bar_->setExpanding(false);
    bar_->raise();
}

int TemplateTabs::currentIndex() const {
    return bar_->currentIndex();
}

void TemplateTabs::setCurrentIndex(int index) {
    bar_->setCurrentIndex(index);
}

QPlainTextEdit* TemplateTabs::box(int index) const {
    return boxes_.at(static_cast<std::size_t>(index));
}

// What the box took in is in its form already; a U+FFFD it was loaded with goes as the Win32 box,
// which converts its whole text at every change, has it.
std::string TemplateTabs::TemplateText(int index) const {
    return platform::Utf16ToGbk(Utf16(box(index)->toPlainText().replace(u'\n', u"\r\n"_s)), nonGbk_);
}

bool TemplateTabs::Edited(int index) const {
    return box(index)->toPlainText() != loadedShown_.at(static_cast<std::size_t>(index));
}

void TemplateTabs::SetInput(platform::NonGbk nonGbk) {
    nonGbk_ = nonGbk;
    for (QPlainTextEdit* box : boxes_) {
        static_cast<TemplateBox*>(box)->SetInput(nonGbk);
    }
}

void TemplateTabs::SetTemplateText(int index, std::string_view gbk) {
    const auto i = static_cast<std::size_t>(index);
    QString text = FromGbk(gbk);
    static_cast<TemplateBox*>(box(index))->SetLoadedText(text.replace(u"\r\n"_s, u"\n"_s));
    loadedShown_.at(i) = box(index)->toPlainText();
}

}  // namespace tessivane::app
