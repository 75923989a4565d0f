// A one-line rich text box for card text ("AcKd", "Tc8h3s") whose cards are coloured by suit.
#pragma once

#include <QTextEdit>

namespace dv {

class CardBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit CardBox(QWidget* parent = nullptr);

  QString text() const { return toPlainText(); }
  // Replaces the text; like every change it is coloured at once (see colourAsTyped).
  void setText(const QString& text) { setPlainText(text); }

  // Colours the text card by card (two characters each) with the colour of the second
  // character's suit; a trailing odd character keeps its colour. Nothing stays selected.
  void ColourCodeRT();

  // Typing colours the cards as they come, the caret staying where it is.
  void colourAsTyped();

 signals:
  // Every key pressed in the box, Enter included, before the box handles it.
  void keyDown(int key);
  // Enter or Return; the box keeps its single line.
  void enterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Pasted or dropped text comes in as plain text without its line breaks, so the box keeps
  // its single line.
  void insertFromMimeData(const QMimeData* source) override;
  QSize sizeHint() const override;

 private:
  void colourCards();
  bool colouring_ = false;  // the colours' own change must not start another colouring
};

}  // namespace dv
