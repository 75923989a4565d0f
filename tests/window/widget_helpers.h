// Finding controls by their names, clicking them and typing the cards, for the window tests.
#pragma once

#include <QWidget>
#include <QtTest>
#include <algorithm>

#include "range/ranking.h"
#include "window/card_box.h"
#include "window/label_button.h"
#include "window/main_window.h"

namespace dv::test {

// The child named name, failing the test run when the window has none.
template <typename T>
T* Find(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

// A left click in the middle of the widget.
inline void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
inline void Click(QWidget& parent, const char* name) { Click(Find<QWidget>(parent, name)); }

// The grid block of a class name as the ranking writes it ("AKs", "AK" for offsuit, "AA").
inline int Index(const QString& name) { return BlockIndexOfClassName(name.toStdString()); }
inline LabelButton* Block(MainWindow& w, const QString& name) { return w.block(Index(name)); }

inline void ClickBlock(MainWindow& w, const QString& name, Qt::MouseButton button = Qt::LeftButton,
                       Qt::KeyboardModifiers modifiers = {}) {
  LabelButton* b = Block(w, name);
  QTest::mouseClick(b, button, modifiers, b->rect().center());
}

// The suit pictures in panel order.
inline QList<LabelButton*> Pictures(MainWindow& w) {
  auto list = w.findChildren<LabelButton*>("picSuit");
  std::sort(list.begin(), list.end(),
            [](LabelButton* a, LabelButton* b) { return a->index() < b->index(); });
  return list;
}

// The hand and board boxes written as a whole.
inline void Type(MainWindow& w, const char* hand, const char* board) {
  Find<CardBox>(w, "txtMyHand")->setText(hand);
  Find<CardBox>(w, "txtBoard")->setText(board);
}

}  // namespace dv::test
