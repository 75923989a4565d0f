/*
 * Shows a table of cards as clickable labels and reports the one chosen. The constructor builds
 * the labels once and stores label and card under the same index; ShowTable then refills texts,
 * colours, frames and the possible flags at those indexes, so one dialog serves repeated showings.
 * A click looks up its index in these arrays, emits the card and closes the dialog.
 */
#include "window/next_card_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "window/label_button.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"

namespace dv {

NextCardDialog::NextCardDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmNextCard");
  setWindowTitle(ToQString(NextCardCaption));
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setObjectName("lblNextCardNow");
  layout->addWidget(heading_);
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  layout->addLayout(grid);
  for (int row = 0; row < NextCardRows; ++row) {
    for (int column = 0; column < NextCardColumns; ++column) {
      // Cells are numbered row by row: with thirteen columns, row 2, column 5 is cell 31.
      // ShowTable expects its cells in this order.
      const int k = row * NextCardColumns + column;
      const CardValue card = NextCardAt(row, column);
      auto* b = new LabelButton(QString(), this);
      b->setObjectName(ToQString("NextCard_" + CardText(card.Rank, card.Suit)));
      b->setIndex(k);
      b->setAlignment(Qt::AlignCenter);
      b->setFixedSize(46, 34);
      grid->addWidget(b, row, column);
      cells_[k] = b;
      cards_[k] = card;
      connect(b, &LabelButton::clicked, this, [this](int index) {
        // The flags start out false, so no card can be chosen before ShowTable has filled them.
        if (!possible_[index]) return;
        emit cardChosen(cards_[index]);
        accept();
      });
    }
  }
}

void NextCardDialog::ShowTable(
    const std::array<NextCardCell, NextCardRows * NextCardColumns>& cells, const QString& heading) {
  heading_->setText(heading);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const NextCardCell& c = cells[k];
    LabelButton* b = cells_[k];
    possible_[k] = c.Possible;
    b->setText(ToQString(c.Text));
    b->setToolTip(ToQString(c.Tip));
    b->setEnabled(c.Possible);
    b->setBackColour(c.Colour ? ToQColor(*c.Colour) : QColor(Qt::lightGray));
    b->setOpaque(true);
    // The best cards framed in black, the worst in a dashed frame, so both stand out on any
    // colour of the scale.
    QFont f = b->font();
    f.setBold(c.Best || c.Worst);
    b->setFont(f);
    b->setFrameShape(c.Best || c.Worst ? QFrame::Box : QFrame::NoFrame);
    // A cell that is both best and worst gets the thick frame of the best.
    b->setLineWidth(c.Best ? 3 : 1);
  }
}

LabelButton* NextCardDialog::cell(CardValue card) const {
  for (std::size_t k = 0; k < cards_.size(); ++k)
    if (cards_[k] == card) return cells_[k];
  return nullptr;
}

}  // namespace dv
