// The window program. Usage: davud-varnok [--data-dir DIR] [--version]
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QSessionManager>
#include <cstdio>
#include <cstring>
#include <new>

#include "storage/data_folder.h"
#include "version.h"
#include "window/main_window.h"
#include "window/termination.h"

namespace {

// Answered before the window system is touched, so it works without a display.
bool AskedForVersion(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data-dir") == 0)
      ++i;  // its value, whatever it says
    else if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
      return true;
  }
  return false;
}

int Run(int argc, char* argv[]) {
  if (AskedForVersion(argc, argv)) {
    std::printf("davud-varnok %d.%d.%d\n", dv::VersionMajor, dv::VersionMinor, dv::VersionRevision);
    return 0;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("Davud Varnok");
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(dv::VersionMajor)
                                          .arg(dv::VersionMinor)
                                          .arg(dv::VersionRevision));
  // The desktop matches the window to its menu entry (and icon) by this name.
  QGuiApplication::setDesktopFileName("davud-varnok");
  QApplication::setWindowIcon(QIcon(":/app/davud-varnok.svg"));

  QCommandLineParser parser;
  parser.setApplicationDescription("Davud Varnok: hand-range analyser and odds calculator");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption dataDir(
      "data-dir",
      "Keep Player_Profiles.ini and MyPrefs.ini in DIR instead of the data folder (beside the "
      "program when its folder is writable, else ~/.local/share/davud-varnok).",
      "DIR");
  parser.addOption(dataDir);
  parser.process(app);

  QString given;
  if (parser.isSet(dataDir)) {
    const QString dir = parser.value(dataDir);
    if (!QDir(dir).exists()) {
      std::fprintf(stderr, "davud-varnok: --data-dir: no such folder: %s\n", qPrintable(dir));
      return 2;
    }
    given = QDir(dir).absolutePath();
  }

  const dv::DataFolderChoice folder = ChooseDataFolder(dv::DataFolderInputsFromEnvironment(
      QFile::encodeName(QApplication::applicationDirPath()).toStdString(),
      QFile::encodeName(given).toStdString()));
  const QString folderName = QFile::decodeName(folder.Folder.c_str());
  if (const std::error_code ec = PrepareDataFolder(folder)) {
    // The session still runs; its saves at the end say again what failed.
    QMessageBox::warning(nullptr, QApplication::applicationName(),
                         QStringLiteral("The data folder %1 could not be prepared: %2")
                             .arg(QDir::toNativeSeparators(folderName),
                                  QString::fromLocal8Bit(ec.message().c_str())));
  }

  dv::WindowOptions options;
  options.dataFolder = folderName;
  dv::MainWindow window(options);
  if (!window.startedUp()) return 1;
  window.show();
  // A logout or a kill saves first; the session manager's last call saves too, and a logout
  // that is then cancelled still saves again at close.
  dv::OnTerminationSignal(&window, [&window] {
    window.saveDataFiles();
    QApplication::quit();
  });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.saveDataFilesNow(); });
  const int status = QApplication::exec();
  window.saveDataFiles();  // also when the session ends without a close event
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Running out of memory ends in one line on stderr, not in an uncaught exception's abort.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("davud-varnok: out of memory\n", stderr);
    return 1;
  }
}
