#include "window/results_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "equity/display.h"
#include "reading/reading_display.h"
#include "window/icons.h"
#include "window/qt_colours.h"

namespace dv {

namespace {
constexpr int KeyRole = Qt::UserRole;
}

ResultsView::ResultsView(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  setHeaderHidden(true);
  setIconSize(QSize(16, 16));
  setUniformRowHeights(true);
}

void ResultsView::ShowResults(const ResultsTree& tree) {
  clear();
  setColumnCount(1);
  items_.clear();
  order_.clear();
  order_.reserve(tree.Nodes.size());
  items_.reserve(tree.Nodes.size());
  for (const ResultNode& node : tree.Nodes) {
    QTreeWidgetItem* parent = nullptr;
    if (!node.ParentKey.empty()) parent = itemByKey(node.ParentKey);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, QString::fromStdString(node.Text));
    item->setData(0, KeyRole, QString::fromStdString(node.Key));
    if (tree.UsesImageList && !node.PictureKey.empty())
      item->setIcon(0, ResultIcon(node.PictureKey));
    if (node.ForeColour) item->setForeground(0, ToQColor(*node.ForeColour));
    items_.emplace(node.Key, item);
    order_.push_back(item);
  }
}

void ResultsView::ShowFigures(const std::vector<EquityFigure>& figures) {
  setColumnCount(2);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
  header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  for (std::size_t i = 0; i < order_.size() && i < figures.size(); ++i) {
    QTreeWidgetItem* item = order_[i];
    const EquityFigure& f = figures[i];
    const std::string key = keyOf(item);
    ResultNode node;
    node.Key = key;
    const int row = NodeRow(node);
    const bool categoryRow = row >= 0 && key == "k" + std::to_string(row);
    if (categoryRow && !item->text(0).isEmpty()) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Unchecked);
    }
    if (f.Holdings == 0 || f.MyEquity < 0) continue;
    item->setText(1, QString::fromStdString(EquityText(f.MyEquity)));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (const auto colour = FigureColour(f)) item->setBackground(1, ToQColor(*colour));
    item->setToolTip(
        1, QString::fromStdString(FigureText(f)) +
               (f.Wins + f.Ties + f.Losses > 0
                    ? QString(" (%1 won, %2 tied, %3 lost)").arg(f.Wins).arg(f.Ties).arg(f.Losses)
                    : QString()));
  }
}

std::vector<int> ResultsView::tickedRows() const {
  std::vector<int> rows;
  for (const QTreeWidgetItem* item : order_) {
    if (!item->data(0, Qt::CheckStateRole).isValid() || item->checkState(0) != Qt::Checked)
      continue;
    ResultNode node;
    node.Key = keyOf(item);
    if (const int row = NodeRow(node); row >= 0) rows.push_back(row);
  }
  return rows;
}

QTreeWidgetItem* ResultsView::itemByKey(const std::string& key) const {
  const auto it = items_.find(key);
  return it == items_.end() ? nullptr : it->second;
}

std::string ResultsView::keyOf(const QTreeWidgetItem* item) {
  return item ? item->data(0, KeyRole).toString().toStdString() : std::string();
}

void ResultsView::keyReleaseEvent(QKeyEvent* event) {
  QTreeWidget::keyReleaseEvent(event);
  emit keyUp(event->key());
}

void ResultsView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  emit mouseUp(event->button(), event->globalPosition().toPoint());
}

}  // namespace dv
