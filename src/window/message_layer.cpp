#include "window/message_layer.h"

#include <QInputDialog>
#include <QMessageBox>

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

void DialogMessageLayer::ShowMessage(const QString& text, const QString& title, Icon icon) {
  QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, parent_);
  box.exec();
}

bool DialogMessageLayer::AskYesNo(const QString& text, const QString& title, Icon icon) {
  const auto buttons = QMessageBox::Yes | QMessageBox::No;
  const auto answer = icon == Icon::Information
                          ? QMessageBox::information(parent_, title, text, buttons)
                          : QMessageBox::question(parent_, title, text, buttons);
  return answer == QMessageBox::Yes;
}

std::optional<QString> DialogMessageLayer::AskText(const QString& prompt, const QString& title,
                                                   const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initial, &ok);
  if (!ok) return std::nullopt;
  return text;
}

}  // namespace dv
