/*
 * Converts between the core's colour numbers, with red in the lowest byte, and QColor.
 */
#include "window/qt_colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace dv {

QColor ToQColor(ColourValue value) {
  if (value == SystemWindowTextColour)
    return QGuiApplication::palette().color(QPalette::WindowText);
  // 0x0000FF gives red 255, green 0, blue 0.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

ColourValue FromQColor(const QColor& colour) {
  // A window-text colour comes back as its plain RGB value, not as the system constant.
  return static_cast<ColourValue>(colour.red()) | static_cast<ColourValue>(colour.green()) << 8 |
         static_cast<ColourValue>(colour.blue()) << 16;
}

}  // namespace dv
