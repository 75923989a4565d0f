// The results tree control TV: shows a results tree model as keyed items, and reports the key
// and mouse events the tree commands need.
#pragma once

#include <QTreeWidget>
#include <string>
#include <unordered_map>

#include "cook/results_tree.h"

namespace dv {

class ResultsView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit ResultsView(QWidget* parent = nullptr);

  // Replaces every item with the model's nodes, collapsed, in creation order.
  void ShowResults(const ResultsTree& tree);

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
};

}  // namespace dv
