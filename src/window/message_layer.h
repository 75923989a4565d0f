// Every message box and input box of the program goes through this layer, so tests can put a
// recorder in its place and no test ever blocks on a modal box.
#pragma once

#include <QString>
#include <optional>

class QFont;
class QMessageBox;
class QWidget;

namespace dv {

class MessageLayer {
 public:
  virtual ~MessageLayer() = default;
  // The icon of a box: a plain message has none, a question the question mark.
  enum class Icon { None, Question, Information };
  // A message with an OK button, titled with the application's title.
  virtual void ShowMessage(const QString& text, const QString& title, Icon icon) = 0;
  void ShowMessage(const QString& text, const QString& title) {
    ShowMessage(text, title, Icon::None);
  }
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const QString& text, const QString& title, Icon icon) = 0;
  bool AskYesNo(const QString& text, const QString& title) {
    return AskYesNo(text, title, Icon::Question);
  }
  // An input box; nullopt when cancelled.
  virtual std::optional<QString> AskText(const QString& prompt, const QString& title,
                                         const QString& initial) = 0;
};

// The width a window manager's title bar needs to show title whole: the title in a bold font and
// about 120 pixels for the window's icon and its buttons.
[[nodiscard]] int TitleBarWidth(const QString& title, const QFont& font);

// The real boxes, parented to the given window.
class DialogMessageLayer : public MessageLayer {
 public:
  explicit DialogMessageLayer(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  using MessageLayer::ShowMessage;
  void ShowMessage(const QString& text, const QString& title, Icon icon) override;
  using MessageLayer::AskYesNo;
  bool AskYesNo(const QString& text, const QString& title, Icon icon) override;
  std::optional<QString> AskText(const QString& prompt, const QString& title,
                                 const QString& initial) override;

  // Widens a message box, if need be, to TitleBarWidth of its title: a short message would
  // otherwise leave a box so narrow that the window manager cuts its title.
  static void FitTitle(QMessageBox& box);

 private:
  QWidget* parent_;
};

}  // namespace dv
