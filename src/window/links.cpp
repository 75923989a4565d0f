#include "window/links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>

#include "storage/data_folder.h"
#include "window/qt_text.h"

// Set by the build (CMake cache variables of the same names); empty means the bundled guide.
#ifndef DV_GUIDE_URL
#define DV_GUIDE_URL ""
#endif
#ifndef DV_WEBSITE_URL
#define DV_WEBSITE_URL ""
#endif

namespace dv {

bool DesktopUrlOpener::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString LinkFailedMessage(const QUrl& url) {
  const QString where =
      url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
  return "No program on this desktop could open it. Open it by hand in a web browser:\n" + where;
}

QUrl LinkUrl(const QString& configured, const QString& programFolder) {
  if (!configured.trimmed().isEmpty()) return QUrl::fromUserInput(configured.trimmed());
  // Beside the program in a portable copy, under share/ in an installed one.
  const std::string guide =
      FindGuideFile(QFile::encodeName(QDir(programFolder).absolutePath()).toStdString());
  return QUrl::fromLocalFile(QFile::decodeName(guide.c_str()));
}

QUrl GuideUrl() { return LinkUrl(ToQString(DV_GUIDE_URL), QCoreApplication::applicationDirPath()); }

QUrl WebsiteUrl() {
  const QString site = ToQString(DV_WEBSITE_URL);
  return site.trimmed().isEmpty() ? GuideUrl()
                                  : LinkUrl(site, QCoreApplication::applicationDirPath());
}

}  // namespace dv
