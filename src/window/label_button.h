// A label that acts as a button or a grid block: it reports clicks, mouse-ups with their button
// and modifiers, and mouse movement over it.
#pragma once

#include <QLabel>

namespace dv {

class LabelButton : public QLabel {
  Q_OBJECT
 public:
  explicit LabelButton(const QString& caption, QWidget* parent = nullptr);

  // Index within a control array (PFHand, picSuit); -1 for a single control.
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // Back colour; shown only while opaque.
  void setBackColour(QColor colour);
  void setOpaque(bool opaque);
  QColor backColour() const { return back_; }

 signals:
  void clicked(int index);
  void mouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void mouseMoved(int index);
  // The mouse went off the label, onto whatever is beside it.
  void mouseLeft(int index);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void applyStyle();

  int index_ = -1;
  QColor back_ = Qt::transparent;
  bool opaque_ = false;
};

}  // namespace dv
