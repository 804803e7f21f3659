// The program's own dialogs: message boxes in Chinese that keep each line whole, and Qt's dialogs
// in Chinese.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "WindowFixture.h"
#include "app/GbkQString.h"
#include "app/MessageDialog.h"
#include "app/QtDialogs.h"

namespace tessivane::app::testing {
namespace {

// Runs action on the modal dialog of the kind as soon as it shows, while its own loop runs; the
// watch ends with the returned timer.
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

QStringList ButtonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

QPushButton* ButtonWithText(QWidget* dialog, QStringView text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

const QString kReport =
    u"耗时 12 毫秒 处理完毕，已保存在这个目录：/home/用户/文章/二〇二四年/第三季度/"
    u"模板生成目录/\r\n\r\n点击【是】将打开这个目录，点击【否】将复制目录地址，"
    u"点击【取消】什么事也不发生"_s;

struct AnswerCase {
    QStringView button;  // empty: the box is closed with Escape
    engine::ReportAnswer answer;
};

const AnswerCase kAnswers[] = {
    {u"是", engine::ReportAnswer::Yes},
    {u"否", engine::ReportAnswer::No},
    {u"取消", engine::ReportAnswer::Cancel},
    {{}, engine::ReportAnswer::Cancel},
};

TEST(MessageBoxTest, TheReportAsksWithTheButtonsItsTextNames) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.button.toString().toStdString());
        QStringList texts;
        QString caption;
        bool yesIsDefault = false;
        const auto watch = WhenShown<MessageDialog>([&](MessageDialog* box) {
            texts = ButtonTexts(box);
            caption = box->windowTitle();
            QPushButton* yes = ButtonWithText(box, u"是");
            yesIsDefault = yes != nullptr && yes->isDefault();
            QPushButton* button = c.button.isEmpty() ? nullptr : ButtonWithText(box, c.button);
            if (button != nullptr) {
                button->click();
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        QtDialogs dialogs;
        EXPECT_EQ(dialogs.AskYesNoCancel(kReport), c.answer);
        EXPECT_EQ(texts, (QStringList{u"取消"_s, u"否"_s, u"是"_s}));
        EXPECT_EQ(caption, u"信息：");
        EXPECT_TRUE(yesIsDefault);
    }
}

TEST(MessageBoxTest, AMessageHasOneOkButtonAndRoomForItsCaption) {
    QStringList texts;
    int width = 0;
    const auto watch = WhenShown<MessageDialog>([&](MessageDialog* box) {
        texts = ButtonTexts(box);
        width = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtDialogs dialogs;
    dialogs.ShowMessage(u"保存完毕！"_s);
    EXPECT_EQ(texts, QStringList{u"确定"_s});
    // The caption and the frame's buttons beside it take more than the text and its button.
    EXPECT_GE(width, 200);
}

TEST(MessageBoxTest, EveryLineOfTheReportStaysWhole) {
    MessageDialog box(kReport, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    box.show();
    const QLabel& label = box.label();
    EXPECT_FALSE(label.wordWrap());
    const QFontMetrics metrics(label.font());
    for (const QString& line : label.text().split(u'\n')) {
        EXPECT_LE(metrics.horizontalAdvance(line), label.contentsRect().width()) << line.toStdString();
    }
    EXPECT_EQ(label.text().count(u'\n'), 2);
    EXPECT_FALSE(label.text().contains(u'\r'));
}

TEST(QtTranslationsTest, QtsOwnDialogsSpeakChinese) {
    ASSERT_TRUE(InstallChineseQtTexts());
    QFileDialog dialog(nullptr, u"请选择文件："_s, QString(), u"txt文件 (*.txt)"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const auto* lookIn = dialog.findChild<QLabel*>(u"lookInLabel"_s);
    const auto* fileName = dialog.findChild<QLabel*>(u"fileNameLabel"_s);
    ASSERT_NE(lookIn, nullptr);
    ASSERT_NE(fileName, nullptr);
    EXPECT_NE(lookIn->text(), u"Look in:");
    EXPECT_TRUE(fileName->text().contains(u"文件名"_s)) << fileName->text().toStdString();
    EXPECT_EQ(ButtonWithText(&dialog, u"&Open"), nullptr);
    EXPECT_EQ(ButtonWithText(&dialog, u"Cancel"), nullptr);
    EXPECT_NE(ButtonWithText(&dialog, u"取消"), nullptr);
}

}  // namespace
}  // namespace tessivane::app::testing
