// The window program.
#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Davud Varnok");
  dv::MainWindow window;
  window.show();
  return QApplication::exec();
}
