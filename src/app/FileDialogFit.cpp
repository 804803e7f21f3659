// Qt's file dialog with room for what it shows: a size that fits the screen, and list columns as
// wide as their contents.
#include "app/FileDialogFit.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

constexpr QSize kRoomy{820, 540};
// Where the dialog is too narrow for all four columns, the names keep this much and the list scrolls.
constexpr int kNarrowestNames = 160;

// A size, type or date column the user widened keeps its width.
void FitColumns(QTreeView& details) {
    // The list's own measure of what a column shows is public on the view's base.
    const QAbstractItemView& view = details;
    QHeaderView* header = details.header();
    int others = 0;
    for (int i = 1; i < header->count(); ++i) {
        if (!header->isSectionHidden(i)) {
            header->resizeSection(i, std::max(header->sectionSize(i), view.sizeHintForColumn(i)));
            others += header->sectionSize(i);
        }
    }
    // Room is kept for the vertical scroll bar a longer list brings.
    const QScrollBar* bar = details.verticalScrollBar();
    const int room = details.viewport()->width() - (bar->isVisible() ? 0 : bar->sizeHint().width());
    header->resizeSection(0, std::max(kNarrowestNames, room - others));
}

// Fits the columns once the list has laid out the rows it shows, once for however many changes.
class ColumnFit final : public QObject {
public:
    explicit ColumnFit(QTreeView& details) : QObject(&details), details_(details) {}

    void Soon() {
        if (!due_) {
            due_ = true;
            QTimer::singleShot(0, this, [this] {
                due_ = false;
                FitColumns(details_);
            });
        }
    }

private:
    QTreeView& details_;
    bool due_ = false;
};

}  // namespace

void FitFileDialog(QFileDialog& dialog) {
    QSize size = kRoomy;
    if (const QScreen* screen = dialog.screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    dialog.resize(size);
    auto* details = dialog.findChild<QTreeView*>(u"treeView"_s);
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (details == nullptr || model == nullptr) {
        return;
    }
    auto* fit = new ColumnFit(*details);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, fit, &ColumnFit::Soon);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, fit, &ColumnFit::Soon);
}

}  // namespace tessivane::app
