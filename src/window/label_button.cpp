#include "window/label_button.h"

#include <QMouseEvent>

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
  setPalette(pal);
  setAutoFillBackground(opaque_);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseUp(index_, event->button(), event->modifiers());
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(index_);
  QLabel::mouseReleaseEvent(event);
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(index_);
  QLabel::mouseMoveEvent(event);
}

}  // namespace dv
