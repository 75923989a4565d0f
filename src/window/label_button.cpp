#include "window/label_button.h"

#include <QMouseEvent>

#include "cards/contrast.h"
#include "window/qt_colours.h"

namespace dv {

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setMouseTracking(true);
  setAutoFillBackground(false);
  applyStyle();
}

void LabelButton::setBackColour(QColor colour) {
  back_ = colour;
  applyStyle();
}

void LabelButton::setOpaque(bool opaque) {
  opaque_ = opaque;
  applyStyle();
}

void LabelButton::applyStyle() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, back_);
  // The caption stays legible on whatever colour shows behind it; a transparent button shows
  // the white window.
  const ColourValue behind = opaque_ ? FromQColor(back_) : WhiteColour;
  pal.setColor(QPalette::WindowText, ToQColor(CaptionColourOn(behind)));
  // A control that takes no input says so with a grey caption.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  setPalette(pal);
  setAutoFillBackground(opaque_);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseUp(index_, event->button(), event->modifiers());
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(index_);
  QLabel::mouseReleaseEvent(event);
}

void LabelButton::leaveEvent(QEvent* event) {
  emit mouseLeft(index_);
  QLabel::leaveEvent(event);
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(index_);
  QLabel::mouseMoveEvent(event);
}

}  // namespace dv
