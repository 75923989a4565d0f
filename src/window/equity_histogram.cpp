/*
 * Keeps a copy of the bucket counts and paints them as bars scaled to the fullest bucket, staying
 * hidden until counts are set.
 */
#include "window/equity_histogram.h"

#include <QPainter>
#include <algorithm>

#include "equity/display.h"
#include "reading/reading_display.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"

namespace dv {

EquityHistogramView::EquityHistogramView(QWidget* parent) : QWidget(parent) {
  setObjectName("picEquityHistogram");
  hide();
}

void EquityHistogramView::setHistogram(const EquityHistogram& buckets) {
  buckets_ = buckets;
  setToolTip(ToQString(HistogramText(buckets)));
  show();
  update();
}

void EquityHistogramView::clearHistogram() {
  buckets_ = {};
  hide();
}

void EquityHistogramView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(Qt::gray);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const int most = *std::max_element(buckets_.begin(), buckets_.end());
  // With every bucket empty only the frame is drawn, and the division by most is not reached.
  if (most == 0) return;
  const double barWidth = (width() - 2) / static_cast<double>(HistogramBuckets);
  for (int k = 0; k < HistogramBuckets; ++k) {
    // Rounded down: at height 40 and most 100, a count of 2 gives 2 * 37 / 100 = 0, which is
    // raised to one pixel below so it still shows.
    const int h = buckets_[k] * (height() - 3) / most;
    if (h == 0 && buckets_[k] == 0) continue;
    const QRectF bar(1 + k * barWidth, height() - 1 - std::max(h, 1), barWidth - 1, std::max(h, 1));
    // The bucket's middle percentage picks the colour: k = 3 gives 35.
    p.fillRect(bar, ToQColor(EquityColour(10 * k + 5)));
  }
}

}  // namespace dv
