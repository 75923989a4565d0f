// "Help" and "Visit Website": the two addresses of this build and the one call that hands an
// address to the desktop. Tests put a recorder in the opener's place, so no browser starts.
#pragma once

#include <QString>
#include <QUrl>

namespace dv {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the desktop has no program to open the address with (a failure the program
  // started later reports itself).
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// The user's default browser (or whatever the desktop opens such an address with).
class DesktopUrlOpener : public UrlOpener {
 public:
  bool OpenUrl(const QUrl& url) override;
};

// The configured address (read as a user would type it, so "example.org/guide" is an http
// address), or, when none is configured, the bundled guide: guide/index.html in programFolder
// (copied there at build time, kept there in a portable copy), else the install tree's
// share/davud-varnok/guide/index.html.
[[nodiscard]] QUrl LinkUrl(const QString& configured, const QString& programFolder);

// Told when an address could not be opened: where to find it by hand (a file's local path).
[[nodiscard]] QString LinkFailedMessage(const QUrl& url);

// The online guide (DV_GUIDE_URL of the build) and the product's site (DV_WEBSITE_URL); with
// nothing configured both are the bundled guide beside the running program.
[[nodiscard]] QUrl GuideUrl();
[[nodiscard]] QUrl WebsiteUrl();

}  // namespace dv
