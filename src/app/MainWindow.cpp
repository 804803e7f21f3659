// The program's only window: template editor, placeholder buttons, options and import commands.
#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/AccessibleNames.h"
#include "app/CheckBoxAccessibility.h"
#include "app/ControlNames.h"
#include "app/ControlTable.h"
#include "app/EnablingRules.h"
#include "app/GbkQString.h"
#include "app/HeaderStrip.h"
#include "app/HelpText.h"
#include "app/LinkAccessibility.h"
#include "app/OptionValues.h"
#include "app/PlaceholderButtons.h"
#include "app/ProductTitle.h"
#include "app/ScreenFit.h"
#include "app/TemplateTabs.h"
#include "app/TitlePatternCheck.h"
#include "app/UiFont.h"
#include "app/WindowHost.h"
#include "app/WindowOptions.h"
#include "settings/SavedSettings.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

// Outer size 629 x 675; the client area is what a fixed 3-pixel frame and a 26-pixel title
// bar leave of it.
constexpr QSize kClientSize{623, 646};
// Wider than the window: the line runs out at its right edge.
constexpr QRect kSeparatorPlace{8, 88, 968, 2};

}  // namespace

MainWindow::MainWindow(AppObjects& objects, Dialogs& dialogs) : objects_(objects), dialogs_(dialogs) {
    InstallCheckBoxAccessibility();
    InstallLinkAccessibility();
    SetUpWindow();
    CreateControls();
    ConnectCommands();
    setWindowTitle(kProductTitle.toString());
    LoadSettings();
}

MainWindow::~MainWindow() = default;

void MainWindow::SetUpWindow() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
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
    auto* header = new HeaderStrip(client_);
    connect(header, &HeaderStrip::addressRequested, this,
            [this](const QUrl& url) { dialogs_.OpenAddress(url); });
    connect(header, &HeaderStrip::helpRequested, this, &MainWindow::ShowHelp);
    connect(header, &HeaderStrip::saveRequested, this, &MainWindow::SaveAndConfirm);
    CreateControl({WidgetKind::Separator, names::kSeparator, kSeparatorPlace, {}}, client_);
    CreatePlaceholderButtons(client_, [this](const QString& name) { InsertPlaceholder(name); });
    templates_ = new TemplateTabs(client_);
    controls_ = CreateOptionControls(client_);
    NameForScreenReaders(*client_);
}

void MainWindow::ConnectCommands() {
    ConnectEnablingRules(controls_, this);
    imports_ = std::make_unique<ImportCommands>(
        controls_, dialogs_, *objects_.files, objects_.stopRequested,
        [this](const engine::ArticleList& list) { RunGeneration(list); },
        [this] { return TitlePatternRefusal(controls_, *objects_.regex); });
    connect(controls_.importFiles, &QPushButton::clicked, this, [this] {
        imports_->ImportFiles();
        CloseIfPending();
    });
    connect(controls_.importFolder, &QPushButton::clicked, this, [this] {
        imports_->ImportFolder();
        CloseIfPending();
    });
    // Anywhere in the window, as the header's help and save links.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &MainWindow::ShowHelp);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &MainWindow::SaveAndConfirm);
}

void MainWindow::LoadSettings() {
    settings::GenerationOptions options = settings::DesignedOptions();
    loaded_ = settings::LoadSettings(*objects_.store, objects_.settingsFolder, options);
    ShowOptions(options, controls_);
    SyncAll(controls_);
}

// A template file the window could not take whole (a pipe, one over the size cap, a UTF-16 file
// cut at its first zero byte) is replaced only when its box was edited: the user never lost it.
void MainWindow::SaveSettings() {
    settings::TemplateWrites writes;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        writes[i] = loaded_.templates[i].whole || templates_->Edited(static_cast<int>(i));
    }
    settings::SaveSettings(*objects_.store, objects_.settingsFolder, ReadOptions(controls_), writes);
}

void MainWindow::InsertPlaceholder(const QString& name) {
    app::InsertPlaceholder(templates_->currentBox(), name);
}

void MainWindow::ShowHelp() {
    dialogs_.ShowMessage(HelpText());
}

void MainWindow::SaveAndConfirm() {
    SaveSettings();
    dialogs_.ShowMessage(u"保存完毕！"_s);
}

void MainWindow::RunGeneration(const engine::ArticleList& list) {
    WindowOptions options(controls_);
    WindowHost host(*this, dialogs_, objects_.stopRequested, closePending_);
    engine::RunContext context{
        .options = options, .host = host, .regex = *objects_.regex, .files = *objects_.files};
    context.writePagesInBackground = true;
    engine::RunGeneration(list, context);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (imports_->RunActive()) {
        closePending_ = true;
        imports_->RequestStop();
        event->ignore();
        return;
    }
    SaveSettings();
    event->accept();
}

// The import command that was running has returned: the close asked for meanwhile goes ahead.
void MainWindow::CloseIfPending() {
    if (closePending_ && !imports_->RunActive()) {
        closePending_ = false;
        close();
    }
}

}  // namespace tessivane::app
