// The real main window, offscreen: the grid blocks are found by name and carry the captions,
// positions and base colours of the starting-hand grid.
#include "window/main_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "cards/grid.h"
#include "message_recorder.h"
#include "window/label_button.h"
#include "window/qt_colours.h"

using namespace dv;

class MainWindowTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dataDir_;
  MessageRecorder messages_;

  QList<LabelButton*> blocks(MainWindow& w) {
    auto list = w.findChildren<LabelButton*>("PFHand");
    std::sort(list.begin(), list.end(),
              [](LabelButton* a, LabelButton* b) { return a->index() < b->index(); });
    return list;
  }

 private slots:
  void titleAndSize() {
    MainWindow w({dataDir_.path(), &messages_});
    QCOMPARE(w.windowTitle(), QString("Davud Varnok"));
    QCOMPARE(w.size(), QSize(895, 500));
  }

  void gridBlocks_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("AA") << 0 << "AA" << 312 << 80;
    QTest::newRow("AKs") << 1 << "AKs" << 336 << 80;
    QTest::newRow("A2s") << 12 << "A2s" << 600 << 80;
    QTest::newRow("AKo") << 13 << "AKo" << 312 << 104;
    QTest::newRow("KK") << 14 << "KK" << 336 << 104;
    QTest::newRow("32o") << 167 << "32o" << 576 << 368;
    QTest::newRow("22") << 168 << "22" << 600 << 368;
  }

  void gridBlocks() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, left);
    QFETCH(int, top);
    MainWindow w({dataDir_.path(), &messages_});
    const auto list = blocks(w);
    QCOMPARE(list.size(), BlockCount);
    LabelButton* b = list[index];
    QCOMPARE(b->index(), index);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), QRect(left, top, 25, 25));
    QCOMPARE(b->backColour(), ToQColor(w.grid().BlockBaseColours[index]));
  }

  void baseColoursFollowClass() {
    MainWindow w({dataDir_.path(), &messages_});
    const auto list = blocks(w);
    QCOMPARE(list[0]->backColour(), QColor(0xC0, 0xFF, 0xC0));   // pair
    QCOMPARE(list[1]->backColour(), QColor(0xFF, 0x80, 0x80));   // suited
    QCOMPARE(list[13]->backColour(), QColor(0xA8, 0xDB, 0xD5));  // offsuit
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
