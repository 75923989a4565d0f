#include "window/results_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <optional>

#include "equity/display.h"
#include "reading/reading_display.h"
#include "window/icons.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"

namespace dv {

namespace {
constexpr int KeyRole = Qt::UserRole;

// "you 63.2% against 3 live combinations (40 won, 2 tied, 20 lost)"; preflop without counts.
QString FigureTip(const EquityFigure& f) {
  return ToQString(FigureText(f)) +
         (f.Wins + f.Ties + f.Losses > 0
              ? QString(" (%1 won, %2 tied, %3 lost)").arg(f.Wins).arg(f.Ties).arg(f.Losses)
              : QString());
}

// An item of the results tree. A Cook gives thousands of them and the view shows a few dozen,
// so the equity column's text, colour and tooltip are made only when the view asks for them;
// the node key is kept as the core's string as well.
class ResultItem : public QTreeWidgetItem {
 public:
  std::string Key;
  ResultNodeKind Kind = ResultNodeKind::Row;
  int Row = -1;                        // the catalogue row the node belongs to
  std::optional<EquityFigure> Figure;  // the equity column; none: an empty cell

  QVariant data(int column, int role) const override {
    if (!Figure) return QTreeWidgetItem::data(column, role);
    // With the equity column the caption may be cut: its tooltip is the whole caption and the
    // figure.
    if (column == 0 && role == Qt::ToolTipRole) return text(0) + "\n" + FigureTip(*Figure);
    if (column != 1) return QTreeWidgetItem::data(column, role);
    const EquityFigure& f = *Figure;
    switch (role) {
      case Qt::DisplayRole:
        return ToQString(EquityText(f.MyEquity));
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      case Qt::BackgroundRole:
        if (const auto colour = FigureColour(f)) return QBrush(ToQColor(*colour));
        return {};
      case Qt::ToolTipRole:
        return FigureTip(f);
      default:
        return QTreeWidgetItem::data(column, role);
    }
  }
};
}  // namespace

ResultsView::ResultsView(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  setHeaderHidden(true);
  setIconSize(QSize(16, 16));
  setUniformRowHeights(true);
}

void ResultsView::ShowResults(const ResultsTree& tree) {
  // A Cook gives a few thousand nodes. Items in the view tell the model of every insertion,
  // removal and change, so the old items are taken out in one step and deleted detached, and
  // the new ones are built detached and put in in one step.
  setUpdatesEnabled(false);
  qDeleteAll(invisibleRootItem()->takeChildren());
  setColumnCount(1);
  setTextElideMode(Qt::ElideRight);
  items_.clear();
  order_.clear();
  order_.reserve(tree.Nodes.size());
  items_.reserve(tree.Nodes.size());
  QList<QTreeWidgetItem*> topLevel;
  for (const ResultNode& node : tree.Nodes) {
    QTreeWidgetItem* parent = nullptr;
    if (!node.ParentKey.empty()) parent = itemByKey(node.ParentKey);
    auto* item = new ResultItem();
    item->Key = node.Key;
    item->Kind = node.Kind;
    item->Row = node.Row;
    item->setText(0, ToQString(node.Text));
    item->setData(0, KeyRole, ToQString(node.Key));
    if (tree.UsesImageList && !node.PictureKey.empty())
      item->setIcon(0, ResultIcon(node.PictureKey));
    if (node.ForeColour) item->setForeground(0, ToQColor(*node.ForeColour));
    if (parent) {
      parent->addChild(item);
    } else {
      topLevel.push_back(item);
    }
    items_.emplace(node.Key, item);
    order_.push_back(item);
  }
  addTopLevelItems(topLevel);
  setUpdatesEnabled(true);
}

void ResultsView::ShowFigures(const std::vector<EquityFigure>& figures) {
  setColumnCount(2);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
  header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // A caption too long beside the column loses its middle, so its count and share stay.
  setTextElideMode(Qt::ElideMiddle);
  // The figures go onto detached items, as in ShowResults (each change of an item in the view
  // is a model signal); what the user sees of the tree, its open nodes, the current item and
  // the scroll position, is put back afterwards.
  setUpdatesEnabled(false);
  std::vector<QTreeWidgetItem*> expanded;
  for (QTreeWidgetItem* item : order_)
    if (item->isExpanded()) expanded.push_back(item);
  QTreeWidgetItem* current = currentItem();
  const int scroll = verticalScrollBar()->value();
  QList<QTreeWidgetItem*> topLevel = invisibleRootItem()->takeChildren();
  for (std::size_t i = 0; i < order_.size() && i < figures.size(); ++i) {
    auto* item = static_cast<ResultItem*>(order_[i]);
    const EquityFigure& f = figures[i];
    const bool categoryRow = item->Kind == ResultNodeKind::Row && item->Row >= 0;
    if (categoryRow && !item->text(0).isEmpty()) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Unchecked);
    }
    item->Figure.reset();
    if (f.Holdings == 0 || f.MyEquity < 0) continue;
    item->Figure = f;
  }
  addTopLevelItems(topLevel);
  for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
  if (current) setCurrentItem(current);
  verticalScrollBar()->setValue(scroll);
  setUpdatesEnabled(true);
}

std::vector<int> ResultsView::tickedRows() const {
  std::vector<int> rows;
  for (const QTreeWidgetItem* item : order_) {
    if (!item->data(0, Qt::CheckStateRole).isValid() || item->checkState(0) != Qt::Checked)
      continue;
    if (const int row = static_cast<const ResultItem*>(item)->Row; row >= 0) rows.push_back(row);
  }
  return rows;
}

QTreeWidgetItem* ResultsView::itemByKey(const std::string& key) const {
  const auto it = items_.find(key);
  return it == items_.end() ? nullptr : it->second;
}

std::string ResultsView::keyOf(const QTreeWidgetItem* item) {
  return item ? FromQString(item->data(0, KeyRole).toString()) : std::string();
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
