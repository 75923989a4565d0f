// The card selection popup on the real main window, offscreen: opened by a click on a card
// box or its caption, cards picked with the mouse, OK writing them into the box, the two
// automatic options and what is remembered of them.
#include "window/card_popup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTreeWidget>
#include <QtTest>

#include "cards/card_selection.h"
#include "widget_helpers.h"
#include "window/card_box.h"
#include "window/label_button.h"
#include "window/qt_colours.h"
#include "window_fixture.h"

using namespace dv;

namespace {

using test::Click;
using test::Find;

// Clicking a text box means clicking its viewport, which is what gets the mouse.
void ClickBox(MainWindow& w, const char* name) { Click(Find<CardBox>(w, name)->viewport()); }

// Finds the tile by its caption. An unknown caption ends the run through qFatal, so callers can
// click the result without a null check.
LabelButton* Tile(CardPopup& popup, const QString& caption) {
  for (int i = 0; i < CardTileCount; ++i)
    if (popup.card(i)->text() == caption) return popup.card(i);
  qFatal("no tile %s", qPrintable(caption));
}

// Clicks in the given order. A click toggles: picking a card whose tile is already selected drops
// it, which several cases below use to swap one card for another.
void Pick(CardPopup& popup, const QStringList& cards) {
  for (const QString& card : cards) Click(Tile(popup, card));
}

// Reads the selection from the yellow background, so it checks what is painted and not the popup's
// model. The captions come in tile order, whatever the order of the clicks: clubs, diamonds,
// hearts, spades, and from the ace down within a suit.
QStringList SelectedCaptions(CardPopup& popup) {
  QStringList selected;
  for (int i = 0; i < CardTileCount; ++i)
    if (popup.card(i)->backColour() == QColor(255, 255, 0)) selected << popup.card(i)->text();
  return selected;
}

// The suit colour of every character of the box, as the user sees it.
QList<QColor> Colours(CardBox* box) {
  QList<QColor> list;
  QTextCursor c(box->document());
  // charFormat() describes the character before the cursor, so position i gives the colour of
  // character i - 1. That is why the loop starts at 1 and includes the size.
  for (int i = 1; i <= box->text().size(); ++i) {
    c.setPosition(i);
    list << c.charFormat().foreground().color();
  }
  return list;
}

// Opened without text mode so that the "\r\n" line ends survive, since the callers search for
// them. A file that cannot be opened gives an empty string, which fails those searches.
QString SavedPrefs(WindowData& data) {
  QFile f(data.dir.filePath("MyPrefs.ini"));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

// Each slot builds its own WindowData, which holds the files and records the message boxes, and
// opens a main window on it. Unless a case sets other text, the hand box starts with AcKd and the
// board box with Tc8h3s. A popup that is expected to close is held in a QPointer and awaited with
// QTRY_VERIFY: it is deleted through the event loop, and the QPointer then reads null.
class CardPopupTest : public QObject {
  Q_OBJECT
 private slots:
  // "clicked" is the widget that gets the mouse and "box" the card box the popup must then serve,
  // so a caption has to behave like its box. A hand is exactly 2 cards, a board 3 to 5.
  void opensBesideTheBoxWithItsCards_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("minCards");
    QTest::addColumn<int>("maxCards");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("hand box") << "txtMyHand"
                              << "txtMyHand" << 2 << 2 << QStringList{"Ac", "Kd"};
    QTest::newRow("hand caption") << "lblMyHand"
                                  << "txtMyHand" << 2 << 2 << QStringList{"Ac", "Kd"};
    QTest::newRow("board box") << "txtBoard"
                               << "txtBoard" << 3 << 5 << QStringList{"Tc", "8h", "3s"};
    QTest::newRow("board caption") << "lblBoardCards"
                                   << "txtBoard" << 3 << 5 << QStringList{"Tc", "8h", "3s"};
  }
  void opensBesideTheBoxWithItsCards() {
    QFETCH(QString, clicked);
    QFETCH(QString, box);
    QFETCH(int, minCards);
    QFETCH(int, maxCards);
    QFETCH(QStringList, selected);
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    w->move(100, 80);
    w->show();
    // Positions are compared in global coordinates below, so the window has to be on the screen
    // before the popup is placed against it.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(!w->cardPopup());
    QWidget* target = w->findChild<QWidget*>(clicked);
    // The cast gives null for a caption label, which takes the click itself; a CardBox takes it on
    // its viewport.
    auto* text = qobject_cast<CardBox*>(target);
    Click(text ? text->viewport() : target);

    CardPopup* popup = w->cardPopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->objectName(), QString("frmSelCards"));
    QCOMPARE(popup->windowTitle(), QString("Select Card"));
    QCOMPARE(popup->selection().MinCards(), minCards);
    QCOMPARE(popup->selection().MaxCards(), maxCards);
    QCOMPARE(popup->selection().ForMyHand(), box == "txtMyHand");
    QCOMPARE(SelectedCaptions(*popup), selected);
    // Beside the box it would cover Cook, so it opens 5 pixels below the box, covering neither
    // the box nor Cook nor Calc Equity.
    auto* cardBox = Find<CardBox>(*w, box.toUtf8().constData());
    QCOMPARE(popup->pos(), cardBox->mapToGlobal(QPoint(0, cardBox->height() + 5)));
    for (const char* name : {"cmdCheckPossibleHands", "cmdCalcEquity", "txtMyHand", "txtBoard"}) {
      QWidget* keep = w->findChild<QWidget*>(name);
      const QRect onScreen(keep->mapToGlobal(QPoint(0, 0)), keep->size());
      QVERIFY2(!popup->frameGeometry().intersects(onScreen), name);
    }

    // One column per suit, the ace at the top; unselected tiles in their suit's colour.
    QCOMPARE(popup->card(0)->text(), QString("Ac"));
    // With evenly spaced tiles the two corners fix the grid: columns are (128 - 8) / 3 = 40 pixels
    // apart and rows (320 - 32) / 12 = 24. Tiles are 25 high, so neighbours in a column share one
    // pixel row.
    QCOMPARE(popup->card(0)->geometry(), QRect(8, 32, 33, 25));
    QCOMPARE(popup->card(51)->text(), QString("2s"));
    QCOMPARE(popup->card(51)->geometry(), QRect(128, 320, 33, 25));
    QCOMPARE(Tile(*popup, "Ah")->backColour(), QColor(255, 128, 128));
    QCOMPARE(Tile(*popup, "2d")->backColour(), QColor(128, 128, 255));
    QCOMPARE(Find<QCheckBox>(*popup, "chkAutoOK")->text(), QString("Auto: OK on final click"));
    QCOMPARE(Find<QCheckBox>(*popup, "chkAutoCook")->text(), QString("Auto: Cook on OK"));
    QVERIFY(!Find<QCheckBox>(*popup, "chkAutoOK")->isChecked());
    QVERIFY(!Find<QCheckBox>(*popup, "chkAutoCook")->isChecked());
  }

  void okWritesTheSelectionOrRefuses_data() {
    QTest::addColumn<bool>("forMyHand");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("written");  // empty: refused with the message
    QTest::addColumn<QString>("message");
    const QString notEnough = "You have not selected enough cards";
    // The second click fills the hand, so Qh is not taken. Clubs come before spades in tile order,
    // which makes the result KcAs although As was clicked first.
    QTest::newRow("hand in tile order, a third card ignored")
        << true << "" << QStringList{"As", "Kc", "Qh"} << "KcAs"
        << "";
    QTest::newRow("hand with one card") << true << "AcKd" << QStringList{"Kd"} << "" << notEnough;
    // The popup loads what the box holds, even beyond its maximum. All three typed cards are
    // selected, and the count is refused at OK.
    QTest::newRow("hand typed with three cards") << true << "AcKdQh" << QStringList{} << ""
                                                 << "You have selected too many cards";
    QTest::newRow("board of two") << false << "" << QStringList{"Tc", "8h"} << "" << notEnough;
    QTest::newRow("flop") << false << "" << QStringList{"3s", "Tc", "8h"} << "Tc8h3s"
                          << "";
    QTest::newRow("turn") << false << "Tc8h3s" << QStringList{"9d"} << "Tc9d8h3s"
                          << "";
    // Clicking Tc drops it and Ks takes the free place. Hearts precede spades and the king
    // precedes the three, hence 8hKs3s.
    QTest::newRow("a card dropped, another taken")
        << false << "Tc8h3s" << QStringList{"Tc", "Ks"} << "8hKs3s"
        << "";
    // The box text is read in steps of two characters: "Tc", " 8", "h3", "s". The first alone is a
    // card, so the popup starts with Tc, and the two picks bring the board to three.
    QTest::newRow("spaced box text keeps only what still lines up")
        << false << "Tc 8h3s" << QStringList{"Ah", "Kh"} << "TcAhKh"
        << "";
  }
  void okWritesTheSelectionOrRefuses() {
    QFETCH(bool, forMyHand);
    QFETCH(QString, boxText);
    QFETCH(QStringList, clicks);
    QFETCH(QString, written);
    QFETCH(QString, message);
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    const char* name = forMyHand ? "txtMyHand" : "txtBoard";
    CardBox* box = Find<CardBox>(*w, name);
    // Must come before the click, because the popup takes its starting selection from the box when
    // it opens.
    box->setText(boxText);
    ClickBox(*w, name);
    QPointer<CardPopup> popup = w->cardPopup();
    QVERIFY(popup);
    Pick(*popup, clicks);
    Click(Find<QPushButton>(*popup, "cmdOK"));

    // A refusal changes nothing: the box keeps its text and the popup stays open for another
    // choice. In the table an empty "written" selects this branch, so the success checks below are
    // skipped.
    if (written.isEmpty()) {
      QCOMPARE(data.messages.shown, QStringList{message});
      QCOMPARE(data.messages.shownIcons, QList{MessageLayer::Icon::Information});
      QCOMPARE(box->text(), boxText);
      QVERIFY(popup && popup->isVisible());
      return;
    }
    QVERIFY(data.messages.shown.isEmpty());
    QCOMPARE(box->text(), written);
    QList<QColor> expected;
    // The suit letters stand at the odd positions, and a rank is painted in the colour of its
    // suit. For "KcAs" the loop reads 'c' and 's' and expects four colours, two of each.
    for (int i = 1; i < written.size(); i += 2) {
      const QColor c = ToQColor(SuitColour(SuitOf(written[i].toLatin1())));
      expected << c << c;
    }
    QCOMPARE(Colours(box), expected);
    // The window must also have let go of the popup once it is deleted, or the next click on a box
    // would meet a stale pointer.
    QTRY_VERIFY(!popup);
    QVERIFY(!w->cardPopup());
    // Without "Auto: Cook on OK" nothing was cooked.
    QCOMPARE(Find<QTreeWidget>(*w, "TV")->topLevelItemCount(), 0);
  }

  void automaticOkAndCook_data() {
    QTest::addColumn<bool>("autoOK");
    QTest::addColumn<bool>("autoCook");
    QTest::newRow("neither: the popup waits for OK") << false << false;
    QTest::newRow("auto OK: the second card closes it") << true << false;
    QTest::newRow("auto OK and Cook: and cooks") << true << true;
  }
  void automaticOkAndCook() {
    QFETCH(bool, autoOK);
    QFETCH(bool, autoCook);
    WindowData data;
    QVERIFY(data.write("AA, KK", "", {}));
    {
      // This window lives in its own block, so it is destroyed before the second one opens. The
      // second can then know the options from the preferences file alone.
      auto w = data.open();
      // Empties the hand so that the two picks below are what completes it; with AcKd loaded, both
      // places would already be taken.
      Find<CardBox>(*w, "txtMyHand")->setText("");
      ClickBox(*w, "txtMyHand");
      QPointer<CardPopup> popup = w->cardPopup();
      Find<QCheckBox>(*popup, "chkAutoOK")->setChecked(autoOK);
      Find<QCheckBox>(*popup, "chkAutoCook")->setChecked(autoCook);
      // With auto OK on, the second click reaches the maximum of two and closes the popup without
      // a click on OK.
      Pick(*popup, {"Qh", "Qs"});
      auto* tv = Find<QTreeWidget>(*w, "TV");
      if (!autoOK) {
        QVERIFY(popup->isVisible());
        QCOMPARE(Find<CardBox>(*w, "txtMyHand")->text(), QString());
        Click(Find<QPushButton>(*popup, "cmdOK"));
      }
      QTRY_VERIFY(!popup);
      QCOMPARE(Find<CardBox>(*w, "txtMyHand")->text(), QString("QhQs"));
      // A filled tree is the sign that Cook ran. It must be there exactly when auto Cook was
      // ticked, whichever way OK came about.
      QCOMPARE(tv->topLevelItemCount() > 0, autoCook);
      if (autoCook) QVERIFY(!Find<QLabel>(*w, "lblCheckPossibleHands")->text().isEmpty());
      w->close();
    }
    // Remembered by OK: saved at close, and the next popup of the next run starts with them.
    const QString saved = SavedPrefs(data);
    QVERIFY2(saved.contains(QString("SelCardsAutoOK|%1\r\n").arg(autoOK ? "True" : "False")),
             qPrintable(saved));
    QVERIFY(saved.contains(QString("SelCardsAutoCook|%1\r\n").arg(autoCook ? "True" : "False")));
    // The board is clicked this time although the options were set while choosing a hand: both
    // boxes share them.
    auto again = data.open();
    ClickBox(*again, "txtBoard");
    QCOMPARE(Find<QCheckBox>(*again->cardPopup(), "chkAutoOK")->isChecked(), autoOK);
    QCOMPARE(Find<QCheckBox>(*again->cardPopup(), "chkAutoCook")->isChecked(), autoCook);
  }

  void boardAutoOkOnTheFifthCard() {
    WindowData data;
    // The preference line presets the option, so this popup opens with it ticked and no click on
    // the check box is needed.
    QVERIFY(data.write("AA", "", {"SelCardsAutoOK|True"}));
    auto w = data.open();
    ClickBox(*w, "txtBoard");
    QPointer<CardPopup> popup = w->cardPopup();
    QVERIFY(Find<QCheckBox>(*popup, "chkAutoOK")->isChecked());
    // The board starts with three cards, so this is the fourth and the 2c below the fifth. Auto OK
    // waits for the maximum, not for the minimum of three that OK would already accept.
    Pick(*popup, {"9d"});
    QVERIFY(popup->isVisible());  // a turn is a board too, but the box takes a river
    Pick(*popup, {"2c"});
    QTRY_VERIFY(!popup);
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), QString("Tc2c9d8h3s"));
  }

  void rightClickClearsAndCancelKeepsEverything() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    ClickBox(*w, "txtBoard");
    QPointer<CardPopup> popup = w->cardPopup();
    Find<QCheckBox>(*popup, "chkAutoOK")->setChecked(true);
    Find<QCheckBox>(*popup, "chkAutoCook")->setChecked(true);
    LabelButton* tile = Tile(*popup, "7d");
    // The right click lands on a tile that is not selected and still clears the whole selection:
    // it concerns the popup, not the tile under the mouse.
    QTest::mouseClick(tile, Qt::RightButton, {}, tile->rect().center());
    QVERIFY(SelectedCaptions(*popup).isEmpty());
    Click(Find<QPushButton>(*popup, "cmdCancel"));
    QTRY_VERIFY(!popup);
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), QString("Tc8h3s"));

    ClickBox(*w, "txtBoard");  // loaded afresh: the ticks were not taken over
    popup = w->cardPopup();
    QVERIFY(!Find<QCheckBox>(*popup, "chkAutoOK")->isChecked());
    QVERIFY(!Find<QCheckBox>(*popup, "chkAutoCook")->isChecked());
    QCOMPARE(SelectedCaptions(*popup), QStringList({"Tc", "8h", "3s"}));
    // Closing writes the preferences. Cancel did not take the tick over, so the saved option is
    // still False.
    w->close();
    QVERIFY(SavedPrefs(data).contains("SelCardsAutoOK|False\r\n"));
  }

  // Escape cancels from the box that kept the keyboard and from the popup itself; while open
  // the tiles follow what is typed in the box.
  void escapeClosesAndTheTilesFollowTheTypedText() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    ClickBox(*w, "txtMyHand");
    QPointer<CardPopup> popup = w->cardPopup();
    auto* hand = Find<CardBox>(*w, "txtMyHand");
    // The caret goes to the end first so that the two Backspaces remove "Kd" and leave "Ac".
    QTest::keyClick(hand, Qt::Key_End);
    QTest::keyClick(hand, Qt::Key_Backspace);
    QTest::keyClick(hand, Qt::Key_Backspace);
    QCOMPARE(SelectedCaptions(*popup), QStringList({"Ac"}));
    QTest::keyClicks(hand, "Qh");
    QCOMPARE(SelectedCaptions(*popup), QStringList({"Ac", "Qh"}));
    QTest::keyClick(hand, Qt::Key_Escape);
    QTRY_VERIFY(!popup);
    QCOMPARE(hand->text(), QString("AcQh"));  // Cancel leaves the box as typed

    ClickBox(*w, "txtBoard");
    popup = w->cardPopup();
    // The key goes to the popup here and not to a box, since both must handle Escape by
    // themselves.
    QTest::keyClick(popup.data(), Qt::Key_Escape);
    QTRY_VERIFY(!popup);
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), QString("Tc8h3s"));
  }

  // Typed cards take their suit's colour at once, a bad one black, the caret where it was.
  void typedCardsAreColouredAsTheyCome() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    auto* board = Find<CardBox>(*w, "txtBoard");
    board->setFocus();
    // Selects the board's old text, so the first typed character replaces it.
    QTest::keyClick(board, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(board, "Ah2x");
    const auto colourAt = [board](int position) {
      QTextCursor c(board->document());
      c.setPosition(position + 1);  // the format of the character before the cursor
      return c.charFormat().foreground().color();
    };
    QCOMPARE(colourAt(1), QColor(255, 0, 0));  // h
    QCOMPARE(colourAt(0), QColor(255, 0, 0));  // A takes its card's colour
    QCOMPARE(colourAt(3), QColor(0, 0, 0));    // x is no suit
    // Typing in front shifts the cards already there by two places. Recolouring touches the whole
    // text on the way and must not move the caret, or the "c" would land apart from its "9".
    QTest::keyClick(board, Qt::Key_Home);
    QTest::keyClicks(board, "9c");
    QCOMPARE(board->textCursor().position(), 2);  // the caret stays after what was typed
    QCOMPARE(board->text(), QString("9cAh2x"));
    // After the insertion character 1 is the new club and character 3 the heart that was at 1
    // before, so colours are checked against the new pairs.
    QCOMPARE(colourAt(1), QColor(0, 192, 0));
    QCOMPARE(colourAt(3), QColor(255, 0, 0));
  }

  void clickingTheOtherBoxReinitialisesTheOpenPopup() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    ClickBox(*w, "txtMyHand");
    CardPopup* popup = w->cardPopup();
    Pick(*popup, {"2c"});  // left pending
    ClickBox(*w, "txtBoard");
    // The same popup object is reused, so the pointer stays valid, but limits and selection are
    // now the board's.
    QCOMPARE(w->cardPopup(), popup);
    QVERIFY(!popup->selection().ForMyHand());
    QCOMPARE(SelectedCaptions(*popup), QStringList({"Tc", "8h", "3s"}));
    // Ac is also in the hand, and the popup takes it for the board all the same. A card held twice
    // is reported by Cook and Calc Equity, not here.
    Pick(*popup, {"Ac"});
    Click(Find<QPushButton>(*popup, "cmdOK"));
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), QString("AcTc8h3s"));
    QCOMPARE(Find<CardBox>(*w, "txtMyHand")->text(), QString("AcKd"));
  }

  // Cards chosen on the popup are a new spot as typed ones are: the figures of the old one go;
  // OK on the cards the box already holds leaves them.
  void okWithOtherCardsBlanksTheEquityShown_data() {
    // In the swapped cases the first click drops a card the box holds and the second takes another
    // in its place. With no clicks, OK writes back the text that is already there.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("blanked");
    QTest::newRow("board: a card swapped") << "txtBoard" << QStringList{"3s", "Qs"} << true;
    QTest::newRow("hand: a card swapped") << "txtMyHand" << QStringList{"Kd", "2h"} << true;
    QTest::newRow("board: the same cards") << "txtBoard" << QStringList{} << false;
  }
  void okWithOtherCardsBlanksTheEquityShown() {
    QFETCH(QString, box);
    QFETCH(QStringList, clicks);
    QFETCH(bool, blanked);
    WindowData data;
    QVERIFY(data.write("QQ+, AKs", "", {}));
    auto w = data.open();
    // The figures must exist before the popup opens; otherwise an empty label afterwards would
    // prove nothing.
    Click(*w, "cmdCalcEquity");
    auto* my = Find<QLabel>(*w, "lblMyEquity");
    auto* opp = Find<QLabel>(*w, "lbloppEquity");
    const QString shown = my->text();
    QVERIFY(!shown.isEmpty());
    ClickBox(*w, box.toUtf8().constData());
    QPointer<CardPopup> popup = w->cardPopup();
    Pick(*popup, clicks);
    Click(Find<QPushButton>(*popup, "cmdOK"));
    QTRY_VERIFY(!popup);
    QCOMPARE(my->text(), blanked ? QString() : shown);
    QCOMPARE(opp->text().isEmpty(), blanked);
    // The coloured background belongs to the figure and has to go and stay with it.
    QCOMPARE(my->autoFillBackground(), !blanked);
    QVERIFY(data.messages.shown.isEmpty());
  }

  // Cook and Calc Equity stay beside the open popup to be clicked: recolouring the box's cards
  // changes no card, so the tiles picked and not yet taken stay picked.
  void cookWhileOpenKeepsThePickedTiles() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    ClickBox(*w, "txtBoard");
    QPointer<CardPopup> popup = w->cardPopup();
    // 9d is selected on the popup but not yet in the box, so Cook and Calc Equity below still work
    // on the flop Tc8h3s.
    Pick(*popup, {"9d"});
    Click(*w, "cmdCheckPossibleHands");
    Click(*w, "cmdCalcEquity");
    QVERIFY(data.messages.shown.isEmpty());
    QCOMPARE(SelectedCaptions(*popup), QStringList({"Tc", "9d", "8h", "3s"}));
    Click(Find<QPushButton>(*popup, "cmdOK"));
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), QString("Tc9d8h3s"));
  }

  void closingTheWindowUnloadsThePopup() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    w->show();
    ClickBox(*w, "txtMyHand");
    QPointer<CardPopup> popup = w->cardPopup();
    QVERIFY(popup && popup->isVisible());
    // The main window object is still alive after close(), so the popup has to go because of the
    // closing itself and not through the destruction of its owner.
    w->close();
    QTRY_VERIFY(!popup);
  }
};

// Supplies main() with the application object and runs the private slots. The .moc include after
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CardPopupTest)
#include "card_popup_test.moc"
