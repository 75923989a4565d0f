#include "window/results_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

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
  items_.clear();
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
  }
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
