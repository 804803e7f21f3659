// Acting on a modal dialog while its own loop runs, as a user or a screen reader would.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace tessivane::app::testing {

/// Runs action on the modal dialog of the kind as soon as it shows, while its own loop runs; the
/// watch ends with the returned timer.
template <typename Dialog>
std::unique_ptr<QTimer> WhenShown(std::function<void(Dialog*)> action) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QObject::connect(timer.get(), &QTimer::timeout, [timer = timer.get(), action] {
        if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            action(dialog);
        }
    });
    timer->start();
    return timer;
}

}  // namespace tessivane::app::testing
