// The window as a screen shows it, at the scale the test runs with (QT_SCALE_FACTOR of its ctest
// entry: 1, 1.25, 1.5) and with the fonts a Debian desktop has (DejaVu Sans standing in for
// Verdana): every label, label-button, grid caption, button and check box holds its text with a
// pixel to spare, the message boxes and the card popup are wide enough for their titles, and
// captions stand out on their fills. It also saves a screenshot after a full-range Cook into the
// build folder.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "cards/contrast.h"
#include "widget_helpers.h"
#include "window/card_box.h"
#include "window/card_popup.h"
#include "window/label_button.h"
#include "window/message_layer.h"
#include "window/qt_colours.h"
#include "window_fixture.h"

using namespace dv;

namespace {

using test::Click;
using test::Find;

// What a control needs for its text against what it has; empty when it fits.
QString LabelProblem(QLabel* l) {
  // One pixel of air inside a border, so a caption never touches it.
  const int air = l->frameWidth() > 0 ? 1 : 0;
  const QRect room = l->contentsRect().adjusted(air, 0, -air, 0);
  const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect need = l->fontMetrics().boundingRect(room, flags, l->text());
  // Nor may another control stand on the text.
  if (QWidget* parent = l->parentWidget()) {
    const QRect text = need.translated(l->pos());
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == l || other->isHidden() || !other->geometry().intersects(text)) continue;
      return QString("%1 \"%2\" is covered by %3")
          .arg(l->objectName(), l->text(), other->objectName());
    }
  }
  if (room.contains(need)) return {};
  return QString("%1 \"%2\" needs %3 x %4 in %5 x %6")
      .arg(l->objectName(), l->text())
      .arg(need.width())
      .arg(need.height())
      .arg(room.width())
      .arg(room.height());
}

QString ButtonProblem(QAbstractButton* b) {
  const QStyle* style = b->style();
  int need = b->fontMetrics().horizontalAdvance(b->text());
  if (qobject_cast<QCheckBox*>(b))
    need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
  else
    need += 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
  if (need <= b->width() && b->fontMetrics().height() <= b->height()) return {};
  return QString("%1 \"%2\" needs %3 x %4 in %5 x %6")
      .arg(b->objectName(), b->text())
      .arg(need)
      .arg(b->fontMetrics().height())
      .arg(b->width())
      .arg(b->height());
}

// Every text control under root (hidden ones too: Save, Delete and lblSeen show at times).
QStringList Clipped(QWidget& root) {
  QStringList problems;
  for (QLabel* l : root.findChildren<QLabel*>()) {
    // The popup's tiles draw their rank and a picture themselves.
    if (l->text().isEmpty() || l->objectName() == "Card") continue;
    if (QString p = LabelProblem(l); !p.isEmpty()) problems << p;
  }
  for (QAbstractButton* b : root.findChildren<QAbstractButton*>())
    if (QString p = ButtonProblem(b); !p.isEmpty()) problems << p;
  return problems;
}

QString ScaleName() {
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  return scale.isEmpty() ? "100" : QString::number(qRound(scale.toDouble() * 100));
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    qInfo("scale %s%%, Verdana is drawn with %s", qPrintable(ScaleName()),
          qPrintable(QFontInfo(QFont("Verdana")).family()));
  }

  // The figures a player reads first, at their widest: a full range cooked, every caption of
  // the window and of the card popup.
  void everyCaptionFitsItsControl() {
    WindowData data;
    QVERIFY(data.write("", "", {"txtMyHand|AcKd", "txtBoard|", "mnuHideEmptyCats|True"}));
    auto w = data.open();
    Click(*w, "cmdAll");
    Click(*w, "cmdCheckPossibleHands");
    QVERIFY2(Find<QLabel>(*w, "lblCheckPossibleHands")->text().startsWith("1326 Hands"),
             qPrintable(Find<QLabel>(*w, "lblCheckPossibleHands")->text()));
    Click(*w, "cmdCalcEquity");
    QVERIFY(data.messages.shown.isEmpty());
    QStringList problems = Clipped(*w);
    w->txtMyHand_Click();
    QVERIFY(w->cardPopup());
    problems += Clipped(*w->cardPopup());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // The totals sit clear of the window's top edge.
  void totalsKeepClearOfTheTopEdge() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    auto* totals = Find<QLabel>(*w, "lblCheckPossibleHands");
    QVERIFY(totals->mapTo(w.get(), totals->contentsRect().topLeft()).y() >= 1);
  }

  // A window manager puts its buttons beside the title; the boxes leave room for them.
  void messageBoxesAndThePopupHaveRoomForTheirTitles() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    QMessageBox box(QMessageBox::NoIcon, "Davud Varnok", "D", QMessageBox::Ok, w.get());
    DialogMessageLayer::FitTitle(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(box.width() >= TitleBarWidth(box.windowTitle(), box.font()),
             qPrintable(QString::number(box.width())));
    box.close();
    w->txtBoard_Click();
    CardPopup* popup = w->cardPopup();
    QVERIFY(popup);
    QVERIFY(popup->width() >= TitleBarWidth(popup->windowTitle(), popup->font()));
  }

  // Every block caption and label-button caption is legible on whatever fill it shows.
  void captionsStandOutOnTheirFills() {
    for (const char* scheme : {"ColourSchemeDefault|True", "ColourSchemeDefault|False"}) {
      WindowData data;
      QVERIFY(data.write("AKs, QQ", "JJ, AQo", {scheme}));
      auto w = data.open();
      QTest::mouseClick(w->block(1), Qt::RightButton);  // AKs in the Seen selection
      QTest::mouseClick(w->block(14), Qt::LeftButton);  // KK in the On selection
      QList<LabelButton*> buttons = w->findChildren<LabelButton*>();
      for (LabelButton* b : buttons) {
        if (b->text().isEmpty() || !b->autoFillBackground()) continue;
        const ColourValue text = FromQColor(b->palette().color(QPalette::WindowText));
        const ColourValue fill = FromQColor(b->palette().color(QPalette::Window));
        QVERIFY2(
            ContrastRatio(text, fill) >= CaptionContrast,
            qPrintable(QString("%1 %2 on %3").arg(b->text()).arg(text, 6, 16).arg(fill, 6, 16)));
      }
    }
  }

  // What the README shows: the window after a full-range Cook.
  void screenshotAfterAFullRangeCook() {
    WindowData data;
    QVERIFY(data.write(
        "", "",
        {"txtMyHand|AcKd", "txtBoard|Tc8h3s", "mnuCategoryIcons|True", "mnuWinLoseIcons|True"}));
    auto w = data.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    Click(*w, "cmdAll");
    Click(*w, "cmdCheckPossibleHands");
    Click(*w, "cmdCalcEquity");
    QVERIFY(data.messages.shown.isEmpty());
    const QString path =
        QDir(DV_SCREENSHOT_DIR).filePath(QString("screenshot-%1.png").arg(ScaleName()));
    QVERIFY(w->grab().save(path));
    qInfo("saved %s", qPrintable(path));
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
