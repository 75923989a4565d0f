/*
 * A line edit that switches between a normal and an error state. Both go through setError, which
 * keeps colour, tooltip and errorChanged in step, while Enter and Esc leave as signals and change
 * nothing here.
 */
#include "window/range_text_line.h"

#include <QKeyEvent>

namespace dv {

RangeTextLine::RangeTextLine(QWidget* parent) : QLineEdit(parent) {
  // A typed edit makes the red of a refused text go: it is a new text now.
  connect(this, &QLineEdit::textEdited, this, [this] { setError(false, {}); });
}

void RangeTextLine::showRange(const QString& text) {
  // setText does not emit textEdited, so the constructor's handler would not clear the error.
  setError(false, {});
  setText(text);
  setCursorPosition(0);
}

void RangeTextLine::showError(const QString& message) { setError(true, message); }

void RangeTextLine::setHelp(const QString& help) {
  help_ = help;
  if (!hasError_) setToolTip(help_);
}

void RangeTextLine::setError(bool on, const QString& message) {
  // Clearing twice emits nothing, but a second error still replaces the first one's message.
  if (!on && !hasError_) return;
  hasError_ = on;
  QPalette pal = palette();
  pal.setColor(QPalette::Text, on ? QColor(Qt::red) : palette().color(QPalette::WindowText));
  setPalette(pal);
  setToolTip(on ? message : help_);
  emit errorChanged(on ? message : QString());
}

void RangeTextLine::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit submitted(text());
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    emit cancelled();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace dv
