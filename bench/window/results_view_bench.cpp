// The window's speeds, measured with QtTest's QBENCHMARK:
// - the Cook of a full range (all 1326 holdings) on a flop, from the core call to the results
//   tree filled and laid out, with category pictures and win/lose marks on, in the plain and
//   the simplified listing; and the same from a click on the real window's Cook button;
// - a click on Calc Equity on that flop until the label holds the figure;
// - the window from construction to shown.
//   QT_QPA_PLATFORM=offscreen build/release/bench/window/results_view_bench -median 5
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "../../tests/window/widget_helpers.h"
#include "../../tests/window/window_fixture.h"
#include "cards/card_input.h"
#include "cook/cook.h"
#include "range/blocks.h"
#include "window/card_box.h"
#include "window/results_view.h"

namespace dv {

class ResultsViewBench : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InitProfileBlocks(profile_);
    for (int i = 0; i < BlockCount; ++i)
      FillBlock(profile_.OnBlocks[i], BlockClass(i) == ClassSuited);
    std::string hand = "AhKd";
    QVERIFY(ParseHolding(hand, myHand_));
    QVERIFY(ParseBoard("Tc8h3s", board_));
    view_.resize(305, 428);
    view_.show();
  }

  void cookToLaidOutTree_data() {
    QTest::addColumn<bool>("simplified");
    QTest::newRow("plain") << false;
    QTest::newRow("simplified") << true;
  }

  void cookToLaidOutTree() {
    QFETCH(bool, simplified);
    ResultOptions options;
    options.CategoryIcons = true;
    options.WinLoseIcons = true;
    options.SimplifyOutput = simplified;
    int nodes = 0;
    QBENCHMARK {
      const CookAnswer cooked = Cook(profile_, myHand_, board_, "AhKd", "Tc8h3s", options,
                                     ShowdownMode::Exact, catalogue_, scratch_);
      view_.ShowResults(cooked.Tree);
      view_.doItemsLayout();
      nodes = static_cast<int>(cooked.Tree.Nodes.size());
    }
    QVERIFY(nodes > 1000);
    QCOMPARE(view_.topLevelItemCount() > 0, true);
  }

  void cookClickToLaidOutTree_data() { cookToLaidOutTree_data(); }

  void cookClickToLaidOutTree() {
    QFETCH(bool, simplified);
    WindowData data;
    QVERIFY(data.write("22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32", "",
                       {"mnuCategoryIcons|True", "mnuWinLoseIcons|True",
                        simplified ? "mnuSimplifyOutput|True" : "mnuSimplifyOutput|False"}));
    const auto w = data.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    test::Find<CardBox>(*w, "txtMyHand")->setText("AhKd");
    test::Find<CardBox>(*w, "txtBoard")->setText("Tc8h3s");
    auto* tree = test::Find<QTreeWidget>(*w, "TV");
    QBENCHMARK {
      test::Click(*w, "cmdCheckPossibleHands");
      tree->doItemsLayout();
    }
    QVERIFY(tree->topLevelItemCount() > 0);
  }

  void calcEquityClickToLabel() {
    WindowData data;
    QVERIFY(data.write("22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32", "", {}));
    const auto w = data.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    test::Find<CardBox>(*w, "txtMyHand")->setText("AhKd");
    test::Find<CardBox>(*w, "txtBoard")->setText("Tc8h3s");
    auto* label = test::Find<QLabel>(*w, "lblMyEquity");
    QBENCHMARK {
      test::Click(*w, "cmdCalcEquity");
      label->repaint();
    }
    QVERIFY(label->text().contains('%'));
  }

  void startToShown() {
    WindowData data;
    QVERIFY(data.write("QQ+, AKs", "", {}));
    QBENCHMARK {
      const auto w = data.open();
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
  }

 private:
  PlayerProfile profile_;
  Holding myHand_;
  Board board_;
  Catalogue catalogue_;
  HoldingList scratch_;
  ResultsView view_;
};

}  // namespace dv

QTEST_MAIN(dv::ResultsViewBench)
#include "results_view_bench.moc"
