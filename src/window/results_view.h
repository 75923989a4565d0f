// The results tree control TV: shows a results tree model as keyed items, and reports the key
// and mouse events the tree commands need.
#pragma once

#include <QTreeWidget>
#include <string>
#include <unordered_map>
#include <vector>

#include "cook/results_tree.h"
#include "reading/category_equity.h"

namespace dv {

class ResultsView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit ResultsView(QWidget* parent = nullptr);

  // Replaces every item with the model's nodes, collapsed, in creation order (one column).
  void ShowResults(const ResultsTree& tree);
  // The user's equity in a second column, node by node, on its equity colour; the category
  // rows get a check box for the range filters.
  void ShowFigures(const std::vector<EquityFigure>& figures);
  // The catalogue rows whose check box is ticked, in tree order.
  std::vector<int> tickedRows() const;

  QTreeWidgetItem* itemByKey(const std::string& key) const;
  // The node key of an item; "" for none.
  static std::string keyOf(const QTreeWidgetItem* item);

 signals:
  void keyUp(int key);
  void mouseUp(Qt::MouseButton button, QPoint globalPos);

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::unordered_map<std::string, QTreeWidgetItem*> items_;
  std::vector<QTreeWidgetItem*> order_;  // the items in creation order
};

}  // namespace dv
