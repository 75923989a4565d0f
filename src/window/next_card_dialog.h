// The "Next Card" table: the 52 cards in four rows of thirteen, each possible card coloured by
// the user's equity once it comes, the best and the worst framed; hovering a card tells how the
// range's categories move, clicking it puts it on the board.
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>

#include "reading/reading_display.h"

namespace dv {

class LabelButton;

class NextCardDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NextCardDialog(QWidget* parent = nullptr);

  // Shows the cells (NextCardCells) with the equity now in the title line.
  void ShowTable(const std::array<NextCardCell, NextCardRows * NextCardColumns>& cells,
                 const QString& heading);
  // The label of one card, objectName "NextCard_<card>" ("NextCard_Ah").
  LabelButton* cell(CardValue card) const;

 signals:
  void cardChosen(CardValue card);

 private:
  std::array<LabelButton*, NextCardRows * NextCardColumns> cells_{};
  std::array<CardValue, NextCardRows * NextCardColumns> cards_{};
  std::array<bool, NextCardRows * NextCardColumns> possible_{};
  QLabel* heading_ = nullptr;
};

}  // namespace dv
