// frmSelCards, the card selection popup: the 52 cards as tiles to click, two check boxes, OK
// and Cancel. It opens beside the hand or the board box, starts with the box's cards selected
// and on OK writes the chosen cards into that box. The decisions are CardSelection's.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "cards/card_selection.h"
#include "storage/prefs_file.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSvgRenderer;

namespace dv {

class CardBox;
class LabelButton;
class MessageLayer;

// What the popup works on, all owned by the main window.
struct CardPopupHost {
  CardBox* myHand = nullptr;
  CardBox* board = nullptr;
  MessageLayer* messages = nullptr;
  // SelCardsAutoOK and SelCardsAutoCook: read when the popup is created, written by a
  // successful OK.
  Preferences* prefs = nullptr;
  std::function<void()> cook;  // "Cook", run after OK when "Auto: Cook on OK" is ticked
  // Run when OK writes other cards than the box held: the equity shown was for the old ones.
  std::function<void()> cardsChanged;
  // Controls the popup must never cover, besides the box it is for (Cook and Calc Equity).
  std::vector<QWidget*> keepVisible;
};

class CardPopup : public QWidget {
  Q_OBJECT
 public:
  // A top-level tool window of the main window; it deletes itself when closed (OK, Cancel or
  // its close box), so each opening after that starts afresh from the two settings.
  CardPopup(const CardPopupHost& host, QWidget* mainWindow);

  // Starts an opening: the number of cards wanted, which box OK writes to, and that box's text.
  void Init(int inMinCardSel, int inMaxCardSel, bool inModeMyCards, const QString& inSelection);

  const CardSelection& selection() const { return selection_; }
  LabelButton* card(int index) const { return Card[static_cast<size_t>(index)]; }

  void cmdOK_Click();
  void cmdCancel_Click();
  // The box's text changed while the popup is open: the tiles follow it. A recolouring of the
  // same text (Cook and Calc Equity colour the boxes) changes no card and keeps the picks.
  void followText(const QString& text);

 protected:
  // Escape closes the popup as Cancel does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createControls();
  void Form_Load();
  void Card_MouseUp(int index, Qt::MouseButton button);
  void paintTiles();

  CardPopupHost host_;
  CardSelection selection_;
  QString initText_;  // the box's text the opening was last started from
  std::array<QSvgRenderer*, 4> suitPictures_{};
  std::array<LabelButton*, CardTileCount> Card{};
  std::array<QLabel*, 4> Image{};  // Image1 to Image4: the suit above each column
  QCheckBox* chkAutoOK = nullptr;
  QCheckBox* chkAutoCook = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
};

// txtMyHand_Click / txtBoard_Click: opens the popup for the box (creating it when it is not
// open, re-initialising it when it is), placed beside the box as the main window stands now.
void OpenCardPopup(QPointer<CardPopup>& popup, const CardPopupHost& host, QWidget* mainWindow,
                   bool forMyHand);

// Calls handler on every left click (press and release inside) on the widget; for a text box
// pass its viewport, which is what receives the mouse.
void OnLeftClick(QWidget* widget, std::function<void()> handler);

}  // namespace dv
