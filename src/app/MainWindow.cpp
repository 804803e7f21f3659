// The program's only window, as Qt shows it: the window model's controls made widgets, the
// user's clicks and changes handed to the model, and what Qt alone does (keys, scrolling, drops,
// accessibility).
#include "app/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/AccessibleNames.h"
#include "app/CheckBoxAccessibility.h"
#include "app/ControlWidgets.h"
#include "app/KeyBindings.h"
#include "app/LinkAccessibility.h"
#include "app/QtView.h"
#include "app/ScreenFit.h"
#include "app/TemplateTabs.h"
#include "app/UiFont.h"
#include "window/WindowFrame.h"
#include "window/WindowModel.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

constexpr QSize kClientSize{window::kWindowFrame.client.width, window::kWindowFrame.client.height};

Qt::WindowFlags FrameFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, window::kWindowFrame.minimizeBox);
    flags.setFlag(Qt::WindowMaximizeButtonHint, window::kWindowFrame.maximizeBox);
    return flags;
}

}  // namespace

MainWindow::MainWindow(window::AppObjects& objects, window::Dialogs& dialogs, window::Clock& clock) {
    InstallCheckBoxAccessibility();
    InstallLinkAccessibility();
    SetUpWindow();
    CreateControls();
    view_ = std::make_unique<QtView>(*this, controls_);
    model_ = std::make_unique<window::WindowModel>(objects, *view_, dialogs, clock);
    ConnectChanges();
    ConnectKeys();
    model_->Open();
}

MainWindow::~MainWindow() = default;

// The window's inside is fixed; where the window manager's frame is, the system decides.
void MainWindow::SetUpWindow() {
    setWindowFlags(FrameFlags());
    setFixedSize(kClientSize);
    setFont(UiFont());
    setWindowIcon(QIcon(u":/images/tessivane.svg"_s));
    // The controls sit on a client area of the designed size, which scrolls where a small screen
    // leaves the window less room.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    client_ = new QWidget;
    client_->setFixedSize(kClientSize);
    scroll->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroll);
    new ScreenFit(*this, *scroll, kClientSize);
    // Whatever takes the keyboard focus is scrolled into view, as a tab through the controls does.
    connect(qApp, &QApplication::focusChanged, scroll, [this, scroll](QWidget*, QWidget* now) {
        if (now != nullptr && client_->isAncestorOf(now)) {
            scroll->ensureWidgetVisible(now, 0, 0);
        }
    });
}

void MainWindow::CreateControls() {
    app::CreateControls(client_, [this](const window::ControlRow& control) { model_->Press(control); });
    controls_ = OptionControls(*client_);
    PrepareOptionControls(controls_);
    NameForScreenReaders(*client_);
}

// The user's changes, never values set from code: a list's item chosen, a check box clicked; and
// any change of the template tab, which the model answers by showing its box.
void MainWindow::ConnectChanges() {
    connect(controls_.Templates()->bar(), &QTabBar::currentChanged, this, [this] { model_->TabChanged(); });
    for (const settings::OptionRow& row : settings::kOptionRows) {
        const settings::OptionId id = row.id;
        if (row.kind == settings::ControlKind::CheckBox) {
            connect(controls_.CheckBox(id), &QCheckBox::clicked, this,
                    [this, id] { model_->OptionChanged(id); });
        } else if (row.kind == settings::ControlKind::List) {
            connect(controls_.List(id), &QComboBox::activated, this,
                    [this, id] { model_->OptionChanged(id); });
        }
    }
}

// The keys that work anywhere in the window; those of the template boxes are the boxes' own.
void MainWindow::ConnectKeys() {
    for (const window::KeyRow& row : window::Keys()) {
        if (row.scope == window::KeyScope::Window) {
            const window::KeyCommand command = row.command;
            connect(new QShortcut(QKeySequence(QtKey(row)), this), &QShortcut::activated, this,
                    [this, command] { model_->PressKey(command); });
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (model_->CloseRequested()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace tessivane::app
