// The program's only window, as Qt shows it: the window model's controls made widgets, the
// user's clicks and changes handed to the model, and what Qt alone does (keys, scrolling, drops,
// accessibility).
#pragma once

#include <QWidget>
#include <memory>

#include "app/OptionControls.h"
#include "window/AppObjects.h"
#include "window/Clock.h"
#include "window/Dialogs.h"

namespace tessivane::window {
class WindowModel;
}

namespace tessivane::app {

class QtView;
class TemplateTabs;

class MainWindow final : public QWidget {
    Q_OBJECT
public:
    /// The objects must have been created and the store bound. Loads the saved settings.
    MainWindow(window::AppObjects& objects, window::Dialogs& dialogs, window::Clock& clock);
    ~MainWindow() override;

    TemplateTabs& templates() const { return *controls_.Templates(); }
    const OptionControls& controls() const { return controls_; }
    /// The area the controls are placed on, of the designed size whatever the screen leaves.
    QWidget& clientArea() const { return *client_; }

protected:
    /// Saves and closes; while a run is under way, asks it to stop and closes once it returns.
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpWindow();
    void CreateControls();
    void ConnectChanges();
    void ConnectKeys();

    QWidget* client_ = nullptr;
    OptionControls controls_{};
    std::unique_ptr<QtView> view_;
    std::unique_ptr<window::WindowModel> model_;
};

}  // namespace tessivane::app
