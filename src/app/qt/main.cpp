// The Q7M ladder editor: one main window, opened with the default first rung.

#include <QApplication>

#include "app/qt/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationVersion(QStringLiteral("1.50"));
  q7m::gui::MainWindow window;
  window.show();
  return app.exec();
}
