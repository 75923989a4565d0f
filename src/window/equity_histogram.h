// The small histogram beside the equity labels: how many of the range's live combinations give
// the user 0-10%, 10-20% ... 90-100%, each bar in its bucket's equity colour.
#pragma once

#include <QWidget>

#include "reading/category_equity.h"

namespace dv {

class EquityHistogramView : public QWidget {
  Q_OBJECT
 public:
  explicit EquityHistogramView(QWidget* parent = nullptr);
  void setHistogram(const EquityHistogram& buckets);  // shows it, tooltip included
  void clearHistogram();                              // hides it
  const EquityHistogram& histogram() const { return buckets_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  EquityHistogram buckets_{};
};

}  // namespace dv
