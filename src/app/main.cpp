// The window program. Usage: davud-varnok [--data-dir DIR]
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

#include "window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Davud Varnok");

  QCommandLineParser parser;
  parser.setApplicationDescription("Davud Varnok: hand-range analyser and odds calculator");
  parser.addHelpOption();
  const QCommandLineOption dataDir(
      "data-dir",
      "Keep Player_Profiles.ini and MyPrefs.ini in DIR instead of the program's folder.", "DIR");
  parser.addOption(dataDir);
  parser.process(app);

  dv::WindowOptions options;
  if (parser.isSet(dataDir)) {
    const QString dir = parser.value(dataDir);
    if (!QDir(dir).exists()) {
      std::fprintf(stderr, "davud-varnok: --data-dir: no such folder: %s\n", qPrintable(dir));
      return 2;
    }
    options.dataFolder = QDir(dir).absolutePath();
  }

  dv::MainWindow window(options);
  if (!window.startedUp()) return 1;
  window.show();
  const int status = QApplication::exec();
  window.saveDataFiles();  // also when the session ends without a close event
  return status;
}
