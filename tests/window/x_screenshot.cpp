// Saves what an X display shows as a PNG file: the end-to-end tests' picture of the real
// window, taken from outside it, as the user sees it.
//
// Usage: x_screenshot FILE (DISPLAY names the server)
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) return 2;
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
