// Range editing on the real main window, with real input events: keys sent to whatever
// QApplication reports as the focus widget, mouse presses, moves and releases on the blocks a
// user points at. The range text line, the Range menu's copy and paste, undo and redo over
// every kind of range command, painting by dragging, the counts line and block tooltips, the
// Cook and Calc Equity keys, and profiles as text.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <deque>

#include "range/range_history.h"
#include "range/range_size.h"
#include "range/ranking.h"
#include "widget_helpers.h"
#include "window/card_box.h"
#include "window/file_chooser.h"
#include "window/label_button.h"
#include "window/qt_colours.h"
#include "window/range_text_line.h"
#include "window_fixture.h"

using namespace dv;

namespace {

using test::Block;
using test::Click;
using test::ClickBlock;
using test::Find;
using test::Index;
using test::Pictures;

const PlayerProfile& Current(MainWindow& w) { return w.profiles().Profiles[w.currentProfile()]; }

RangeBlocks Range(const char* text) {
  const RangeParse p = ParseRange(text);
  if (!p.Blocks) qFatal("bad range %s", text);
  return *p.Blocks;
}

QWidget* Focus() { return QApplication::focusWidget(); }

// A key as the keyboard sends it: to the focus widget.
void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
}

void TypeInto(QWidget* widget, const QString& text) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  QCOMPARE(Focus(), widget);
  Key(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Focus(), text);
}

// Press on the first block, move across the others (the pressed block holds the mouse, so
// the moves go to it with the pointer's position), release where the pointer ends.
void DragOver(MainWindow& w, const QStringList& names, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = {}) {
  LabelButton* first = Block(w, names.front());
  QTest::mousePress(first, button, modifiers, first->rect().center());
  QPoint at = first->rect().center();
  for (const QString& name : names.mid(1)) {
    LabelButton* b = Block(w, name);
    at = first->mapFromGlobal(b->mapToGlobal(b->rect().center()));
    QTest::mouseMove(first, at);
  }
  QTest::mouseRelease(first, button, modifiers, at);
}

void SaveShot(QWidget& w, const QString& name) {
  const QString dir = QDir::current().filePath("screenshots");
  QDir().mkpath(dir);
  w.grab().save(QDir(dir).filePath(name + ".png"));
}

struct State {
  RangeBlocks On;
  RangeBlocks Seen;
  QString Box;
};

State StateOf(MainWindow& w) {
  return {Current(w).OnBlocks, Current(w).SeenBlocks, Find<QLineEdit>(w, "txtRange")->text()};
}

class FileAnswers : public FileChooser {
 public:
  std::deque<QString> answers;
  QString SaveFileName(const QString&, const QString&, const QString&) override { return next(); }
  QString OpenFileName(const QString&, const QString&) override { return next(); }

 private:
  QString next() {
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace

class EditTest : public QObject {
  Q_OBJECT

 private slots:
  void rangeTextLineReplacesTheOnRange() {
    WindowData data;
    QVERIFY(data.write("AKs", "22", {}));
    auto w = data.openShown();
    auto* line = Find<RangeTextLine>(*w, "txtRangeText");
    QCOMPARE(line->text(), QString("AKs"));

    TypeInto(line, "qq+, ATo+  AhKh KK");
    Key(Qt::Key_Return);
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("QQ+,ATo+,AhKh")));
    QVERIFY(SameCombinations(Current(*w).SeenBlocks, Range("22")));  // untouched
    QCOMPARE(line->text(), QString("QQ+,ATo+,AhKh"));                // the shortest canonical text
    QCOMPARE(Find<QLineEdit>(*w, "txtRange")->text(),
             QString::fromStdString(RangePercentageText(Current(*w))));
    SaveShot(*w, "range_text_line");
  }

  void aBadTextChangesNothingAndShowsTheParsersMessage() {
    WindowData data;
    QVERIFY(data.write("TT+", "", {}));
    auto w = data.openShown();
    auto* line = Find<RangeTextLine>(*w, "txtRangeText");
    const PlayerProfile before = Current(*w);
    TypeInto(line, "QQ+,AX,KK");
    Key(Qt::Key_Return);
    QVERIFY(Current(*w) == before);
    QVERIFY(line->hasError());
    QCOMPARE(line->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(line->toolTip(), QString("unknown token 'AX' at 5"));
    auto* error = Find<QLabel>(*w, "lblRangeTextError");
    QVERIFY(!error->isHidden());
    QCOMPARE(error->text(), QString("unknown token 'AX' at 5"));
    QCOMPARE(line->selectedText(), QString("AX"));  // ready to be typed over
    SaveShot(*w, "range_text_error");

    // Esc puts the range's own text back; the error goes.
    Key(Qt::Key_Escape);
    QCOMPARE(line->text(), QString("TT+"));
    QVERIFY(!line->hasError());
    QVERIFY(error->isHidden());
  }

  void pasteAndCopyThroughTheRangeMenuKeys() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    ClickBlock(*w, "72");  // a grid click: the focus goes to the board box
    QCOMPARE(Focus(), Find<QWidget>(*w, "txtBoard"));
    QGuiApplication::clipboard()->setText("JJ+, AKs\nKhQh");
    Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AA,KK,QQ,JJ,AKs,KhQh")));
    QCOMPARE(CountRangeHands(Current(*w)), 24 + 4 + 1);
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Paste Range"));

    // Seen through the menu item (no key of its own); copying gives the canonical texts.
    QGuiApplication::clipboard()->setText("22-44");
    Find<QAction>(*w, "mnuPasteSeenRange")->trigger();
    QVERIFY(SameCombinations(Current(*w).SeenBlocks, Range("22,33,44")));
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("JJ+,AKs,KhQh"));
    Find<QAction>(*w, "mnuCopySeenRange")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("44-22"));

    // A clipboard without a range changes nothing and says why.
    const PlayerProfile before = Current(*w);
    QGuiApplication::clipboard()->setText("hello");
    Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Current(*w) == before);
    QCOMPARE(Find<RangeTextLine>(*w, "txtRangeText")->toolTip(),
             QString("unknown token 'hello' at 1"));
    Find<QAction>(*w, "mnuPasteSeenRange")->trigger();
    QVERIFY(Current(*w) == before);
    QCOMPARE(data.messages.shown.last(),
             QString("The clipboard holds no range text: unknown token 'hello' at 1"));
  }

  // Every kind of range command through real input, then all undone and redone with the keys:
  // each state comes back exactly (the profile's blocks and the box).
  void undoAndRedoRestoreEveryStateExactly() {
    WindowData data;
    QVERIFY(data.write("", "", {"mnuSimplifyOutput|False"}));
    auto w = data.openShown();
    std::vector<State> states{StateOf(*w)};
    QStringList labels;
    auto record = [&](const QString& label) {
      states.push_back(StateOf(*w));
      labels << label;
      QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), "Undo " + label);
    };

    ClickBlock(*w, "AKs");
    record("Click AKs");
    ClickBlock(*w, "KQs", Qt::LeftButton, Qt::ShiftModifier);
    record("Click KQs");
    Click(Pictures(*w)[0]);
    record("Suit Picture");
    ClickBlock(*w, "QQ", Qt::RightButton);
    record("Right Click QQ");
    ClickBlock(*w, "T9s", Qt::LeftButton, Qt::ControlModifier);
    record("Ctrl+Click T9s");
    ClickBlock(*w, "77", Qt::LeftButton, Qt::AltModifier);
    record("Alt+Click 77");
    // The same ladder by the keys Linux desktops leave to the program.
    ClickBlock(*w, "66", Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    record("Shift+Ctrl+Click 66");
    Click(*w, "cmdAnyBroadway");
    record("Any Broadway");
    Click(*w, "cmdClearOnBlocks");
    record("Clear On");
    DragOver(*w, {"A9s", "A8s", "A7s"});
    record("Paint");

    // A drag of the slider's thumb: press, moves, release; one step.
    auto* slider = Find<QSlider>(*w, "Slider1");
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
    for (int x : {20, 40, 60}) QTest::mouseMove(slider, QPoint(x, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(60, slider->height() / 2));
    record("Range Slider");

    TypeInto(Find<QWidget>(*w, "txtRange"), "5");
    Key(Qt::Key_Return);
    record("Range Percentage");
    TypeInto(Find<QWidget>(*w, "txtRangeText"), "KK+,AhKh,T9s");
    Key(Qt::Key_Return);
    record("Range Text");
    QGuiApplication::clipboard()->setText("22-55");
    Find<QAction>(*w, "mnuPasteSeenRange")->trigger();
    record("Paste Seen Range");

    Find<CardBox>(*w, "txtMyHand")->setText("2c2d");
    Find<CardBox>(*w, "txtBoard")->setText("Tc8h3s");
    Key(Qt::Key_F5);  // Cook from anywhere
    auto* tv = Find<QTreeWidget>(*w, "TV");
    const auto found = tv->findItems("5h 5s", Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    Find<CardBox>(*w, "txtBoard")->setText("");
    tv->setCurrentItem(found.first());
    Find<QAction>(*w, "mnuAdd2Range")->trigger();
    QVERIFY(states.back().On != Current(*w).OnBlocks);
    record("Add to Range");
    Click(*w, "cmdClearAllBlocks");
    record("Clear All");

    // Undo with the auto preflop equity on: the equity follows each restored range.
    Find<QAction>(*w, "mnuAutoPFEquityCalc")->setChecked(true);
    auto* equityTimer = Find<QTimer>(*w, "tmrCalcEquity");
    ClickBlock(*w, "72");                 // the focus on the board box, as after any grid click
    Key(Qt::Key_Z, Qt::ControlModifier);  // undoes the click
    const int steps = static_cast<int>(labels.size());
    for (int n = steps; n > 0; --n) {
      const State& s = states[n];
      QVERIFY2(Current(*w).OnBlocks == s.On, qPrintable(labels[n - 1]));
      QVERIFY2(Current(*w).SeenBlocks == s.Seen, qPrintable(labels[n - 1]));
      // The box shows its text of that moment, unless the grid's repaint rule counts the range
      // afresh: a ranking row's figure does not describe a grid whose doubled or partial
      // blocks are no longer selected.
      const QString box = Find<QLineEdit>(*w, "txtRange")->text();
      if (box != s.Box) QCOMPARE(box, QString::fromStdString(RangePercentageText(Current(*w))));
      QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), "Undo " + labels[n - 1]);
      Key(Qt::Key_Z, Qt::ControlModifier);
      QVERIFY(equityTimer->isActive());
    }
    QVERIFY(Current(*w).OnBlocks == states[0].On);
    QVERIFY(!Find<QAction>(*w, "mnuUndo")->isEnabled());
    // Undone, the grid shows the plain colours again: no block is left selected or filled.
    for (int i = 0; i < BlockCount; ++i)
      QCOMPARE(w->block(i)->backColour(), ToQColor(w->grid().BlockBaseColours[i]));

    for (int n = 1; n <= steps; ++n) {
      QCOMPARE(Find<QAction>(*w, "mnuRedo")->text(), "Redo " + labels[n - 1]);
      // Both redo keys: Ctrl+Shift+Z and Ctrl+Y.
      if (n % 2)
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      else
        Key(Qt::Key_Y, Qt::ControlModifier);
      QVERIFY2(Current(*w).OnBlocks == states[n].On, qPrintable(labels[n - 1]));
      QVERIFY2(Current(*w).SeenBlocks == states[n].Seen, qPrintable(labels[n - 1]));
    }
  }

  // A held key moves the range tick by tick; the whole hold is one step, and the text line
  // shows the range once the key is let go.
  void aHeldSliderKeyIsOneStep() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    auto* slider = Find<QSlider>(*w, "Slider1");
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    Key(Qt::Key_Z, Qt::ControlModifier);  // the click's own step
    QVERIFY(!Find<QAction>(*w, "mnuUndo")->isEnabled());
    slider->setFocus();
    QTest::keyPress(Focus(), Qt::Key_End);
    QTRY_COMPARE(CountRangeHands(Current(*w)), TotalStartingHands);
    QTest::keyRelease(Focus(), Qt::Key_End);
    QCOMPARE(Find<RangeTextLine>(*w, "txtRangeText")->text(),
             QString::fromStdString(WriteRange(Current(*w).OnBlocks)));
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Range Slider"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CountRangeHands(Current(*w)), 0);
    QVERIFY(!Find<QAction>(*w, "mnuUndo")->isEnabled());
  }

  // The range box keeps what is typed into it with the profile; an undo puts back what the
  // box showed before the typing, not the typed text beside a range it does not describe.
  void undoPutsBackTheBoxTextShownBeforeTheTyping() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.openShown();
    auto* box = Find<QLineEdit>(*w, "txtRange");
    const QString shown = box->text();
    QCOMPARE(shown, QString::fromStdString(RangePercentageText(Current(*w))));
    auto* undo = Find<QAction>(*w, "mnuUndo");

    TypeInto(box, "5");
    Key(Qt::Key_Return);
    QCOMPARE(undo->text(), QString("Undo Range Percentage"));
    undo->trigger();
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AA")));
    QCOMPARE(box->text(), shown);

    // A typed text left without Enter, then a grid click.
    TypeInto(box, "12");
    ClickBlock(*w, "KK");
    undo->trigger();
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AA")));
    QCOMPARE(box->text(), shown);
  }

  // After a drag of the thumb the slider has the focus, so Ctrl is a key held on the slider,
  // whose repeat reapplies the slider's rows: it must not put them back over what Ctrl+Z (or
  // Ctrl+Y) restores. The keys are held as a hand holds them, long enough for the repeat.
  void undoAndRedoKeysWorkWhileTheSliderHasTheFocus() {
    WindowData data;
    QVERIFY(data.write("AKs", "", {}));
    auto w = data.openShown();
    auto* slider = Find<QSlider>(*w, "Slider1");
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
    for (int x : {20, 40, 60}) QTest::mouseMove(slider, QPoint(x, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(60, slider->height() / 2));
    QCOMPARE(Focus(), slider);
    const RangeBlocks dragged = Current(*w).OnBlocks;
    QVERIFY(!SameCombinations(dragged, Range("AKs")));

    const auto hold = [](Qt::Key key) {
      QTest::keyPress(Focus(), Qt::Key_Control);
      QTest::qWait(50);
      QTest::keyPress(Focus(), key, Qt::ControlModifier);
      QTest::qWait(50);
      QTest::keyRelease(Focus(), key, Qt::ControlModifier);
      QTest::qWait(50);
      QTest::keyRelease(Focus(), Qt::Key_Control, Qt::ControlModifier);
    };
    hold(Qt::Key_Z);
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AKs")));
    QCOMPARE(Find<QAction>(*w, "mnuRedo")->text(), QString("Redo Range Slider"));
    hold(Qt::Key_Y);
    QVERIFY(Current(*w).OnBlocks == dragged);
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Range Slider"));
    QVERIFY(!Find<QAction>(*w, "mnuRedo")->isEnabled());
  }

  // The slider keeps the focus after a click on it and on the buttons beside it, so the Shift
  // of a Shift+click, held a moment first, goes to the slider: it moves nothing there and must
  // not reapply the slider's rows over the range, nor make the click part of a slider step.
  void aModifierHeldOnTheSliderLeavesTheRangeAlone() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    auto* slider = Find<QSlider>(*w, "Slider1");
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
    Click(*w, "cmdAnyPair");
    QCOMPARE(Focus(), slider);
    QTest::keyPress(Focus(), Qt::Key_Shift);
    QTest::qWait(50);
    ClickBlock(*w, "AKs", Qt::LeftButton, Qt::ShiftModifier);
    QTest::keyRelease(slider, Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("22+,AKs")));
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Click AKs"));
  }

  void eachProfileKeepsItsOwnHistory() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    ClickBlock(*w, "AA");
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    TypeInto(combo, "Nit");
    Key(Qt::Key_Return);  // a new profile, current now
    QCOMPARE(QString::fromStdString(Current(*w).Name), QString("Nit"));
    QVERIFY(!Find<QAction>(*w, "mnuUndo")->isEnabled());
    ClickBlock(*w, "KK");
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCOMPARE(QString::fromStdString(Current(*w).Name), QString("Villain"));
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Click AA"));
    Find<QAction>(*w, "mnuUndo")->trigger();
    QCOMPARE(w->profiles().Profiles[0].OnBlocks[Index("AA")].ComboCount, 0);
    QCOMPARE(w->profiles().Profiles[1].OnBlocks[Index("KK")].ComboCount, 6);
  }

  void aDragOverARowPaintsItAndIsOneUndoStep() {
    WindowData data;
    QVERIFY(data.write("J9s", "", {}));
    auto w = data.openShown();
    const PlayerProfile before = Current(*w);
    // A fast stroke: the pointer's positions skip JTs, J9s and J8s; they are painted too.
    DragOver(*w, {"JJ", "J7s"});
    for (const char* name : {"JJ", "JTs", "J9s", "J8s", "J7s"})
      QVERIFY2(Current(*w).OnBlocks[Index(name)].Complete, name);
    QCOMPARE(Current(*w).OnBlocks[Index("J6s")].ComboCount, 0);
    QCOMPARE(Current(*w).OnBlocks[Index("QJs")].ComboCount, 0);
    SaveShot(*w, "drag_painted_row");
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Paint"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Current(*w).OnBlocks == before.OnBlocks);
    QVERIFY(!Find<QAction>(*w, "mnuUndo")->isEnabled());

    // Starting on a block in the range removes; the right button paints the Seen range.
    DragOver(*w, {"J9s", "J8s"});         // J9s is not selected: the first click fills it
    DragOver(*w, {"J9s", "J8s", "J7s"});  // now selected: the drag takes them out
    QCOMPARE(Current(*w).OnBlocks[Index("J9s")].ComboCount, 0);
    QCOMPARE(Current(*w).OnBlocks[Index("J7s")].ComboCount, 0);
    DragOver(*w, {"22", "33"}, Qt::RightButton);
    QCOMPARE(Current(*w).SeenBlocks[Index("22")].ComboCount, 6);
    QCOMPARE(Current(*w).SeenBlocks[Index("33")].ComboCount, 6);
    QCOMPARE(Current(*w).OnBlocks[Index("33")].ComboCount, 0);

    // A press and release without a move is a plain click, modifiers and all.
    ClickBlock(*w, "T9s", Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(Current(*w).OnBlocks[Index("AT")].ComboCount, 12);
  }

  // The pointer leaves the grid above the top row and comes back at its far end: the blocks
  // it went round are not painted, as if it had crossed them.
  void aDragThatLeavesTheGridPaintsOnlyTheBlocksPassed() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    LabelButton* first = Block(*w, "AA");
    const auto over = [&](const char* name, int dy) {
      LabelButton* b = Block(*w, name);
      return first->mapFromGlobal(b->mapToGlobal(b->rect().center() + QPoint(0, dy)));
    };
    const int above = -2 * first->height();
    QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
    QTest::mouseMove(first, over("AKs", 0));
    QTest::mouseMove(first, over("AKs", above));
    QTest::mouseMove(first, over("A2s", above));
    QTest::mouseMove(first, over("A2s", 0));
    QTest::mouseMove(first, over("K2s", 0));
    QTest::mouseRelease(first, Qt::LeftButton, {}, over("K2s", 0));
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AA,AKs,A2s,K2s")));
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Paint"));

    // Leaving before any other block was reached: only the pressed block and the one the
    // pointer comes back to.
    Click(*w, "cmdClearAllBlocks");
    first = Block(*w, "AA");
    QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
    QTest::mouseMove(first, over("AA", above));
    QTest::mouseMove(first, over("A2s", above));
    QTest::mouseMove(first, over("A2s", 0));
    QTest::mouseRelease(first, Qt::LeftButton, {}, over("A2s", 0));
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AA,A2s")));
  }

  // A second button pressed and let go during a drag belongs to the drag: the stroke goes on
  // and ends with the first button, one step, rather than ending at the second button and
  // taking the first button's release for a click that empties the pressed block again.
  void aSecondButtonDuringADragLeavesTheStrokeGoingOn() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    LabelButton* first = Block(*w, "AA");
    const auto over = [&](const char* name) {
      LabelButton* b = Block(*w, name);
      return first->mapFromGlobal(b->mapToGlobal(b->rect().center()));
    };
    QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
    QTest::mouseMove(first, over("AKs"));
    QTest::mousePress(first, Qt::RightButton, {}, over("AKs"));
    QTest::mouseRelease(first, Qt::RightButton, {}, over("AKs"));
    QTest::mouseMove(first, over("AQs"));
    QTest::mouseRelease(first, Qt::LeftButton, {}, over("AQs"));
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AA,AKs,AQs")));
    QVERIFY(SameCombinations(Current(*w).SeenBlocks, Range("")));
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Paint"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("")));
  }

  void aDragOverSuitPicturesSwitchesThemAll() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    ClickBlock(*w, "AKs");
    const QList<LabelButton*> pictures = Pictures(*w);
    LabelButton* first = pictures[0];
    QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
    QPoint at;
    for (int k : {5, 10}) {
      at = first->mapFromGlobal(pictures[k]->mapToGlobal(pictures[k]->rect().center()));
      QTest::mouseMove(first, at);
    }
    QTest::mouseRelease(first, Qt::LeftButton, {}, at);
    QCOMPARE(Current(*w).OnBlocks[Index("AKs")].ComboCount, 1);
    QCOMPARE(Find<QAction>(*w, "mnuUndo")->text(), QString("Undo Paint Suit Pictures"));

    // A fast stroke: one move from the first picture to the last passes the two between.
    Key(Qt::Key_Z, Qt::ControlModifier);
    ClickBlock(*w, "AKs");  // selected again, still full
    QCOMPARE(Current(*w).OnBlocks[Index("AKs")].ComboCount, 4);
    QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
    at = first->mapFromGlobal(pictures[15]->mapToGlobal(pictures[15]->rect().center()));
    QTest::mouseMove(first, at);
    QTest::mouseRelease(first, Qt::LeftButton, {}, at);
    QCOMPARE(Current(*w).OnBlocks[Index("AKs")].ComboCount, 0);
  }

  // Counted by hand. My Hand AcKd, board Ah7d2c: of AA only AdAs lives; of AKs only AsKs.
  void countsLineAndTooltipsFollowTheRangeTheHandAndTheBoard() {
    WindowData data;
    QVERIFY(data.write("AA, AKs", "QQ", {}));
    auto w = data.openShown();
    auto* counts = Find<QLabel>(*w, "lblRangeCounts");
    QVERIFY(!counts->isHidden());
    Find<CardBox>(*w, "txtMyHand")->setText("");  // no hand yet (the first run's is AcKd)
    Find<CardBox>(*w, "txtBoard")->setText("");
    QCOMPARE(counts->text(), QString("16 combinations in range (1.2 % of 1326), 16 live"));
    TypeInto(Find<QWidget>(*w, "txtMyHand"), "AcKd");
    QCOMPARE(counts->text(), QString("16 combinations in range (1.2 % of 1326), 11 live"));
    TypeInto(Find<QWidget>(*w, "txtBoard"), "Ah7d2c");
    QCOMPARE(counts->text(), QString("16 combinations in range (1.2 % of 1326), 8 live"));
    QCOMPARE(Block(*w, "AKs")->toolTip(),
             QString("AKs: 4 of 4 in range, 3 dead: Ac in My Hand, Kd in My Hand, Ah on the "
                     "board"));
    QCOMPARE(Block(*w, "QQ")->toolTip(), QString("QQ: 6 of 6 in range (0 On, 6 Seen)"));
    QCOMPARE(Block(*w, "72")->toolTip(), QString("72o: 0 of 12 in range"));
    ClickBlock(*w, "KK");
    QCOMPARE(counts->text(), QString("22 combinations in range (1.7 % of 1326), 11 live"));
    SaveShot(*w, "counts_line");
  }

  void cookAndCalcEquityKeysWorkFromAnywhere() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.openShown();
    Find<CardBox>(*w, "txtMyHand")->setText("KcKd");
    Find<CardBox>(*w, "txtBoard")->setText("Tc8h3s");
    TypeInto(Find<QWidget>(*w, "txtRangeText"), "");  // the focus anywhere but a button
    Key(Qt::Key_F6);
    QCOMPARE(Find<QLabel>(*w, "lblMyEquity")->text(), QString("8.4%"));
    Key(Qt::Key_F5);
    QVERIFY(Find<QTreeWidget>(*w, "TV")->topLevelItemCount() > 0);
    QVERIFY(Find<QWidget>(*w, "cmdCheckPossibleHands")->toolTip().contains("F5"));
    QVERIFY(Find<QWidget>(*w, "cmdCalcEquity")->toolTip().contains("F6"));
  }

  void everyControlSaysWhatItDoes() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    for (const char* name : {"lblOptions",        "lblHelp",
                             "lblWebsite",        "txtMyHand",
                             "txtBoard",          "cmdCheckPossibleHands",
                             "cmdCalcEquity",     "TV",
                             "Slider1",           "txtRange",
                             "cmbPlayer",         "cmdAll",
                             "cmdAnySuited",      "cmdAnyBroadway",
                             "cmdAnyPair",        "cmdClearOnBlocks",
                             "cmdClearAllBlocks", "cmdClearSeenBlocks",
                             "txtRangeText",      "lblRangeCounts",
                             "lblSave",           "lblDelete"})
      QVERIFY2(!Find<QWidget>(*w, name)->toolTip().isEmpty(), name);
    for (LabelButton* p : Pictures(*w)) QVERIFY(!p->toolTip().isEmpty());
    QVERIFY(!Block(*w, "AA")->toolTip().isEmpty());
    // The card popup's too.
    w->txtBoard_Click();
    QVERIFY(w->cardPopup());
    for (QWidget* c : w->cardPopup()->findChildren<QWidget*>())
      if (!c->objectName().startsWith("Image") && !c->objectName().isEmpty())
        QVERIFY2(!c->toolTip().isEmpty(), qPrintable(c->objectName()));
  }

  void profilesGoOutAndComeBackAsText() {
    WindowData data;
    QVERIFY(data.write("TT+,AhKd", "22", {}));
    FileAnswers files;
    auto w = data.openShown(&files);
    const QString library = data.dir.filePath("library.txt");
    files.answers = {library};
    Find<QAction>(*w, "mnuExportProfiles")->trigger();
    QFile f(library);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("# Davud Varnok player profiles: Name: On range | Seen range\n"
                                     "Villain: TT+,AhKd | 22\n"));
    f.close();

    // A file with a bad line imports nothing and names the line.
    QVERIFY(data.writeFile("bad.txt", "Nit: QQ+ | \nFish: K9s, QX | \n"));
    files.answers = {data.dir.filePath("bad.txt")};
    Find<QAction>(*w, "mnuImportProfiles")->trigger();
    QCOMPARE(w->profiles().ProfileCount(), 1);
    QVERIFY(data.messages.shown.last().endsWith(": line 2: On range: unknown token 'QX' at 12"));

    QVERIFY(data.writeFile("good.txt", "Nit: QQ+ | \nVillain: AA | KK\n"));
    files.answers = {data.dir.filePath("good.txt")};
    Find<QAction>(*w, "mnuImportProfiles")->trigger();
    QCOMPARE(w->profiles().ProfileCount(), 2);
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("AA")));  // the current one, updated
    QVERIFY(SameCombinations(w->profiles().Profiles[1].OnBlocks, Range("QQ+")));
    QCOMPARE(Find<QComboBox>(*w, "cmbPlayer")->count(), 2);
    QVERIFY(data.messages.shown.last().endsWith(": 1 created, 1 updated"));
    // The current profile's import is one undo step.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameCombinations(Current(*w).OnBlocks, Range("TT+,AhKd")));
  }
};

QTEST_MAIN(EditTest)
#include "edit_test.moc"
