// Stands in for the browser: records every address the window hands over.
#pragma once

#include <QList>
#include <QUrl>

#include "window/links.h"

namespace dv {

class UrlRecorder : public UrlOpener {
 public:
  QList<QUrl> opened;
  void OpenUrl(const QUrl& url) override { opened << url; }
};

}  // namespace dv
