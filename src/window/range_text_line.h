// txtRangeText: the current profile's On range as text, under the grid. Enter hands the typed
// text over, Esc asks for the range's own text back; a rejected text stays, in red, with the
// reason as the tooltip and in the error label beside it.
#pragma once

#include <QLineEdit>

namespace dv {

class RangeTextLine : public QLineEdit {
  Q_OBJECT
 public:
  explicit RangeTextLine(QWidget* parent = nullptr);

  // Shows the range's text (not an edit): black, no error.
  void showRange(const QString& text);
  // Marks the typed text as refused with the reason.
  void showError(const QString& message);
  bool hasError() const { return hasError_; }

  // What the tooltip says while there is no error.
  void setHelp(const QString& help);

 signals:
  void submitted(const QString& text);
  void cancelled();
  void errorChanged(const QString& message);  // empty when the error is gone

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setError(bool on, const QString& message);

  QString help_;
  bool hasError_ = false;
};

}  // namespace dv
