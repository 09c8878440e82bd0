/*
 * Tests the Qt dialog helpers: SetUpFileDialog on a non-native save dialog, checked for its
 * filters, accept mode and suggested name for each of five names, and the save, open and message
 * calls of QtDialogs. Those calls block in a modal dialog, so each test first starts WhenModal.
 * Its timer finds the dialog once shown, runs the checks and accepts or rejects the dialog, which
 * lets the call return its answer.
 */
#include "app/qt/Dialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "support/TempFolder.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

// Runs the check on the modal dialog once it is up, then lets the check
// close it.
void WhenModal(const std::function<void(QWidget*)>& check) {
  // Parented to the application so it outlives this call, and ticking every 10 ms because the
  // dialog appears only once the blocking call under test runs.
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, check] {
    QWidget* modal = QApplication::activeModalWidget();
    // Early ticks find no dialog yet, or one not yet shown, and wait for the next tick.
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    // Stopped before the check so the check runs once, and deleted later because this runs inside
    // the timer's own signal.
    timer->deleteLater();
    check(modal);
  });
  timer->start();
}

class SuggestedNames : public testing::TempFolderTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::EnsureQtApp();
  }
};

TEST_P(SuggestedNames, TheSaveDialogKeepsTheSuggestedNameAndOffersAllFiles) {
  QFileDialog dialog;
  // A non-native dialog is a widget the test can inspect and accept without a desktop file picker.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(QString::fromStdString(dir.string()));
  gui::SetUpFileDialog(dialog, true, GetParam());
  dialog.open();

  const QStringList filters = dialog.nameFilters();
  EXPECT_TRUE(filters.filter("*.txt").size() == 1) << filters.join(";").toStdString();
  EXPECT_TRUE(filters.filter("(*)").size() == 1) << filters.join(";").toStdString();
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  static_cast<QDialog&>(dialog).accept();
  ASSERT_EQ(dialog.selectedFiles().size(), 1);
  // Accepting without typing selects the suggested name in the folder set above.
  EXPECT_EQ(dialog.selectedFiles().first().toStdString(), Path(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Names, SuggestedNames,
                         ::testing::Values("main.bas", "ladder_app.txt", "Q7M_Ladder_Arduino.ino", "main.c",
                                           "no extension"));

using Dialogs = testing::TempFolderTest;

TEST_F(Dialogs, TheSaveDialogAnswersTheChosenNativePath) {
  testing::EnsureQtApp();
  const QString expected = QString::fromStdString(Path("main.bas"));
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(QString::fromStdString(dir.string()));
    dialog->selectFile("main.bas");
    static_cast<QDialog*>(dialog)->accept();
  });
  gui::QtDialogs dialogs;
  EXPECT_EQ(dialogs.SaveFile(nullptr, "main.bas"), std::optional<QString>(expected));
}

TEST_F(Dialogs, CancellingTheOpenDialogAnswersNothing) {
  testing::EnsureQtApp();
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->nameFilters().filter("(*)").size(), 1) << "include files of any type can be chosen";
    dialog->reject();
  });
  gui::QtDialogs dialogs;
  EXPECT_EQ(dialogs.OpenFile(nullptr), std::nullopt);
}

TEST_F(Dialogs, MessagesShowTheirTextAsPlainText) {
  testing::EnsureQtApp();
  // The markup and the ampersand would be changed or hidden if the box showed rich text.
  const QString text = "Export self-check failed.\n\n<b>not bold</b> & <i>x</i>";
  bool seen = false;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->accept();
  });
  gui::QtDialogs dialogs;
  dialogs.Message(nullptr, text);
  // Shows the box appeared and was checked, rather than the call returning without one.
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace q7m
