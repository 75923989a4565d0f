// The main window, Form1: the starting-hand grid and, as the program grows, the card boxes,
// the results tree, the equity display and the profile controls.
#pragma once

#include <QMainWindow>
#include <array>

#include "cards/colour_scheme.h"
#include "cards/grid.h"
#include "window/label_button.h"

namespace dv {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  const HandGrid& grid() const { return grid_; }
  LabelButton* block(int index) const { return PFHand[index]; }

 private:
  void createGrid();
  void applyGridCaptions();

  ColourScheme scheme_;
  HandGrid grid_;

  QWidget* central_ = nullptr;
  std::array<LabelButton*, BlockCount> PFHand{};
};

}  // namespace dv
