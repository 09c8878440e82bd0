#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

// The modal dialogs of the main window: message boxes and file dialogs.
// The window asks for them through this interface, so that tests can answer
// them without opening anything modal.
namespace q7m::gui {

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message box showing the text as plain text, with one OK button.
  virtual void Message(QWidget* parent, const QString& text) = 0;
  // Modal file dialogs of file type "text/plain" that offer all files too;
  // each returns the chosen native path, or nothing when cancelled.
  virtual std::optional<QString> SaveFile(QWidget* parent, const QString& suggestedName) = 0;
  virtual std::optional<QString> OpenFile(QWidget* parent) = 0;
  virtual std::optional<QString> Folder(QWidget* parent) = 0;
};

// The real dialogs.
class QtDialogs : public Dialogs {
 public:
  void Message(QWidget* parent, const QString& text) override;
  std::optional<QString> SaveFile(QWidget* parent, const QString& suggestedName) override;
  std::optional<QString> OpenFile(QWidget* parent) override;
  std::optional<QString> Folder(QWidget* parent) override;
};

// Sets up a file dialog as the real dialogs show it: the text and all-files
// filters first, then the suggested name (empty for none), so that choosing
// the text filter never renames a suggested "main.bas" to "main.txt".
void SetUpFileDialog(QFileDialog& dialog, bool save, const QString& suggestedName);

}  // namespace q7m::gui
