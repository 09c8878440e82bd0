/*
 * Checks the main window against gui::MainWindowControls, its control table.
 * ExpectBuiltAsSpecified compares one widget with its row: geometry, tooltip, visibility,
 * enablement and boldness, then text, colours and editing options by kind. It is applied to every
 * control of an opened window and of one made with false. Other tests restate sample rows by hand,
 * count kinds and the hidden, disabled, bold and black controls, pair each push button with
 * exactly one command, measure every shown text against the room its style leaves, and check the
 * window's fixed size, flags, colour and title.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <map>
#include <set>

#include "app/Commands.h"
#include "app/qt/ControlTable.h"
#include "app/qt/MainWindow.h"
#include "canvas/qt/LadderCanvasWidget.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

using gui::ControlDef;
using gui::ControlKind;

// QColor::fromRgb ignores the alpha byte, so table colours such as 0xFFFFFF compare as opaque.
QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }

// Checks one widget against its row of the control table.
void ExpectBuiltAsSpecified(QWidget* widget, const ControlDef& control) {
  // Built from the view's data and size, so it needs no terminator and keeps multibyte UTF-8
  // captions intact.
  const QString text = QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
  // Each control sits at the table's fixed pixel position and size.
  EXPECT_EQ(widget->geometry(), QRect(control.left, control.top, control.width, control.height));
  EXPECT_EQ(widget->toolTip().toStdString(), control.tooltip);
  EXPECT_EQ(widget->isHidden(), control.Hidden());
  EXPECT_EQ(widget->isEnabled(), !control.Disabled());
  EXPECT_EQ(widget->font().bold(), control.Bold());
  switch (control.kind) {
    case ControlKind::Canvas: EXPECT_NE(qobject_cast<gui::LadderCanvasWidget*>(widget), nullptr); break;
    case ControlKind::Label: {
      auto* label = qobject_cast<QLabel*>(widget);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), text);
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_FALSE(label->wordWrap());
      EXPECT_TRUE(label->autoFillBackground()) << "labels are opaque";
      EXPECT_EQ(label->palette().color(QPalette::WindowText), Rgb(control.textColour));
      break;
    }
    case ControlKind::PushButton: {
      auto* button = qobject_cast<QPushButton*>(widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), text);
      EXPECT_FALSE(button->autoDefault());
      EXPECT_FALSE(button->isDefault());
      break;
    }
    case ControlKind::TextField: {
      auto* field = qobject_cast<QLineEdit*>(widget);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->text(), text);
      EXPECT_EQ(field->placeholderText().toStdString(), control.hint);
      EXPECT_FALSE(field->isReadOnly());
      EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
      // Above QLineEdit's default limit of 32767, so long texts are not cut.
      EXPECT_GT(field->maxLength(), 1000000) << "texts of any length";
      EXPECT_EQ(field->palette().color(QPalette::Base), Rgb(0xFFFFFF));
      EXPECT_EQ(field->palette().color(QPalette::Text), Rgb(control.textColour));
      break;
    }
    case ControlKind::TextArea: {
      auto* area = qobject_cast<QPlainTextEdit*>(widget);
      ASSERT_NE(area, nullptr);
      EXPECT_EQ(area->toPlainText(), text);
      EXPECT_TRUE(area->isReadOnly());
      EXPECT_EQ(area->palette().color(QPalette::Base), Rgb(0xFFFFFF));
      EXPECT_EQ(area->palette().color(QPalette::Text), Rgb(control.textColour));
      break;
    }
    case ControlKind::ListBox: {
      auto* list = qobject_cast<QListWidget*>(widget);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
      break;
    }
  }
}

TEST(MainWindowControls, EveryControlIsBuiltInTableOrderAsItsRowSays) {
  testing::TestWindow window;
  std::vector<std::string> built;
  std::vector<std::string> windows;
  for (QObject* child : window->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Non-widget children are skipped, and top-level windows are listed apart so the preview
    // window is not taken for a control.
    if (widget == nullptr) continue;
    (widget->isWindow() ? windows : built).push_back(Name(widget));
  }
  std::vector<std::string> listed;
  for (const ControlDef& control : gui::MainWindowControls()) listed.emplace_back(control.name);
  EXPECT_EQ(built, listed) << "the window holds exactly the controls of the table, in build order";
  EXPECT_EQ(windows, std::vector<std::string>{"rungsWindow"}) << "and owns the preview window";

  for (const ControlDef& control : gui::MainWindowControls()) {
    SCOPED_TRACE(std::string(control.name));
    // Control looks the widget up by the table's name; the next check confirms its object name
    // matches too.
    QWidget* widget = window->Control(control.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(Name(widget), control.name);
    ExpectBuiltAsSpecified(widget, control);
  }
}

TEST(MainWindowControls, BeforeOpeningTheFieldsHoldTheirFirstTexts) {
  // Runs the same per-row check on a window made with false, so the first texts hold there too.
  testing::TestWindow window(false);
  for (const ControlDef& control : gui::MainWindowControls()) {
    SCOPED_TRACE(std::string(control.name));
    ExpectBuiltAsSpecified(window->Control(control.name), control);
  }
}

// A few rows written out again, so that the table itself is checked too.
struct KnownControl {
  const char* name;
  int left, top, width, height;
  const char* text;
  bool hidden;
  // Compared with the negation of Disabled, since the table marks disabling rather than enabling.
  bool enabled;
};

void PrintTo(const KnownControl& c, std::ostream* out) { *out << c.name; }

class KnownControls : public ::testing::TestWithParam<KnownControl> {};

TEST_P(KnownControls, HaveTheirPlaceTextAndState) {
  const KnownControl& c = GetParam();
  const ControlDef* control = gui::FindControlSpec(c.name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(QRect(control->left, control->top, control->width, control->height),
            QRect(c.left, c.top, c.width, c.height));
  // Text is compared as stored in the table, so escaped captions must match byte for byte.
  EXPECT_EQ(control->text, c.text);
  EXPECT_EQ(control->Hidden(), c.hidden);
  EXPECT_EQ(control->Disabled(), !c.enabled);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, KnownControls, ::testing::Values(
    KnownControl{"LadderCanvas", 20, 199, 1198, 417, "", false, true},
    KnownControl{"RungList", 1223, 116, 227, 273, "", false, true},
    KnownControl{"LabelField", 20, 171, 170, 26, "", false, true},
    KnownControl{"DebounceField", 276, 171, 76, 26, "0", false, true},
    KnownControl{"TimerPresetField", 364, 171, 449, 26, "1000", false, true},
    KnownControl{"RungCommentField", 714, 683, 450, 26, "", true, true},
    KnownControl{"AnalogChannelField", 779, 730, 42, 24, "0", true, true},
    KnownControl{"TempSensorField", 495, 708, 42, 24, "0", true, true},
    KnownControl{"AnalogCompareField", 1137, 721, 70, 24, "2500", true, true},
    KnownControl{"CounterPresetField", 628, 721, 60, 24, "10", true, true},
    KnownControl{"CountersGroupLabel", 2491, 1541, 1, 1, "", false, true},
    KnownControl{"SelectedGroupLabel", 20, 129, 409, 20, "Selected Element Settings  (debounce applies to GPIO contacts)", false, true},
    KnownControl{"CoilsGroupLabel1", 714, 10, 220, 20, "Functions", false, true},
    KnownControl{"CoilsGroupLabel2", 922, 10, 142, 20, "Variables", false, true},
    KnownControl{"HelpLabel", 20, 628, 1138, 22, "Click an element to edit. Use compact toolbar groups above.", false, true},
    KnownControl{"AddRisingEdgeButton", 148, 34, 50, 24, "\xE2\x86\x91", false, true},
    KnownControl{"AddParallelFallingEdgeButton", 1340, 561, 105, 24, "Branch \xE2\x86\x93", false, true},
    KnownControl{"TimerDoneNOButton", 208, 96, 58, 25, "T DN NO", false, true},
    KnownControl{"AddNEQButton", 967, 125, 45, 24, "<>", false, true},
    KnownControl{"SaveButton", 1306, 20, 73, 26, "Save App", false, true},
    KnownControl{"LoadButton", 1230, 20, 73, 26, "Load App", false, true},
    KnownControl{"AddRungButton", 1223, 391, 105, 26, "Add Rung", false, true},
    KnownControl{"MoveRungBottomButton", 1338, 450, 105, 24, "Move To Bottom", false, true},
    KnownControl{"ApplyRungCommentButton", 922, 171, 136, 26, "Apply Rung Comment", false, true},
    KnownControl{"ExportBASButton", 1225, 58, 227, 26, "Export Q7M Basic .bas", false, true},
    KnownControl{"ExportArduinoButton", 1225, 87, 226, 26, "Export Arduino .ino", false, true},
    KnownControl{"ExportArduinoCompressedButton", 1493, 160, 227, 26, "Export Compressed Arduino .ino", true, false},
    KnownControl{"ExportQ7MCButton", 1492, 129, 227, 26, "Legacy Compressed Export", true, false},
    KnownControl{"ExportModularQ7MCButton", 1493, 192, 227, 26, "Legacy Modular Export", true, false},
    KnownControl{"btnExport", 1493, 221, 226, 26, "Legacy Export", true, false},
    KnownControl{"VariablesReportButton", 912, 721, 112, 22, "Variables", true, true},
    KnownControl{"Button1", 1024, 721, 101, 22, "Rungs Preview", true, true},
    KnownControl{"AllRungsPreviewArea", 72, 811, 1158, 279, "", true, true}),
    [](const ::testing::TestParamInfo<KnownControl>& info) { return std::string(info.param.name); });
// clang-format on

std::set<std::string> NamesWhere(bool (*test)(const ControlDef&)) {
  std::set<std::string> names;
  for (const ControlDef& control : gui::MainWindowControls()) {
    if (test(control)) names.emplace(control.name);
  }
  return names;
}

TEST(MainWindowControls, TheTableHoldsOneHundredAndFiveControlsOfTheirKinds) {
  EXPECT_EQ(gui::MainWindowControls().size(), 105u);
  std::map<ControlKind, int> kinds;
  for (const ControlDef& control : gui::MainWindowControls()) ++kinds[control.kind];
  // 70 + 23 + 9 + 1 + 1 + 1 is 105, so every row is of one of these six kinds.
  EXPECT_EQ(kinds[ControlKind::PushButton], 70);
  EXPECT_EQ(kinds[ControlKind::Label], 23);
  EXPECT_EQ(kinds[ControlKind::TextField], 9);
  EXPECT_EQ(kinds[ControlKind::TextArea], 1);
  EXPECT_EQ(kinds[ControlKind::ListBox], 1);
  EXPECT_EQ(kinds[ControlKind::Canvas], 1);
  EXPECT_EQ(NamesWhere([](const ControlDef& s) { return !s.tooltip.empty(); }).size(), 41u);
  EXPECT_EQ(NamesWhere([](const ControlDef&) { return true; }).size(), 105u) << "names are unique";
}

TEST(MainWindowControls, OnlyTheseControlsAreHiddenOrDisabled) {
  // Exactly these fourteen names are hidden; the four disabled ones are export buttons that are
  // hidden as well.
  EXPECT_EQ(NamesWhere([](const ControlDef& s) { return s.Hidden(); }),
            (std::set<std::string>{"RungCommentField", "AnalogCompareField", "AllRungsPreviewLabel",
                                   "AllRungsPreviewArea", "VariablesReportButton", "Button1", "CounterPresetField",
                                   "AnalogChannelField", "TempSensorField", "TempSensorLabel", "ExportQ7MCButton",
                                   "ExportArduinoCompressedButton", "ExportModularQ7MCButton", "btnExport"}));
  EXPECT_EQ(NamesWhere([](const ControlDef& s) { return s.Disabled(); }),
            (std::set<std::string>{"ExportQ7MCButton", "ExportArduinoCompressedButton", "ExportModularQ7MCButton",
                                   "btnExport"}));
}

TEST(MainWindowControls, BoldLabelsAndBlackLabels) {
  EXPECT_EQ(NamesWhere([](const ControlDef& s) { return s.Bold(); }),
            (std::set<std::string>{"ContactsGroupLabel", "SelectedGroupLabel", "CoilsGroupLabel", "TimersGroupLabel",
                                   "CountersGroupLabel", "AnalogGroupLabel", "ProjectGroupLabel", "BranchesGroupLabel",
                                   "AllRungsPreviewLabel", "TimersGroupLabel1", "AnalogGroupLabel1", "CoilsGroupLabel1",
                                   "AnalogGroupLabel2", "CoilsGroupLabel2", "AnalogGroupLabel3"}));
  // A text colour of 0 is black, picked out among labels only.
  EXPECT_EQ(NamesWhere([](const ControlDef& s) { return s.kind == ControlKind::Label && s.textColour == 0; }),
            (std::set<std::string>{"CountersGroupLabel", "BranchesGroupLabel", "ADCChannelLabel", "CompareValueLabel",
                                   "AllRungsPreviewLabel", "TempSensorLabel"}));
}

TEST(MainWindowControls, EveryPushButtonAndNoOtherControlHasACommand) {
  std::multiset<std::string> commands;
  // Commands from both tables go into a multiset, so a button with two commands appears twice and
  // fails the comparison against the set of button names.
  for (std::span<const NamedCommand> table : {AppCommands(), EditingCommands()}) {
    for (const NamedCommand& command : table) commands.emplace(command.button);
  }
  const std::set<std::string> buttons =
      NamesWhere([](const ControlDef& s) { return s.kind == ControlKind::PushButton; });
  EXPECT_EQ(commands, std::multiset<std::string>(buttons.begin(), buttons.end())) << "one command for each push button";
}

// What a control leaves for its text, from its width: the style's frame and
// margins for its kind. A push button keeps the frame and the margin by which
// the style sizes a button around its caption (the Fusion style's
// sizeFromContents would also add a minimum width of 80, which is no margin);
// a label keeps its margins, indent and frame; a text field keeps its frame,
// its text margins and the 2 pixels that QLineEdit keeps on either side of
// its text.
int RoomForText(QWidget* widget, ControlKind kind) {
  const QStyle* style = widget->style();
  switch (kind) {
    case ControlKind::PushButton: {
      QStyleOptionButton option;
      option.initFrom(widget);
      // The button margin counts once and the frame width twice, once per side, as the common
      // style widens a button around its caption.
      return widget->width() - style->pixelMetric(QStyle::PM_ButtonMargin, &option, widget) -
             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget);
    }
    case ControlKind::Label: {
      auto* label = qobject_cast<QLabel*>(widget);
      return label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    }
    case ControlKind::TextField: {
      auto* field = qobject_cast<QLineEdit*>(widget);
      // The option is filled the way QLineEdit fills it for itself, so the style returns the same
      // contents rectangle the field paints its text into.
      QStyleOptionFrame option;
      option.initFrom(field);
      option.rect = field->rect();
      option.lineWidth = field->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
      option.midLineWidth = 0;
      option.state |= QStyle::State_Sunken;
      const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, field);
      constexpr int kLineEditInnerMargin = 2;
      // The contents rectangle less the field's text margins, then 2 pixels each side; a 100-pixel
      // content area with no text margins leaves 96.
      return contents.marginsRemoved(field->textMargins()).width() - 2 * kLineEditInnerMargin;
    }
    // Other kinds are held to their whole width.
    default: return widget->width();
  }
}

// The texts a control shows: a caption, a label's text, a field's text and
// the hint it shows while empty.
std::vector<QString> ShownTexts(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) return {button->text()};
  if (auto* label = qobject_cast<QLabel*>(widget)) return {label->text()};
  if (auto* field = qobject_cast<QLineEdit*>(widget)) return {field->text(), field->placeholderText()};
  return {};
}

TEST(MainWindowControls, EveryShownTextFitsItsControl) {
  testing::TestWindow window;
  // Text widths depend on the font, so the test first requires the exact family the controls ask
  // for.
  ASSERT_EQ(QFontInfo(window->Control("AddNOButton")->font()).family(), "DejaVu Sans Condensed")
      << "the controls' font is installed (Debian package fonts-dejavu-extra)";
  int measured = 0;
  for (const ControlDef& control : gui::MainWindowControls()) {
    QWidget* widget = window->Control(control.name);
    // Hidden controls are skipped, since their texts never show.
    if (widget->isHidden()) continue;
    for (const QString& text : ShownTexts(widget)) {
      // Empty texts and hints are skipped and not counted.
      if (text.isEmpty()) continue;
      ++measured;
      EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), RoomForText(widget, control.kind))
          << control.name << ": \"" << text.toStdString() << "\" is cut";
    }
  }
  // 90 texts: the captions of the 64 buttons left shown out of 70, 20 label texts, and 6 non-empty
  // texts and hints of the 4 fields left shown out of 9.
  EXPECT_EQ(measured, 64 + 20 + 6)
      << "the texts of the shown buttons and labels, and of the four shown fields with their hints";
}

TEST(MainWindowControls, TheCanvasKeepsTheApplicationFont) {
  testing::TestWindow window;
  // The canvas font is compared with the application font as a whole, not just its family.
  EXPECT_EQ(window->LadderCanvas()->font(), QApplication::font());
  // Labels use their own font family while the canvas keeps the application's.
  EXPECT_NE(window->Control("ContactsGroupLabel")->font().family(), QApplication::font().family());
}

TEST(MainWindowControls, TheWindowHasAFixedClientAreaMinimizeAndCloseButtonsAndItsColour) {
  testing::TestWindow window(false);
  EXPECT_EQ(window->size(), QSize(1468, 658));
  EXPECT_EQ(window->minimumSize(), QSize(1468, 658)) << "not the stored minimum of 820 by 720";
  // Minimum and maximum equal the size, which fixes the client area.
  EXPECT_EQ(window->maximumSize(), QSize(1468, 658));
  const Qt::WindowFlags flags = window->windowFlags();
  // Minimize and close are offered; maximize and full screen are not, matching the fixed size.
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
  EXPECT_TRUE(window->autoFillBackground());
  // Red 100, green 120 and blue 140 in decimal.
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x64, 0x78, 0x8C));
  EXPECT_EQ(window->windowTitle(), "Q7M Ladder Editor") << "the title it is created with";
}

}  // namespace
}  // namespace q7m
