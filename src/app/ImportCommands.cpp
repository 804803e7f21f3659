// The two commands that start a run: files picked in the open-file dialog, or a folder's files.
#include "app/ImportCommands.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "app/GbkQString.h"
#include "app/ImportCaptions.h"
#include "app/WindowHost.h"
#include "engine/FolderListing.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

constexpr QStringView kFilesTitle = u"请选择文件：";
constexpr QStringView kFilesFilter = u"htm;html文件 (*.htm *.html);;txt文件 (*.txt);;全部文件 (*)";
constexpr QStringView kFolderTitle = u"请选择文件夹：";

// Each path from the dialog becomes a path in the file system's own encoding, in the order the
// dialog gave them.
engine::ArticleList ToArticleList(const QStringList& paths) {
    engine::ArticleList list;
    for (const QString& path : paths) {
        list.push_back(ToPath(path));
    }
    return list;
}

}  // namespace

void ImportCommands::ImportFiles() {
    // While a folder is being listed, presses of either button are ignored, because the listing
    // hands events over and a press would otherwise start a second command inside the first.
    if (listing_) {
        return;
    }
    QPushButton* button = c_.importFiles;
    // Any caption other than the idle one means this button's run is starting or under way, so the
    // press only asks it to stop.
    if (button->text() != kFilesIdle) {
        Stop(button);
        return;
    }
    if (Refused()) {
        return;
    }
    // The busy caption goes up before the dialog opens, so a second press finds the button busy,
    // and a stop left over from an earlier run is cleared.
    button->setText(kStarting.toString());
    stopRequested_ = false;
    c_.importFolder->setEnabled(false);
    const engine::ArticleList list =
        ToArticleList(dialogs_.OpenFiles(kFilesTitle.toString(), kFilesFilter.toString()));
    // The run is called even when the dialog gave no files; the other button and the idle caption
    // come back only once it returns.
    run_(list);
    c_.importFolder->setEnabled(true);
    button->setText(kFilesIdle.toString());
}

void ImportCommands::ImportFolder() {
    if (listing_) {
        return;
    }
    QPushButton* button = c_.importFolder;
    if (button->text() != kFolderIdle) {
        Stop(button);
        return;
    }
    if (Refused()) {
        return;
    }
    const QString folder = dialogs_.ChooseFolder(kFolderTitle.toString());
    if (folder.isEmpty()) {
        return;
    }
    // The listing hands events over; presses of either import button meanwhile are ignored.
    listing_ = true;
    EventHandOver handOver;
    const engine::ArticleList list = engine::ListFolderFiles(
        ToPath(folder), ToGbk(c_.EditBox(settings::OptionId::folderFilter)->text()),
        [&handOver] { handOver(); }, files_);
    listing_ = false;
    if (std::exchange(listingCancelled_, false)) {
        return;
    }
    button->setText(kStarting.toString());
    stopRequested_ = false;
    c_.importFiles->setEnabled(false);
    run_(list);
    button->setText(kFolderIdle.toString());
    c_.importFiles->setEnabled(true);
}

void ImportCommands::RequestStop() {
    // A stop outside a listing clears any cancel mark that is still set.
    listingCancelled_ = listing_;
    if (c_.importFiles->text() != kFilesIdle) {
        Stop(c_.importFiles);
    }
    if (c_.importFolder->text() != kFolderIdle) {
        Stop(c_.importFolder);
    }
}

bool ImportCommands::RunActive() const {
    return listing_ || c_.importFiles->text() != kFilesIdle || c_.importFolder->text() != kFolderIdle;
}

bool ImportCommands::Refused() {
    // With no refusal function set, a run is never refused.
    const std::optional<QString> why = refusal_ ? refusal_() : std::nullopt;
    if (why) {
        dialogs_.ShowMessage(*why);
    }
    return why.has_value();
}

void ImportCommands::Stop(QPushButton* busyButton) {
    stopRequested_ = true;
    busyButton->setText(kStopping.toString());
}

}  // namespace tessivane::app
