#include "window/icons.h"

#include <QFile>
#include <QHash>
#include <QPixmap>

#include "window/qt_text.h"

namespace dv {

QString IconPath(std::string_view key) {
  return QStringLiteral(":/icons/") + ToQString(key) + QStringLiteral(".svg");
}

QIcon ResultIcon(std::string_view key) {
  // A Cook shows up to a few thousand nodes; each picture is read from the resources once.
  static QHash<QString, QIcon> cache;
  const QString path = IconPath(key);
  if (auto it = cache.constFind(path); it != cache.constEnd()) return *it;
  QIcon icon;
  if (QFile::exists(path)) icon = QIcon(path);
  cache.insert(path, icon);
  return icon;
}

QCursor TreeErrorCursor() { return QCursor(QIcon(IconPath("tverror")).pixmap(32, 32), 1, 1); }

}  // namespace dv
