// Text between the core and Qt: the core's strings are UTF-8, Qt's are QString. The one place
// that converts, so no widget code spells the conversion its own way.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace dv {

[[nodiscard]] inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline std::string FromQString(const QString& text) { return text.toStdString(); }

// The core's messages break lines with CR LF; Qt's boxes want plain line feeds.
[[nodiscard]] inline QString BoxText(std::string_view text) {
  QString s = ToQString(text);
  s.replace("\r\n", "\n");
  return s;
}

}  // namespace dv
