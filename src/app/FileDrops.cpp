// Edit boxes refuse a drop of files: articles dropped on the window never edit a template or an
// option, since only the two import buttons start a run.
#include "app/FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>

namespace tessivane::app {
namespace {

class FileDropRefusal final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
            IsFileList(*static_cast<QDropEvent*>(event)->mimeData())) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

bool IsFileList(const QMimeData& data) {
    if (!data.hasUrls()) {
        return false;
    }
    const QList<QUrl> urls = data.urls();
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); });
}

void RefuseFileDrops(QWidget* dropTarget) {
    dropTarget->installEventFilter(new FileDropRefusal(dropTarget));
}

}  // namespace tessivane::app
