// Stands in for the browser: records every address the window hands over.
#pragma once

#include <QList>
#include <QUrl>

#include "window/links.h"

namespace dv {

class UrlRecorder : public UrlOpener {
 public:
  QList<QUrl> opened;
  bool opens = true;  // false: a desktop without a program for the address
  bool OpenUrl(const QUrl& url) override {
    opened << url;
    return opens;
  }
};

}  // namespace dv
