/*
 * Builds the fixed-size main window from the control table and carries out the core's window
 * services through those widgets. The constructor lays out the window and then creates one widget
 * per control definition, keeping the canvas, the rung list and the editor fields for later calls.
 * Button clicks run the command of that name on the document, and a change of selection in the
 * rung list goes to the core's handler. Showing the window runs the opening once, and closing it
 * closes the preview window. Messages and file requests go through the injected dialogs, whose
 * answers are turned into std::string paths.
 */
#include "app/qt/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <limits>

#include "app/AppLifecycle.h"
#include "app/Commands.h"
#include "app/RungCommands.h"
#include "app/RungList.h"
#include "app/qt/ControlFont.h"
#include "app/qt/ControlTable.h"
#include "app/qt/Dialogs.h"
#include "app/qt/ListRows.h"
#include "app/qt/WindowPlacement.h"
#include "canvas/qt/LadderCanvasWidget.h"
#include "preview/AllRungsPreview.h"
#include "preview/qt/RungsPreviewWindow.h"
#include "preview/qt/VariablesWindow.h"

namespace q7m::gui {

namespace {

// The view's size is passed explicitly, so the text need not be null-terminated.
QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The 0xRRGGBB value becomes an opaque colour.
QColor Colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

void SetBold(QWidget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
}

// Text fields and the text area: black text on white.
void SetFieldColours(QWidget* widget, std::uint32_t textColour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, Colour(0xFFFFFF));
  palette.setColor(QPalette::Text, Colour(textColour));
  widget->setPalette(palette);
}

// A cancelled dialog stays nullopt; a chosen path is converted to UTF-8 by toStdString.
std::optional<std::string> ToPath(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return chosen->toStdString();
}

}  // namespace

// Null dialogs select the real modal ones, so tests can pass their own. document_ is given this
// window, and Layout runs before CreateControls.
MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs)
    : QWidget(nullptr), document_(*this), dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()) {
  Layout();
  CreateControls();
}

MainWindow::~MainWindow() = default;

void MainWindow::Layout() {
  setObjectName(QStringLiteral("MainWindow"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Colour(0x64788C));
  setPalette(palette);
  setAutoFillBackground(true);
  setWindowTitle(QStringLiteral("Q7M Ladder Editor"));
  // Only the title, minimize and close buttons are shown, so there is no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The client area is fixed; the window is neither resizable nor ever
  // larger than it.
  setFixedSize(1468, 658);
  // Without a primary screen the window keeps its default place. The frame size counts in the
  // centring.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(MainWindowPosition(screen->availableGeometry(), frameGeometry().size()));
  }
}

void MainWindow::CreateControls() {
  // Each table entry becomes one direct child widget named after its control. The switch sets the
  // parts that depend on the kind, and the shared settings follow it.
  for (const ControlDef& control : MainWindowControls()) {
    QWidget* widget = nullptr;
    const QString text = ToQt(control.text);
    switch (control.kind) {
      case ControlKind::Canvas:
        canvas_ = new LadderCanvasWidget(document_, this);
        widget = canvas_;
        break;
      case ControlKind::Label: {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Colour(control.textColour));
        label->setPalette(palette);
        widget = label;
        break;
      }
      case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        button->setDefault(false);
        const std::string_view name = control.name;
        // The name is captured as a string_view into the control table, so that table must outlive
        // the button.
        connect(button, &QPushButton::clicked, this, [this, name] { Press(name); });
        widget = button;
        break;
      }
      case ControlKind::TextField: {
        auto* field = new QLineEdit(this);
        // No limit on the length of a text.
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setText(text);
        field->setPlaceholderText(ToQt(control.hint));
        SetFieldColours(field, control.textColour);
        widget = field;
        break;
      }
      case ControlKind::TextArea: {
        auto* area = new QPlainTextEdit(this);
        area->setReadOnly(true);
        area->setPlainText(text);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        SetFieldColours(area, control.textColour);
        widget = area;
        break;
      }
      case ControlKind::ListBox:
        rungList_ = new QListWidget(this);
        rungList_->setSelectionMode(QAbstractItemView::SingleSelection);
        rungList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Every row is one line of the same font.
        rungList_->setUniformItemSizes(true);
        connect(rungList_, &QListWidget::itemSelectionChanged, this, &MainWindow::RungList_SelectionChanged);
        widget = rungList_;
        break;
    }
    // The canvas draws with the application's font, the controls with theirs.
    if (control.kind != ControlKind::Canvas) widget->setFont(ControlFont());
    widget->setObjectName(ToQt(control.name));
    widget->setGeometry(control.left, control.top, control.width, control.height);
    if (!control.tooltip.empty()) widget->setToolTip(ToQt(control.tooltip));
    if (control.Bold()) SetBold(widget);
    if (control.Disabled()) widget->setEnabled(false);
    if (control.Hidden()) widget->setHidden(true);
  }
  // The editor fields are looked up by name after every control exists. Each Field must name a
  // text field in the table, which the assertion checks only in debug builds.
  for (int i = 0; i < kFieldCount; ++i) {
    fields_[static_cast<std::size_t>(i)] = ControlAs<QLineEdit>(FieldName(static_cast<Field>(i)));
    Q_ASSERT(fields_[static_cast<std::size_t>(i)] != nullptr);
  }
}

QWidget* MainWindow::Control(std::string_view name) const {
  return findChild<QWidget*>(ToQt(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::Press(std::string_view button) {
  if (const NamedCommand* command = FindCommand(button)) command->run(document_);
}

void MainWindow::Event_Opening() {
  // Guards against a later hide-and-show running the opening again.
  if (opened_) return;
  opened_ = true;
  setWindowTitle(ToQt(VersionTitle(kMajorVersion, kMinorVersion)));
  q7m::Event_Opening(document_);
}

void MainWindow::Event_Closing() {
  // Only a preview window that already exists is closed; none is created here.
  if (rungsWindow_) rungsWindow_->CloseWithOwner();
}

void MainWindow::setVisible(bool visible) {
  QWidget::setVisible(visible);
  // Opens once this window is on the screen: the preview window it shows is
  // then known to the window manager as this window's own, kept above it and
  // minimized with it.
  if (visible) Event_Opening();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  Event_Closing();
  event->accept();
}

RungsPreviewWindow* MainWindow::rungsWindow() {
  if (!rungsWindow_) {
    rungsWindow_ = new RungsPreviewWindow(this);
    // Until it is shown, its frame is taken to be as thick as this window's.
    const QSize frame = rungsWindow_->size() + frameGeometry().size() - size();
    // The canvas is given in global coordinates, because the placement works in screen
    // coordinates.
    const QRect canvas(canvas_->mapToGlobal(QPoint(0, 0)), canvas_->size());
    rungsWindow_->move(PreviewWindowPosition(screen()->availableGeometry(), frameGeometry(), canvas, frame));
  }
  return rungsWindow_;
}

void MainWindow::RungList_SelectionChanged() {
  const QList<QListWidgetItem*> selected = rungList_->selectedItems();
  // With single selection there is at most one selected item; when none is selected, the row is
  // passed on as -1.
  const std::int64_t row = selected.isEmpty() ? -1 : rungList_->row(selected.first());
  q7m::RungList_SelectionChanged(document_, row);
}

std::string MainWindow::FieldText(Field field) const {
  // Indexes fields_ as filled by CreateControls, so the field must be below kFieldCount.
  return fields_[static_cast<std::size_t>(field)]->text().toStdString();
}

void MainWindow::SetFieldText(Field field, const std::string& text) {
  fields_[static_cast<std::size_t>(field)]->setText(ToQt(text));
}

void MainWindow::RequestCanvasRedraw() { canvas_->update(); }

void MainWindow::RefreshRungList() {
  // The list changes only where its rows differ, and reports no selection
  // change: only the user's own choice of a row switches rungs.
  const RungListRows view = RungListView(document_);
  ShowListRows(rungList_, view.rows, view.selectedRow);
  // The all-rungs preview is updated after the list, from the same document.
  UpdateAllRungsPreview(document_);
}

// Setting the text creates the preview window when it does not exist yet. Reading it, by contrast,
// returns an empty string while the window is uncreated.
void MainWindow::SetPreviewText(const std::string& text) { rungsWindow()->SetText(text); }

std::string MainWindow::PreviewText() const { return rungsWindow_ ? rungsWindow_->Text() : std::string(); }

void MainWindow::ShowPreviewWindow() { rungsWindow()->show(); }

void MainWindow::ShowVariablesWindow(const std::string& report) {
  // The variables window comes from its own static accessor, not from this window.
  VariablesWindow::variablesWindow()->ShowReport(report);
}

int MainWindow::CanvasWidth() const { return canvas_->width(); }

void MainWindow::ShowMessage(const std::string& text) { dialogs_->Message(this, ToQt(text)); }

std::optional<std::string> MainWindow::AskSaveFile(const std::string& suggestedName) {
  return ToPath(dialogs_->SaveFile(this, ToQt(suggestedName)));
}

std::optional<std::string> MainWindow::AskOpenFile() { return ToPath(dialogs_->OpenFile(this)); }

std::optional<std::string> MainWindow::AskFolder() { return ToPath(dialogs_->Folder(this)); }

}  // namespace q7m::gui
