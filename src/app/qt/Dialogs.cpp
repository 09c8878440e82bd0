/*
 * Implements the window's dialogs with Qt: a plain-text message box, save and open file dialogs
 * set up the same way, and a folder picker. Each chooser returns the path with native separators,
 * or nothing when the user cancels or the chosen name is empty.
 */
#include "app/qt/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace q7m::gui {

namespace {

std::optional<QString> Chosen(QFileDialog& dialog) {
  // exec blocks until the dialog closes, and any result other than Accepted counts as a cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  // Only the first selected file is used, since both file modes pick a single file.
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(files.first());
}

}  // namespace

void SetUpFileDialog(QFileDialog& dialog, bool save, const QString& suggestedName) {
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Offers plain text files and, through the generic octet-stream type, all files.
  dialog.setMimeTypeFilters({QStringLiteral("text/plain"), QStringLiteral("application/octet-stream")});
  // An empty suggested name, which the open dialog passes, leaves the dialog's default selection.
  if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
}

void QtDialogs::Message(QWidget* parent, const QString& text) {
  QMessageBox box(parent);
  // Plain text format stops the message's characters from being read as rich-text markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

std::optional<QString> QtDialogs::SaveFile(QWidget* parent, const QString& suggestedName) {
  QFileDialog dialog(parent);
  SetUpFileDialog(dialog, true, suggestedName);
  return Chosen(dialog);
}

std::optional<QString> QtDialogs::OpenFile(QWidget* parent) {
  QFileDialog dialog(parent);
  SetUpFileDialog(dialog, false, QString());
  return Chosen(dialog);
}

std::optional<QString> QtDialogs::Folder(QWidget* parent) {
  // getExistingDirectory returns an empty string on cancel, which becomes no path.
  const QString folder = QFileDialog::getExistingDirectory(parent);
  if (folder.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(folder);
}

}  // namespace q7m::gui
