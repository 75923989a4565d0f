// Stands in for the message boxes: records every box and answers questions from a queue.
#pragma once

#include <QStringList>
#include <deque>

#include "storage/prefs_file.h"
#include "window/message_layer.h"

namespace dv {

class MessageRecorder : public MessageLayer {
 public:
  QStringList shown;                // texts of the message boxes, in order
  QList<Icon> shownIcons;           // and their icons
  QStringList asked;                // texts of the Yes/No questions, in order
  std::deque<bool> yesNoAnswers;    // answers to give; an unexpected question fails the test
  std::deque<QString> textAnswers;  // answers to input boxes, in order
  // The first-run welcome (known by its title) is answered apart from the queue, so every
  // window opened on a temporary folder without preferences gets its No without a test
  // having to queue it; its texts are kept here, not in asked.
  QStringList welcomes;
  QList<Icon> welcomeIcons;
  bool welcomeAnswer = false;

  using MessageLayer::ShowMessage;
  void ShowMessage(const QString& text, const QString&, Icon icon) override {
    shown << text;
    shownIcons << icon;
  }
  using MessageLayer::AskYesNo;
  bool AskYesNo(const QString& text, const QString& title, Icon icon) override {
    if (title.toStdString() == WelcomeTitle) {
      welcomes << text;
      welcomeIcons << icon;
      return welcomeAnswer;
    }
    asked << text;
    if (yesNoAnswers.empty()) {
      unexpected = true;
      return false;
    }
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }
  QStringList proposed;  // the text each input box came with
  std::optional<QString> AskText(const QString& prompt, const QString&,
                                 const QString& text) override {
    asked << prompt;
    proposed << text;
    if (textAnswers.empty()) {
      unexpected = true;
      return std::nullopt;
    }
    const QString answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
  }

  bool unexpected = false;
};

}  // namespace dv
