// The window's speed offscreen: a run over a 10,000-article folder, and the open-file dialog's
// selection of thousands of articles. The run is timed with scripted dialogs, beside the longest
// stretch it goes without dispatching the window's events.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QCheckBox>
#include <QLineEdit>

#include "app/GbkQString.h"
#include "app/MainWindow.h"
#include "app/OpenFilesDialog.h"
#include "app/TemplateTabs.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/TempFolder.h"
#include "window/StartUp.h"

namespace {

namespace fs = std::filesystem;
using tessivane::settings::OptionId;

// The corpus of bench/e2e.sh (TESSIVANE_BENCH_DIR, default /tmp/tessivane-bench), made by
// make_corpus beforehand.
fs::path Corpus(int articles) {
    const char* folder = std::getenv("TESSIVANE_BENCH_DIR");
    return fs::path(folder != nullptr ? folder : "/tmp/tessivane-bench") /
           ("corpus-" + std::to_string(articles));
}

// Arg: the template, 1 (five random link pairs) or 2.
void BM_WindowRunOverAFolder(benchmark::State& state) {
    const fs::path corpus = Corpus(10000);
    if (!fs::is_directory(corpus)) {
        state.SkipWithError("no corpus: run bench/e2e.sh BUILD_DIR 10000 first");
        return;
    }
    tessivane::testing::TempFolder settings;
    tessivane::window::StartUp program(settings.path());
    tessivane::fakes::ScriptedDialogs dialogs;
    tessivane::app::MainWindow window(program.objects(), dialogs, program.clock());
    window.show();
    const tessivane::app::OptionControls& controls = window.controls();
    controls.Templates()->setCurrentIndex(static_cast<int>(state.range(0)) - 1);
    controls.EditBox(OptionId::folderFilter)->setText(QStringLiteral("*.htm"));
    controls.CheckBox(OptionId::writeIndex)->setChecked(true);
    controls.EditBox(OptionId::pageSize)->setText(QStringLiteral("50"));
    dialogs.folder = corpus;
    const fs::path site = corpus / tessivane::app::ToPath(QStringLiteral(u"模板生成目录"));

    // A timer due at once fires at every dispatch of the window's events.
    QElapsedTimer sinceDispatch;
    qint64 longestGapMs = 0;
    QTimer dispatches;
    QObject::connect(&dispatches, &QTimer::timeout,
                     [&] { longestGapMs = std::max(longestGapMs, sinceDispatch.restart()); });
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(site);
        ::sync();  // the removal's writes must not fall into the run
        state.ResumeTiming();
        dispatches.start(0);
        sinceDispatch.start();
        controls.importFolder->click();
        dispatches.stop();
    }
    fs::remove_all(site);
    state.counters["longest_gap_ms"] = static_cast<double>(longestGapMs);
    window.close();
}
BENCHMARK(BM_WindowRunOverAFolder)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arg: how many articles a folder holds; all of them are selected in the open-file dialog and
// taken, from the press of Ctrl+A to the list of paths.
void BM_OpenFilesDialogTakesTheWholeSelection(benchmark::State& state) {
    const auto articles = static_cast<int>(state.range(0));
    const tessivane::testing::TempFolder folder;
    for (int i = 1; i <= articles; ++i) {
        const QString name = QStringLiteral(u"第%1篇_某某站点的文章标题.txt").arg(i, 5, 10, QChar(u'0'));
        tessivane::testing::WriteBytes(folder.path() / tessivane::app::ToPath(name), "text");
    }
    std::size_t chosen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tessivane::app::OpenFilesDialog dialog(QStringLiteral(u"请选择文件："),
                                               QStringLiteral(u"txt文件 (*.txt)"));
        dialog.setDirectory(tessivane::app::FromPath(folder.path()));
        dialog.show();
        const auto* model = dialog.findChild<QFileSystemModel*>();
        QElapsedTimer listing;
        listing.start();
        while (model->rowCount(model->index(dialog.directory().path())) < articles &&
               listing.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // Ctrl+A in the list the user sees, which then holds the focus.
        auto* details = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        details->setFocus();
        state.ResumeTiming();
        details->selectAll();
        dialog.accept();
        chosen = static_cast<std::size_t>(dialog.chosenFiles().size());
    }
    if (chosen != static_cast<std::size_t>(articles)) {
        state.SkipWithError("not every selected file was chosen");
    }
}
BENCHMARK(BM_OpenFilesDialogTakesTheWholeSelection)
    ->Arg(3000)
    ->Arg(20000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
