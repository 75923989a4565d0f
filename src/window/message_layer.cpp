/*
 * Runs the program's modal message, question and text boxes on Qt. A message or question box is
 * built on the stack, given room for its title by FitTitle and then run with exec, so the call
 * returns only once the box is closed. The text box comes ready made from QInputDialog and skips
 * that widening.
 */
#include "window/message_layer.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace dv {

namespace {
QMessageBox::Icon BoxIcon(MessageLayer::Icon icon) {
  switch (icon) {
    case MessageLayer::Icon::Question:
      return QMessageBox::Question;
    case MessageLayer::Icon::Information:
      return QMessageBox::Information;
    case MessageLayer::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

int TitleBarWidth(const QString& title, const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) + 120;
}

void DialogMessageLayer::FitTitle(QMessageBox& box) {
  // A message box sizes itself from its layout, so the room goes in as a spacer.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // The spacer has no height and spans a new last row, so it sets a minimum width without moving
  // the box's own widgets. The grid takes ownership of it.
  grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle(), box.font()), 0,
                                QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

void DialogMessageLayer::ShowMessage(const QString& text, const QString& title, Icon icon) {
  QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, parent_);
  FitTitle(box);
  box.exec();
}

bool DialogMessageLayer::AskYesNo(const QString& text, const QString& title, Icon icon) {
  QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::Question,
                  title, text, QMessageBox::Yes | QMessageBox::No, parent_);
  FitTitle(box);
  // Esc or closing the window counts as No, so only Yes gives true.
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DialogMessageLayer::AskText(const QString& prompt, const QString& title,
                                                   const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initial, &ok);
  // An empty text confirmed with OK is returned as an empty string, not as nullopt.
  if (!ok) return std::nullopt;
  return text;
}

}  // namespace dv
