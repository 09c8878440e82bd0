// Times the commands of the real main window on synthetic projects of 3,000
// and 30,000 rungs, on the offscreen platform. Each case times the whole
// command as the user gives it: the mouse click, the common ending (rung
// list, preview, canvas) and the event processing that follows, paints
// included.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "SyntheticProject.h"
#include "app/RungCommands.h"
#include "app/qt/Dialogs.h"
#include "app/qt/MainWindow.h"
#include "canvas/Geometry.h"
#include "canvas/qt/LadderCanvasWidget.h"

namespace {

// Dialogs that open nothing: none of the timed commands asks for one.
class NoDialogs : public q7m::gui::Dialogs {
 public:
  void Message(QWidget*, const QString&) override {}
  std::optional<QString> SaveFile(QWidget*, const QString&) override { return std::nullopt; }
  std::optional<QString> OpenFile(QWidget*) override { return std::nullopt; }
  std::optional<QString> Folder(QWidget*) override { return std::nullopt; }
};

// Runs everything the platform has queued: posted events, then the paints
// they asked for.
void ProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// The main window, shown, holding a synthetic project of rungs rungs whose
// middle rung is current.
std::unique_ptr<q7m::gui::MainWindow> OpenWindow(std::size_t rungs) {
  auto window = std::make_unique<q7m::gui::MainWindow>(std::make_unique<NoDialogs>());
  window->show();
  (void)QTest::qWaitForWindowExposed(window.get());
  q7m::Document& doc = window->document();
  q7m::bench::BuildSyntheticProject(doc, rungs);
  doc.Services().RefreshRungList();
  q7m::SelectRung(doc, static_cast<std::int64_t>(rungs / 2));
  ProcessEvents();
  return window;
}

// A click on the canvas that selects an element: in turn the first contact
// of group 0 and that of group 1.
void BM_WindowClickCanvas(benchmark::State& state) {
  const auto window = OpenWindow(static_cast<std::size_t>(state.range(0)));
  QWidget* canvas = window->LadderCanvas();
  const QPoint spots[] = {QPoint(static_cast<int>(q7m::GroupCentreX(0)), static_cast<int>(q7m::RungY)),
                          QPoint(static_cast<int>(q7m::GroupCentreX(1)), static_cast<int>(q7m::RungY))};
  std::size_t turn = 0;
  for (auto _ : state) {
    QTest::mouseClick(canvas, Qt::LeftButton, {}, spots[turn++ % 2]);
    ProcessEvents();
  }
  if (window->document().SelectedIndex < 0) state.SkipWithError("the clicks selected no element");
}
BENCHMARK(BM_WindowClickCanvas)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// A click on a row of the rung list: in turn the row after the middle one
// and the middle one, both in view.
void BM_WindowSelectRung(benchmark::State& state) {
  const auto rungs = static_cast<int>(state.range(0));
  const auto window = OpenWindow(static_cast<std::size_t>(rungs));
  QListWidget* list = window->RungList();
  const int rows[] = {rungs / 2 + 1, rungs / 2};
  std::size_t turn = 0;
  for (auto _ : state) {
    QListWidgetItem* item = list->item(rows[turn++ % 2]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    ProcessEvents();
  }
  if (window->document().CurrentRungIndex != rows[(turn + 1) % 2]) {
    state.SkipWithError("the clicks did not switch rungs");
  }
}
BENCHMARK(BM_WindowSelectRung)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// A click on the toolbar's "NO" button, which adds a contact to the current
// rung. Between two clicks, untimed, the rung gets its elements back and the
// window shows it again, so that every click makes the same change.
void BM_WindowAddElement(benchmark::State& state) {
  const auto window = OpenWindow(static_cast<std::size_t>(state.range(0)));
  q7m::Document& doc = window->document();
  auto* button = window->ControlAs<QPushButton>("AddNOButton");
  const std::vector<q7m::LadderElement> elements = doc.Elements;
  for (auto _ : state) {
    QTest::mouseClick(button, Qt::LeftButton);
    ProcessEvents();
    state.PauseTiming();
    if (doc.Elements.size() != elements.size() + 1) state.SkipWithError("the click added no element");
    doc.Elements = elements;
    doc.SelectedIndex = -1;
    doc.SaveCurrentRung();
    doc.Services().RefreshRungList();
    ProcessEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowAddElement)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
