#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/qt/Dialogs.h"
#include "model/Document.h"
#include "model/WindowServices.h"

class QLineEdit;
class QListWidget;

namespace q7m::gui {

class LadderCanvasWidget;
class RungsPreviewWindow;

// The editor's main window. It owns the document for the whole run and gives
// the core its window services through its real widgets: the editor fields,
// the canvas, the rung list, the "All Rungs Preview" window, message boxes
// and file dialogs.
class MainWindow : public QWidget, public WindowServices {
  Q_OBJECT

 public:
  // The dialogs default to the real, modal ones.
  explicit MainWindow(std::unique_ptr<Dialogs> dialogs = nullptr);
  ~MainWindow() override;

  Document& document() { return document_; }
  const Document& document() const { return document_; }

  // The window's opening: the version title, the default first rung and the
  // "All Rungs Preview" window shown. Runs once; showing the window runs it.
  void Event_Opening();
  // The window's closing: closes the "All Rungs Preview" window.
  void Event_Closing();
  // Showing the window opens it, once the window is on the screen.
  void setVisible(bool visible) override;

  // Runs the command of the push button of that name, as a click on it does;
  // the commands of hidden and disabled buttons run too. A button whose
  // command does not exist does nothing.
  void Press(std::string_view button);

  // The control of that name, nullptr when there is none.
  QWidget* Control(std::string_view name) const;
  template <class T>
  T* ControlAs(std::string_view name) const {
    return qobject_cast<T*>(Control(name));
  }

  QListWidget* RungList() const { return rungList_; }
  LadderCanvasWidget* LadderCanvas() const { return canvas_; }
  // The "All Rungs Preview" window, created the first time it is used, owned
  // by this window.
  RungsPreviewWindow* rungsWindow();
  // The same, without creating it: nullptr before its first use.
  RungsPreviewWindow* rungsWindowIfCreated() const { return rungsWindow_; }

  // WindowServices
  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, const std::string& text) override;
  void RequestCanvasRedraw() override;
  void RefreshRungList() override;
  void SetPreviewText(const std::string& text) override;
  std::string PreviewText() const override;
  void ShowPreviewWindow() override;
  void ShowVariablesWindow(const std::string& report) override;
  int CanvasWidth() const override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> AskSaveFile(const std::string& suggestedName) override;
  std::optional<std::string> AskOpenFile() override;
  std::optional<std::string> AskFolder() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void RungList_SelectionChanged();

  Document document_;
  std::unique_ptr<Dialogs> dialogs_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  QListWidget* rungList_ = nullptr;
  LadderCanvasWidget* canvas_ = nullptr;
  RungsPreviewWindow* rungsWindow_ = nullptr;  // a child, deleted with this window
  bool opened_ = false;
};

}  // namespace q7m::gui
