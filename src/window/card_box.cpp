/*
 * A one-line, plain-text edit box that colours cards by suit, two characters to a card. Each text
 * change recolours the whole text through colourCards, while ColourCodeRT does the same on request
 * and then puts the cursor at the end.
 */
#include "window/card_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "cards/notation.h"
#include "window/qt_colours.h"

namespace dv {

CardBox::CardBox(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  document()->setDocumentMargin(2);
  QFont f("Verdana");
  f.setPointSizeF(8.5);
  setFont(f);
  connect(this, &QTextEdit::textChanged, this, &CardBox::colourAsTyped);
}

QSize CardBox::sizeHint() const { return {49, 25}; }

void CardBox::ColourCodeRT() {
  colourCards();
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  setTextCursor(end);
}

void CardBox::colourAsTyped() {
  // Applying a format also emits textChanged, which would call this again without end.
  if (colouring_) return;
  colourCards();
}

void CardBox::colourCards() {
  colouring_ = true;
  const QString s = toPlainText();
  QTextCursor cursor(document());
  // One undo step with the typing it follows, so Ctrl+Z takes back the key, not the colour.
  cursor.joinPreviousEditBlock();
  // In "AhK" only "Ah" is coloured; the unpaired K waits for its suit.
  for (qsizetype k = 0; k + 1 < s.size(); k += 2) {
    const QChar suitChar = s[k + 1];
    // A plain cast could cut U+0168 down to 68, the letter h, so anything beyond ASCII gets -1.
    const int suit = suitChar.unicode() < 0x80 ? SuitOf(static_cast<char>(suitChar.unicode())) : -1;
    QTextCharFormat format;
    format.setForeground(ToQColor(SuitColour(suit)));
    cursor.setPosition(static_cast<int>(k));
    cursor.setPosition(static_cast<int>(k + 2), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
  // The block's change is signalled as it ends, so the flag is cleared only afterwards.
  cursor.endEditBlock();
  colouring_ = false;
}

void CardBox::keyPressEvent(QKeyEvent* event) {
  emit keyDown(event->key());
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Not passed on to QTextEdit, which would insert a line break.
    emit enterPressed();
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void CardBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QString text = source->text();
  text.remove('\r');
  text.remove('\n');
  text.remove(QChar::LineSeparator);
  text.remove(QChar::ParagraphSeparator);
  insertPlainText(text);
}

}  // namespace dv
