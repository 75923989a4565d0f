// The small widgets of the range controls: the ranking slider, the range percentage box, the
// player selector's combo box and the suit pictures. They only report their events; the main
// window hands them to the range editor and the player selector.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "window/label_button.h"

namespace dv {

// Slider1. Mouse moves are reported after the slider has moved its thumb, so the position read
// then is the thumb's.
class RangeSlider : public QSlider {
  Q_OBJECT
 public:
  explicit RangeSlider(QWidget* parent = nullptr);

 signals:
  void mouseMoved(Qt::MouseButtons buttons);
  // A position chosen without dragging: a click on the groove or a wheel step.
  void positionPicked();
  // A key pressed (a modifier alone is none) and released; the keyboard's own repeats are not
  // released keys.
  void keyDown(int key);
  void keyUp(int key);
  // Focus went elsewhere, so a held key's release will not come here.
  void focusLost();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

// txtRange: a click selects the whole text, so typing replaces it.
class RangeBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit RangeBox(QWidget* parent = nullptr);

 signals:
  void keyUp(int key);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

// cmbPlayer: an editable list of the profile names. Typed text is never completed or added to
// the list, and Enter reaches only the key-release report, so the selector alone decides what
// a typed name does.
//
// The keyboard's events come to the combo box itself: it is the focus widget (its line edit's
// focus proxy) and hands them to the line edit by calling it directly, past any event filter
// on the line edit. So the key reports are taken here, and the text is followed through
// editTextChanged, which every typed, pasted, deleted or chosen text emits.
class PlayerBox : public QComboBox {
  Q_OBJECT
 public:
  explicit PlayerBox(QWidget* parent = nullptr);

 signals:
  void keyUp(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

// One picture of picSuit: the two suits of a combination in their suit colours, on the back
// colour that says whether the combination is switched on.
class SuitPictureButton : public LabelButton {
  Q_OBJECT
 public:
  SuitPictureButton(int suit1, int suit2, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int suit1_;
  int suit2_;
};

// The key code the core's handlers know (Enter = 13) for a Qt key.
int CoreKeyCode(int qtKey);
// The mouse button (1, 2, 4) and shift state (1 Shift, 2 Ctrl, 4 Alt) of a Qt mouse event.
int CoreButton(Qt::MouseButton button);
int CoreButtons(Qt::MouseButtons buttons);
int CoreShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace dv
