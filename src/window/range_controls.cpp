/*
 * Turns Qt's input events on the range controls into plain signals, and Qt's key, button and
 * modifier values into the core's numbers. The slider and the range box let the Qt base class
 * handle an event first and emit afterwards, so a receiver reads the new position or text. The
 * player box departs from this for Enter, which it keeps from the base class. The suit picture is
 * the one control here that paints: it draws two symbols over what its label base has drawn.
 */
#include "window/range_controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "cards/contrast.h"
#include "range/range_editor.h"
#include "window/qt_colours.h"

namespace dv {

RangeSlider::RangeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  // Without tracking, Qt sends moves only while a button is held; mouseMoved is to report plain
  // hovering too.
  setMouseTracking(true);
}

void RangeSlider::focusOutEvent(QFocusEvent* event) {
  QSlider::focusOutEvent(event);
  emit focusLost();
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event) {
  QSlider::mouseMoveEvent(event);
  emit mouseMoved(event->buttons());
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit positionPicked();
}

void RangeSlider::wheelEvent(QWheelEvent* event) {
  QSlider::wheelEvent(event);
  emit positionPicked();
}

void RangeSlider::keyPressEvent(QKeyEvent* event) {
  QSlider::keyPressEvent(event);
  switch (event->key()) {
    // A modifier alone moves nothing: it is the start of Shift+click, Ctrl+Z and the like.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      return;
    default:
      emit keyDown(event->key());
  }
}

void RangeSlider::keyReleaseEvent(QKeyEvent* event) {
  QSlider::keyReleaseEvent(event);
  // A held key sends repeated releases, of which only the last, real one is passed on.
  if (!event->isAutoRepeat()) emit keyUp(event->key());
}

RangeBox::RangeBox(QWidget* parent) : QLineEdit(parent) {}

void RangeBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  // Selecting comes after the base class has handled the release, and it also replaces a part
  // selected by dragging.
  if (event->button() == Qt::LeftButton) selectAll();
}

void RangeBox::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  emit keyUp(event->key());
}

PlayerBox::PlayerBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
}

namespace {
bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
}  // namespace

void PlayerBox::keyPressEvent(QKeyEvent* event) {
  // The combo box would pick the matching entry itself on Enter; the release decides instead.
  if (IsEnter(event)) {
    // Accepting the event keeps Enter from travelling on to the parent widget.
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void PlayerBox::keyReleaseEvent(QKeyEvent* event) {
  if (!IsEnter(event)) QComboBox::keyReleaseEvent(event);
  // Enter is reported here like other keys, though the base class saw neither its press nor its
  // release.
  if (!event->isAutoRepeat()) emit keyUp(event->key());
  event->accept();
}

SuitPictureButton::SuitPictureButton(int suit1, int suit2, QWidget* parent)
    : LabelButton(QString(), parent), suit1_(suit1), suit2_(suit2) {}

void SuitPictureButton::paintEvent(QPaintEvent* event) {
  LabelButton::paintEvent(event);
  // The order fixes the suit numbers: 0 club, 1 diamond, 2 heart, 3 spade. Both suits given to the
  // constructor must lie in this range, as they index the array unchecked.
  static const QString symbols[4] = {QString(QChar(0x2663)), QString(QChar(0x2666)),
                                     QString(QChar(0x2665)), QString(QChar(0x2660))};
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont f = font();
  // Two thirds of the height, but at least 8 pixels: a picture 30 high gets 20.
  f.setPixelSize(std::max(8, height() * 2 / 3));
  const QRectF halves[2] = {QRectF(0, 0, width() / 2.0, height()),
                            QRectF(width() / 2.0, 0, width() / 2.0, height())};
  const int suits[2] = {suit1_, suit2_};
  for (int i = 0; i < 2; ++i) {
    QPainterPath path;
    path.addText(0, 0, f, symbols[suits[i]]);
    const QRectF box = path.boundingRect();
    // The drawn outline's own box is centred in its half, so the font's side bearings and baseline
    // do not shift the symbol.
    path.translate(halves[i].center() - box.center());
    // Filled in the suit's colour where that stands out on the picture's back colour, else
    // in black or white (a blue diamond on a blue picture, a spade on a switched-off one).
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(SymbolColourOn(SuitColour(suits[i]), FromQColor(backColour()))));
    painter.drawPath(path);
  }
}

int CoreKeyCode(int qtKey) {
  // Other keys keep Qt's number, so they match a core constant only where the two agree.
  return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? EnterKeyCode : qtKey;
}

int CoreButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return LeftButton;
    case Qt::RightButton:
      return RightButton;
    case Qt::MiddleButton:
      return MiddleButton;
    default:
      return 0;
  }
}

int CoreButtons(Qt::MouseButtons buttons) {
  // Held buttons add up as bits: left and right together give 1 + 2 = 3.
  return (buttons & Qt::LeftButton ? LeftButton : 0) |
         (buttons & Qt::RightButton ? RightButton : 0) |
         (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

int CoreShiftState(Qt::KeyboardModifiers modifiers) {
  // Shift with Alt gives 1 + 4 = 5.
  return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? CtrlMask : 0) |
         (modifiers & Qt::AltModifier ? AltMask : 0);
}

}  // namespace dv
