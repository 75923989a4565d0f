// The range controls and the player selector on the real main window, offscreen: grid clicks
// with their buttons and keys, the suit pictures, the Clear and quick-select buttons, the
// slider, the range box, saving and deleting profiles, and what reaches the profile file.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <set>

#include "range/range_size.h"
#include "range/ranking.h"
#include "session/player_selector.h"
#include "storage/profile_file.h"
#include "widget_helpers.h"
#include "window/card_box.h"
#include "window/label_button.h"
#include "window/qt_colours.h"
#include "window/window_texts.h"
#include "window_fixture.h"

using namespace dv;

namespace {

using test::Block;
using test::Click;
using test::ClickBlock;
using test::Find;
using test::Index;
using test::Pictures;

// The pictures the panel shows (the window itself is never shown, so "not hidden").
QList<int> ShownPictures(MainWindow& w) {
  QList<int> shown;
  for (LabelButton* p : Pictures(w))
    if (!p->isHidden()) shown << p->index();
  return shown;
}

const PlayerProfile& Current(MainWindow& w) { return w.profiles().Profiles[w.currentProfile()]; }

QString BoxText(MainWindow& w) { return Find<QLineEdit>(w, "txtRange")->text(); }

QColor TextColour(QWidget* widget) { return widget->palette().color(QPalette::Text); }

// Replaces the player selector's text as a keyboard does: the keys go to the combo box, which is
// the focus widget (its line edit's focus proxy), never to the line edit inside it.
void TypeInSelector(QComboBox* combo, const QString& text) {
  QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(combo, text);
}

const ColourScheme Scheme;
const QColor Red = ToQColor(0x0000FFu);

}  // namespace

class RangeTest : public QObject {
  Q_OBJECT
 private slots:
  void blockClick_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("onCombos");
    QTest::addColumn<int>("seenCombos");
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<QColor>("pictureColour");
    QTest::addColumn<QColor>("blockColour");
    QTest::addColumn<bool>("seenShown");
    const QList<int> suited{0, 5, 10, 15}, pairs{4, 8, 9, 12, 13, 14};
    const QColor onEdit = ToQColor(Scheme.OnEditColour), seenEdit = ToQColor(Scheme.SeenEditColour);
    QTest::newRow("left on AKs: On, selected, suited pictures")
        << "AKs" << int(Qt::LeftButton) << 0 << 4 << 0 << suited << onEdit
        << ToQColor(Scheme.OnSelectedColour) << false;
    QTest::newRow("right on QQ: Seen, pair pictures, Seen label")
        << "QQ" << int(Qt::RightButton) << 0 << 0 << 6 << pairs << seenEdit << seenEdit << true;
    QTest::newRow("Ctrl+Alt on AKs: just to see, nothing held")
        << "AKs" << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::AltModifier) << 0 << 0
        << suited << ToQColor(SuitOffColour) << ToQColor(Scheme.OnSelectedColour) << false;
    QTest::newRow("middle on AKs: nothing")
        << "AKs" << int(Qt::MiddleButton) << 0 << 0 << 0 << QList<int>() << onEdit
        << ToQColor(Scheme.SuitedBaseColour) << false;
  }
  void blockClick() {
    QFETCH(QString, block);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(int, onCombos);
    QFETCH(int, seenCombos);
    QFETCH(QList<int>, pictures);
    QFETCH(QColor, pictureColour);
    QFETCH(QColor, blockColour);
    QFETCH(bool, seenShown);
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    ClickBlock(*w, block, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Current(*w).OnBlocks[Index(block)].ComboCount, onCombos);
    QCOMPARE(Current(*w).SeenBlocks[Index(block)].ComboCount, seenCombos);
    QCOMPARE(ShownPictures(*w), pictures);
    for (int k : pictures) QCOMPARE(Pictures(*w)[k]->backColour(), pictureColour);
    QCOMPARE(Block(*w, block)->backColour(), blockColour);
    QCOMPARE(!Find<QLabel>(*w, "lblSeen")->isHidden(), seenShown);
    // Every click counts the range into the box.
    QCOMPARE(BoxText(*w), QString::fromStdString(RangePercentageText(Current(*w))));
  }

  void picturesSitInAFourByFourSquare() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    const auto pictures = Pictures(*w);
    QCOMPARE(pictures.size(), 16);
    // Row = first suit, column = second suit; 41 x 25 pixels on a 40 x 24 pitch, so neighbours
    // share their border like the grid's blocks.
    QCOMPARE(pictures[0]->geometry(), QRect(640, 296, 41, 25));
    QCOMPARE(pictures[6]->geometry(), QRect(720, 320, 41, 25));
    QCOMPARE(pictures[15]->geometry(), QRect(760, 368, 41, 25));
  }

  void secondClickEmptiesAndPictureRemovesOneCombination() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    ClickBlock(*w, "AKs");
    ClickBlock(*w, "AKs");
    QCOMPARE(Current(*w).OnBlocks[Index("AKs")].ComboCount, 0);
    QVERIFY(ShownPictures(*w).isEmpty());

    ClickBlock(*w, "AKs");
    Click(Pictures(*w)[5]);  // diamonds with diamonds
    const RangeBlock& aks = Current(*w).OnBlocks[Index("AKs")];
    QCOMPARE(aks.ComboCount, 3);
    QVERIFY(!BlockHasCombo(aks, 1, 1));
    QCOMPARE(Pictures(*w)[5]->backColour(), ToQColor(SuitOffColour));
    Click(Pictures(*w)[5]);
    QCOMPARE(aks.ComboCount, 4);
    QCOMPARE(Pictures(*w)[5]->backColour(), ToQColor(Scheme.OnEditColour));
  }

  void pictureClickWithoutBoardRunsCalcEquity() {
    WindowData data;
    QVERIFY(data.write("", "", {"txtMyHand|QcQd", "txtBoard|"}));
    auto w = data.open();
    ClickBlock(*w, "AKs");
    QVERIFY(Find<QLabel>(*w, "lblMyEquity")->text().isEmpty());
    Click(Pictures(*w)[0]);
    QVERIFY(!Find<QLabel>(*w, "lblMyEquity")->text().isEmpty());
  }

  void clearButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("onLeft");
    QTest::addColumn<bool>("seenLeft");
    QTest::newRow("Clear On") << "cmdClearOnBlocks" << false << true;
    QTest::newRow("Clear Seen") << "cmdClearSeenBlocks" << true << false;
    QTest::newRow("Clear All") << "cmdClearAllBlocks" << false << false;
  }
  void clearButtons() {
    QFETCH(QString, button);
    QFETCH(bool, onLeft);
    QFETCH(bool, seenLeft);
    WindowData data;
    QVERIFY(data.write("AKs", "", {}));
    auto w = data.open();
    ClickBlock(*w, "QQ", Qt::RightButton);
    const QString box = BoxText(*w);
    Click(*w, button.toUtf8().constData());
    QCOMPARE(Current(*w).OnBlocks[Index("AKs")].ComboCount > 0, onLeft);
    QCOMPARE(Current(*w).SeenBlocks[Index("QQ")].ComboCount > 0, seenLeft);
    // The selection is gone: the blocks show what they hold, the panel nothing, On mode again.
    QCOMPARE(Block(*w, "QQ")->backColour(),
             seenLeft ? ToQColor(Scheme.SeenFullColour) : ToQColor(Scheme.PairBaseColour));
    QVERIFY(ShownPictures(*w).isEmpty());
    QVERIFY(Find<QLabel>(*w, "lblSeen")->isHidden());
    // The box states the size of what is left.
    QCOMPARE(BoxText(*w), QString::fromStdString(RangePercentageText(Current(*w))));
    QVERIFY(BoxText(*w) != box || !onLeft || !seenLeft);
    if (!onLeft && !seenLeft) QCOMPARE(BoxText(*w), QString("~0"));
  }

  // The box follows the suit pictures, and text the program writes is never left red by an
  // earlier rejected entry.
  void boxFollowsPicturesAndIsNeverRedForTheProgramsText() {
    WindowData data;
    QVERIFY(data.write("", "", {"txtBoard|Tc8h3s"}));
    auto w = data.open();
    auto* box = Find<QLineEdit>(*w, "txtRange");
    Click(box);
    QTest::keyClicks(box, "abc");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(TextColour(box), Red);
    ClickBlock(*w, "AK");  // 12 offsuit combinations
    QCOMPARE(TextColour(box), ToQColor(SystemWindowTextColour));
    Click(Pictures(*w)[1]);
    Click(Pictures(*w)[2]);
    QCOMPARE(Current(*w).OnBlocks[Index("AK")].ComboCount, 10);
    QCOMPARE(BoxText(*w), QString("~0.8"));
    QCOMPARE(TextColour(box), ToQColor(SystemWindowTextColour));
  }

  void quickSelect_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("hands");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("chosen");  // a block the button selects
    QTest::newRow("All") << "cmdAll" << 1326 << "~100"
                         << "72";
    QTest::newRow("Any Pair") << "cmdAnyPair" << 78 << "~5.9"
                              << "22";
    QTest::newRow("Any Suited") << "cmdAnySuited" << 312 << "~23.5"
                                << "32s";
    QTest::newRow("Any Broadway") << "cmdAnyBroadway" << 190 << "~14.3"
                                  << "KT";
  }
  void quickSelect() {
    QFETCH(QString, button);
    QFETCH(int, hands);
    QFETCH(QString, box);
    QFETCH(QString, chosen);
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    Click(*w, button.toUtf8().constData());
    QCOMPARE(CountRangeHands(Current(*w)), hands);
    QCOMPARE(BoxText(*w), box);
    QCOMPARE(Block(*w, chosen)->backColour(), ToQColor(Scheme.OnSelectedColour));
    QVERIFY(!ShownPictures(*w).isEmpty());
  }

  void sliderDrag_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("buttons");
    QTest::newRow("row 0, left button") << 0 << int(Qt::LeftButton);
    QTest::newRow("row 3, left button") << 3 << int(Qt::LeftButton);
    QTest::newRow("last row, left button") << 146 << int(Qt::LeftButton);
    QTest::newRow("no button: nothing") << 40 << int(Qt::NoButton);
    QTest::newRow("right button: nothing") << 40 << int(Qt::RightButton);
  }
  void sliderDrag() {
    QFETCH(int, position);
    QFETCH(int, buttons);
    WindowData data;
    QVERIFY(data.write("AKs, 72", "QQ", {}));
    auto w = data.open();
    auto* slider = Find<QSlider>(*w, "Slider1");
    QCOMPARE(slider->maximum(), RankingCount - 1);
    PlayerProfile expected = Current(*w);
    const QString boxBefore = BoxText(*w);
    slider->setValue(position);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::MouseButtons(buttons), {});
    QApplication::sendEvent(slider, &move);
    if (buttons == Qt::LeftButton) {
      BlockSelection on{}, seen{};
      ApplySliderRange(expected, position, on, seen);
      QCOMPARE(BoxText(*w), QString::fromStdString(PercentText(RankingTable[position].Percent)));
    } else {
      QCOMPARE(BoxText(*w), boxBefore);
    }
    QVERIFY(Current(*w).OnBlocks == expected.OnBlocks);
    QVERIFY(Current(*w).SeenBlocks == expected.SeenBlocks);  // the slider never touches Seen
  }

  void heldKeyMovesTheRangeUntilReleased() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    auto* slider = Find<QSlider>(*w, "Slider1");
    auto* timer = Find<QTimer>(*w, "tmrSliderMoving");
    QTest::keyPress(slider, Qt::Key_End);
    QVERIFY(timer->isActive());
    QTRY_COMPARE(BoxText(*w), QString("100"));
    QCOMPARE(CountRangeHands(Current(*w)), TotalStartingHands);
    QTest::keyRelease(slider, Qt::Key_End);
    QVERIFY(!timer->isActive());
  }

  void sliderLosingFocusStopsTheHeldKeysRepeat() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    auto* slider = Find<QSlider>(*w, "Slider1");
    auto* timer = Find<QTimer>(*w, "tmrSliderMoving");
    QTest::keyPress(slider, Qt::Key_Right);
    QVERIFY(timer->isActive());
    // The key comes up elsewhere (focus moved on, or the window was left): the repeat must end,
    // or it would keep overwriting every later range edit with the slider's rows.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(slider, &out);
    QVERIFY(!timer->isActive());
    ClickBlock(*w, "72");
    QTest::qWait(50);
    QCOMPARE(Current(*w).OnBlocks[Index("72")].ComboCount, 12);
  }

  void typedPercentage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("12") << "12" << true;
    QTest::newRow("blanks around 7") << " 7 " << true;
    QTest::newRow("above 100") << "150" << true;
    QTest::newRow("abc refused") << "abc" << false;
    QTest::newRow("--5 refused") << "--5" << false;
  }
  void typedPercentage() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    WindowData data;
    QVERIFY(data.write("AKs", "", {}));
    auto w = data.open();
    auto* box = Find<QLineEdit>(*w, "txtRange");
    const PlayerProfile before = Current(*w);
    Click(box);  // selects the text, so typing replaces it
    QTest::keyClicks(box, typed);
    QCOMPARE(TextColour(box), Red);  // being edited
    QTest::keyClick(box, Qt::Key_Return);
    if (accepted) {
      const int row = *RankingRowForTypedText(typed.toStdString());
      QCOMPARE(box->text(), QString::fromStdString(PercentText(RankingTable[row].Percent)));
      QCOMPARE(Find<QSlider>(*w, "Slider1")->value(), row);
      PlayerProfile expected = before;
      BlockSelection on{}, seen{};
      ApplySliderRange(expected, row, on, seen);
      QVERIFY(Current(*w).OnBlocks == expected.OnBlocks);
      QCOMPARE(TextColour(box), ToQColor(SystemWindowTextColour));
    } else {
      QCOMPARE(box->text(), typed);
      QVERIFY(Current(*w).OnBlocks == before.OnBlocks);
      QCOMPARE(TextColour(box), Red);
    }
    QCOMPARE(QString::fromStdString(Current(*w).RangeText), box->text());
  }

  void saveTypedNameThenDelete_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Save clicked") << false;
    QTest::newRow("Enter pressed") << true;
  }
  void saveTypedNameThenDelete() {
    QFETCH(bool, byEnter);
    WindowData data;
    QVERIFY(data.write("KK", "", {}));
    auto w = data.open();
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    auto* save = Find<LabelButton>(*w, "lblSave");
    auto* del = Find<LabelButton>(*w, "lblDelete");
    QCOMPARE(combo->currentText(), QString("Villain"));
    QVERIFY(save->isHidden() && !del->isHidden());

    TypeInSelector(combo, "Zed");
    QCOMPARE(w->currentProfile(), -1);
    QVERIFY(!save->isHidden() && del->isHidden());
    QCOMPARE(TextColour(combo->lineEdit()), Red);
    QCOMPARE(Block(*w, "KK")->backColour(), ToQColor(Scheme.OnFullColour));  // still shown

    if (byEnter)
      QTest::keyClick(combo, Qt::Key_Return);
    else
      Click(save);
    QCOMPARE(Current(*w).Name, std::string("Zed"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QString("Zed"));
    QCOMPARE(combo->currentText(), QString("Zed"));
    QVERIFY(save->isHidden() && !del->isHidden());
    QCOMPARE(TextColour(combo->lineEdit()), ToQColor(SystemWindowTextColour));
    // A new profile starts from the first ranking row.
    QCOMPARE(BoxText(*w), QString("0.5"));
    QCOMPARE(CountRangeHands(Current(*w)), 6);
    QCOMPARE(Block(*w, "KK")->backColour(), ToQColor(Scheme.PairBaseColour));

    // Delete asks first, naming the profile; No keeps it.
    data.messages.yesNoAnswers = {false, true};
    Click(del);
    QCOMPARE(data.messages.asked, QStringList({QString::fromStdString(DeleteQuestion("Zed"))}));
    QVERIFY(data.messages.asked[0].contains("\"Zed\""));
    QCOMPARE(Current(*w).Name, std::string("Zed"));
    QCOMPARE(combo->count(), 2);
    Click(del);
    QCOMPARE(w->currentProfile(), 0);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QString("Villain"));
    QCOMPARE(Block(*w, "KK")->backColour(), ToQColor(Scheme.OnFullColour));
    QVERIFY(data.messages.shown.isEmpty());
  }

  // The window shown and active, the keys sent to whatever QApplication reports as having the
  // focus after a click into the selector, as a real keyboard sends them.
  void typingThroughTheFocusWidgetCreatesTheProfile() {
    WindowData data;
    QVERIFY(data.write("KK", "", {}));
    auto w = data.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, combo->lineEdit()->rect().center());
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus, combo);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    for (QChar c : QString("Zed")) QTest::keyClick(focus, c.toLatin1(), {}, 20);
    QCOMPARE(combo->currentText(), QString("Zed"));
    QCOMPARE(w->currentProfile(), -1);
    QVERIFY(!Find<LabelButton>(*w, "lblSave")->isHidden());
    QCOMPARE(TextColour(combo->lineEdit()), Red);

    // A grid click while the name is new changes no profile; the grid is greyed meanwhile.
    const PlayerProfile villain = w->profiles().Profiles[0];
    QVERIFY(!Block(*w, "AKs")->isEnabled());
    ClickBlock(*w, "AKs");
    QVERIFY(w->profiles().Profiles[0].OnBlocks == villain.OnBlocks);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Current(*w).Name, std::string("Zed"));
    QVERIFY(Block(*w, "AKs")->isEnabled());
    ClickBlock(*w, "AKs");
    QCOMPARE(Current(*w).OnBlocks[Index("AKs")].ComboCount, 4);
    QVERIFY(w->profiles().Profiles[0].OnBlocks == villain.OnBlocks);

    // Deleting a letter and pasting it back: each change is looked up. (A grid click hands the
    // focus to the board box, so the selector is clicked again first.)
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, combo->lineEdit()->rect().center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(w->currentProfile(), -1);
    QGuiApplication::clipboard()->setText("d");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(combo->currentText(), QString("Zed"));
    QCOMPARE(Current(*w).Name, std::string("Zed"));
    QCOMPARE(TextColour(combo->lineEdit()), ToQColor(SystemWindowTextColour));

    // A name of 200 characters is refused with the reason, and creates nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QString(200, 'x'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(data.messages.shown.size(), 1);
    QVERIFY(data.messages.shown[0].contains("too long"));
    QCOMPARE(w->profiles().ProfileCount(), 2);
    QCOMPARE(w->currentProfile(), -1);
  }

  // Choosing from the list with the keyboard after a half-typed name loads that profile, its
  // colour and its range controls back, as the mouse would.
  void choosingFromTheListWithTheKeyboard() {
    WindowData data;
    QVERIFY(data.write("KK", "", {}));
    auto w = data.open();
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    TypeInSelector(combo, "Zed");
    QTest::keyClick(combo, Qt::Key_Return);  // the list: Villain, Zed (chosen)
    TypeInSelector(combo, "Nob");
    QCOMPARE(w->currentProfile(), -1);
    QVERIFY(!Block(*w, "KK")->isEnabled());
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), QString("Villain"));
    QCOMPARE(w->currentProfile(), 0);
    QCOMPARE(TextColour(combo->lineEdit()), ToQColor(SystemWindowTextColour));
    QVERIFY(Block(*w, "KK")->isEnabled());
    QCOMPARE(Block(*w, "KK")->backColour(), ToQColor(Scheme.OnFullColour));
  }

  void nameTooLongIsRefused() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    const std::string name(MaxProfileNameLength + 1, 'x');
    TypeInSelector(combo, QString::fromStdString(name));
    Click(*w, "lblSave");
    QCOMPARE(data.messages.shown, QStringList({QString::fromStdString(NameTooLongMessage(name))}));
    QCOMPARE(w->profiles().ProfileCount(), 1);
    QCOMPARE(w->currentProfile(), -1);
  }

  void choosingAProfileShowsItsRangeAndBoxText() {
    WindowData data;
    QVERIFY(data.write("KK", "", {}));
    auto w = data.open();
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    TypeInSelector(combo, "Zed");
    Click(*w, "lblSave");
    ClickBlock(*w, "AKs");  // Zed: AA and AKs, AKs selected
    const QString zedBox = BoxText(*w);

    emit combo->activated(0);  // Villain chosen from the list
    QCOMPARE(w->currentProfile(), 0);
    QCOMPARE(BoxText(*w), QString::fromStdString(RangePercentageText(Current(*w))));
    QCOMPARE(Block(*w, "KK")->backColour(), ToQColor(Scheme.OnFullColour));
    QCOMPARE(Block(*w, "AKs")->backColour(), ToQColor(Scheme.SuitedBaseColour));

    emit combo->activated(1);
    QCOMPARE(BoxText(*w), zedBox);
    QCOMPARE(Block(*w, "AKs")->backColour(), ToQColor(Scheme.OnFullColour));  // no longer selected
    QCOMPARE(Block(*w, "KK")->backColour(), ToQColor(Scheme.PairBaseColour));
  }

  void rangeIsSavedAtCloseAndLoadedAgain() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    {
      auto w = data.open();
      ClickBlock(*w, "AKs");
      ClickBlock(*w, "QQ", Qt::RightButton);
      Click(Pictures(*w)[4]);  // one of QQ's combinations out of the Seen range
      w->close();
    }
    auto w = data.open();
    QCOMPARE(Current(*w).Name, std::string("Villain"));
    QCOMPARE(Current(*w).OnBlocks[Index("AKs")].ComboCount, 4);
    QCOMPARE(Current(*w).SeenBlocks[Index("QQ")].ComboCount, 5);
    QCOMPARE(Block(*w, "AKs")->backColour(), ToQColor(Scheme.OnFullColour));
    QCOMPARE(Block(*w, "QQ")->backColour(), ToQColor(Scheme.SeenPartColour));
    // The box shows what it showed last: the count after the picture click (4 + 5 hands).
    QCOMPARE(BoxText(*w), QString("~0.7"));
  }

  void editsReachTheFileBeforeClose() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    const QString path = data.dir.filePath("Player_Profiles.ini");
    const auto onDisk = [&] {
      QFile f(path);
      return f.open(QIODevice::ReadOnly) ? ParseProfileFile(f.readAll().toStdString())
                                         : ProfileParse{};
    };
    // A grid click is written shortly after, without closing the window.
    ClickBlock(*w, "AKs");
    QTRY_COMPARE(onDisk().List.Profiles[0].OnBlocks[Index("AKs")].ComboCount, 4);
    // Save writes at once.
    TypeInSelector(Find<QComboBox>(*w, "cmbPlayer"), "Zed");
    Click(*w, "lblSave");
    ProfileParse saved = onDisk();
    QCOMPARE(saved.List.ProfileCount(), 2);
    QCOMPARE(saved.List.Profiles[1].Name, std::string("Zed"));
    // So does Delete, once it is confirmed.
    data.messages.yesNoAnswers = {true};
    Click(*w, "lblDelete");
    saved = onDisk();
    QCOMPARE(saved.Status, ProfileFileStatus::Loaded);
    QCOMPARE(saved.List.ProfileCount(), 1);
    QCOMPARE(saved.List.Profiles[0].Name, std::string("Villain"));
  }

  // A profile another program adds while a new name is being typed is listed once the window
  // saves, and the typed name stays in the box, still offered for Save.
  void profilesAddedMeanwhileAreListedWhileANameIsTyped() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.openShown();
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    ClickBlock(*w, "AKs");  // written a moment later
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    TypeInSelector(combo, "Newbie");
    QVERIFY(!w->session().CurrentProfilePtr());
    // Meanwhile the command line adds Zed to the file.
    const std::string path = data.dir.filePath("Player_Profiles.ini").toStdString();
    ProfileList other;
    QCOMPARE(LoadProfiles(other, path).Status, ProfileFileStatus::Loaded);
    AddProfile(other, "Zed");
    QVERIFY(!SaveProfiles(other, path));

    QTRY_COMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QString("Villain"));
    QCOMPARE(combo->itemText(1), QString("Zed"));
    QCOMPARE(combo->currentText(), QString("Newbie"));
    QVERIFY(Find<QLabel>(*w, "lblSave")->isVisible());
    QVERIFY(!data.messages.shown.isEmpty() && data.messages.shown.last().contains("Zed"));
    // Enter still saves the typed name as a new profile beside both.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(w->session().CurrentProfilePtr()->Name, std::string("Newbie"));
  }

  void cookUsesTheRangeJustClicked() {
    WindowData data;
    QVERIFY(data.write("", "", {"txtMyHand|2c2d", "txtBoard|Tc8h3s"}));
    auto w = data.open();
    ClickBlock(*w, "AKs");
    ClickBlock(*w, "QQ", Qt::RightButton);
    Click(*w, "cmdCheckPossibleHands");
    QVERIFY(data.messages.shown.isEmpty());
    QVERIFY2(Find<QLabel>(*w, "lblCheckPossibleHands")
                 ->text()
                 .startsWith("10 Hands in Opponent's Range\n"),
             qPrintable(Find<QLabel>(*w, "lblCheckPossibleHands")->text()));
  }

  void cookWithoutAProfileSaysSo() {
    WindowData data;
    QVERIFY(data.write("AKs", "", {"txtMyHand|2c2d", "txtBoard|Tc8h3s"}));
    auto w = data.open();
    auto* combo = Find<QComboBox>(*w, "cmbPlayer");
    TypeInSelector(combo, "Nobody");
    Click(*w, "cmdCheckPossibleHands");
    Click(*w, "cmdCalcEquity");
    QCOMPARE(data.messages.shown, QStringList({texts::NoProfile, texts::NoProfile}));
    QVERIFY(Find<QLabel>(*w, "lblCheckPossibleHands")->text().isEmpty());
  }
};

QTEST_MAIN(RangeTest)
#include "range_test.moc"
