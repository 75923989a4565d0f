// Finding controls by their names and clicking them, for the window tests.
#pragma once

#include <QWidget>
#include <QtTest>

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

}  // namespace dv::test
