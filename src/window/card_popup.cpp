#include "window/card_popup.h"

#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <algorithm>

#include "window/card_box.h"
#include "window/edit_texts.h"
#include "window/label_button.h"
#include "window/message_layer.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"
#include "window/window_texts.h"

namespace dv {

namespace {
// Tiles: four columns (clubs, diamonds, hearts, spades) from the ace at the top to the deuce,
// 495 x 375 twips on a 360-twip pitch, so neighbours share their border as in the grid.
constexpr int TileWidth = 495, TileHeight = 375;
constexpr int TileColumnLeft[4] = {120, 720, 1320, 1920};
constexpr int TileTop = 480, TilePitch = 360;
constexpr int ClientWidthTwips = 2535, ClientHeightTwips = 6480;

constexpr const char* SuitPictureFiles[4] = {":/cards/clubs.svg", ":/cards/diamonds.svg",
                                             ":/cards/hearts.svg", ":/cards/spades.svg"};

// A tile drawn as a small card: its rank and its suit's picture on the tile's colour. The
// caption stays the label's text, so the card a tile stands for is read from it.
class CardTile : public LabelButton {
 public:
  CardTile(const QString& caption, QSvgRenderer* suitPicture, QWidget* parent)
      : LabelButton(caption, parent), suitPicture_(suitPicture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(96, 96, 96));
    p.setBrush(backColour());
    p.drawRoundedRect(r, 3, 3);
    const QString caption = text();
    if (caption.isEmpty()) return;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    const QRectF rankRect(2, 0, width() / 2.0, height());
    p.drawText(rankRect, Qt::AlignCenter, caption.left(1));
    const qreal side = height() - 8;
    if (suitPicture_)
      suitPicture_->render(&p, QRectF(width() / 2.0 - 1, (height() - side) / 2, side, side));
  }

 private:
  QSvgRenderer* suitPicture_;
};

class ClickFilter : public QObject {
 public:
  ClickFilter(std::function<void()> handler, QObject* parent)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
      pressed_ = false;
      const auto* release = static_cast<QMouseEvent*>(event);
      const auto* widget = qobject_cast<QWidget*>(watched);
      if (release->button() == Qt::LeftButton && widget &&
          widget->rect().contains(release->position().toPoint()))
        handler_();
    }
    return false;  // the widget still gets its click (a text box places its cursor)
  }

 private:
  std::function<void()> handler_;
  bool pressed_ = false;
};
}  // namespace

CardPopup::CardPopup(const CardPopupHost& host, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), host_(host) {
  setObjectName("frmSelCards");
  setAttribute(Qt::WA_DeleteOnClose);
  // Opening it from a click in a box leaves the keyboard in that box.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(ToQString(texts::SelectCard));
  QFont font("Arial");
  font.setPointSizeF(8.25);
  setFont(font);
  // As laid out, unless the window manager would then cut the title ("Sele...ard"): then wider,
  // the tiles staying where they are.
  setFixedSize(std::max(TwipsToPixels(ClientWidthTwips), TitleBarWidth(windowTitle(), font)),
               TwipsToPixels(ClientHeightTwips));
  for (size_t s = 0; s < suitPictures_.size(); ++s)
    suitPictures_[s] = new QSvgRenderer(ToQString(SuitPictureFiles[s]), this);
  createControls();
  Form_Load();
}

void CardPopup::createControls() {
  for (int i = 0; i < CardTileCount; ++i) {
    auto* tile = new CardTile(QString(), suitPictures_[static_cast<size_t>(TileSuit(i))], this);
    tile->setObjectName("Card");
    tile->setIndex(i);
    tile->setGeometry(TwipsRect(TileColumnLeft[TileSuit(i)], TileTop + TilePitch * (i % 13),
                                TileWidth, TileHeight));
    tile->setOpaque(true);
    connect(tile, &LabelButton::mouseUp, this,
            [this](int index, Qt::MouseButton button, Qt::KeyboardModifiers) {
              Card_MouseUp(index, button);
            });
    Card[static_cast<size_t>(i)] = tile;
  }
  for (size_t s = 0; s < Image.size(); ++s) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QString("Image%1").arg(s + 1));
    picture->setGeometry(TwipsRect(TileColumnLeft[s] + 90, 120, 315, 315));
    picture->setPixmap(QIcon(ToQString(SuitPictureFiles[s])).pixmap(QSize(21, 21)));
    Image[s] = picture;
  }
  chkAutoOK = new QCheckBox(ToQString(texts::AutoOK), this);
  chkAutoOK->setObjectName("chkAutoOK");
  chkAutoOK->setGeometry(TwipsRect(120, 5280, 2415, 285));
  chkAutoCook = new QCheckBox(ToQString(texts::AutoCook), this);
  chkAutoCook->setObjectName("chkAutoCook");
  chkAutoCook->setGeometry(TwipsRect(120, 5580, 2415, 285));
  cmdOK = new QPushButton(ToQString(texts::OK), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(TwipsRect(120, 5955, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(ToQString(texts::Cancel), this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setGeometry(TwipsRect(1320, 5955, 1095, 375));
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  // What each control does, and its key.
  for (LabelButton* tile : Card) tile->setToolTip(ToQString(texts::TipCardTile));
  chkAutoOK->setToolTip(ToQString(texts::TipAutoOK));
  chkAutoCook->setToolTip(ToQString(texts::TipAutoCook));
  cmdOK->setToolTip(ToQString(texts::TipOK));
  cmdCancel->setToolTip(ToQString(texts::TipCancel));
}

void CardPopup::Form_Load() {
  chkAutoOK->setChecked(host_.prefs->SelCardsAutoOK);
  chkAutoCook->setChecked(host_.prefs->SelCardsAutoCook);
  for (int i = 0; i < CardTileCount; ++i)
    Card[static_cast<size_t>(i)]->setText(ToQString(TileCaption(i)));
  paintTiles();
}

void CardPopup::Init(int inMinCardSel, int inMaxCardSel, bool inModeMyCards,
                     const QString& inSelection) {
  initText_ = inSelection;
  // One byte per character, so the two-character pieces are cut where the user sees them.
  selection_.Init(inMinCardSel, inMaxCardSel, inModeMyCards, inSelection.toLatin1().toStdString());
  paintTiles();
}

void CardPopup::paintTiles() {
  for (int i = 0; i < CardTileCount; ++i)
    Card[static_cast<size_t>(i)]->setBackColour(ToQColor(selection_.TileColour(i)));
}

void CardPopup::Card_MouseUp(int index, Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    const bool pressOK = selection_.LeftClick(index, chkAutoOK->isChecked());
    paintTiles();
    if (pressOK) cmdOK_Click();
  } else if (button == Qt::RightButton) {
    selection_.RightClick();
    paintTiles();
  }
}

void CardPopup::cmdOK_Click() {
  // The popup's refusals are the program's only plain messages with the information icon.
  const auto refuse = [this](std::string_view message) {
    host_.messages->ShowMessage(ToQString(message), ToQString(texts::Title),
                                MessageLayer::Icon::Information);
  };
  switch (selection_.CheckOk()) {
    case OkCheck::Accept:
      break;
    case OkCheck::NotEnough:
      refuse(NotEnoughCardsMessage);
      return;
    case OkCheck::TooMany:
      refuse(TooManyCardsMessage);
      return;
  }
  host_.prefs->SelCardsAutoOK = chkAutoOK->isChecked();
  host_.prefs->SelCardsAutoCook = chkAutoCook->isChecked();
  CardBox* box = selection_.ForMyHand() ? host_.myHand : host_.board;
  const QString chosen = ToQString(selection_.SelectedText());
  const bool changed = box->text() != chosen;
  box->setText(chosen);
  box->ColourCodeRT();
  if (changed && host_.cardsChanged) host_.cardsChanged();
  if (host_.prefs->SelCardsAutoCook && host_.cook) host_.cook();
  close();
}

void CardPopup::cmdCancel_Click() { close(); }

void CardPopup::followText(const QString& text) {
  if (text == initText_) return;
  Init(selection_.MinCards(), selection_.MaxCards(), selection_.ForMyHand(), text);
}

void CardPopup::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

namespace {
PixelRect ScreenRect(const QWidget* w) {
  const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
  return {topLeft.x(), topLeft.y(), w->width(), w->height()};
}
}  // namespace

void OpenCardPopup(QPointer<CardPopup>& popup, const CardPopupHost& host, QWidget* mainWindow,
                   bool forMyHand) {
  if (!popup) popup = new CardPopup(host, mainWindow);
  CardBox* box = forMyHand ? host.myHand : host.board;
  // The laid-out place: the main window's outer position plus the box's place in its client
  // area, 5 pixels right of the box and 24 down (about the height of a title bar). The popup's
  // frame is taken as large as the main window's frame around its client area.
  const QPoint inClient = box->mapTo(mainWindow, QPoint(0, 0));
  const QRect frame = mainWindow->frameGeometry();
  const QSize frameExtra = frame.size() - mainWindow->geometry().size();
  std::vector<PixelRect> keep{ScreenRect(box)};
  for (const QWidget* w : host.keepVisible) keep.push_back(ScreenRect(w));
  const QScreen* screen = mainWindow->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
  const PixelRect place = PlaceCardPopup(
      keep.front(), frame.x() + inClient.x() + box->width() + 5, frame.y() + inClient.y() + 24,
      popup->width() + frameExtra.width(), popup->height() + frameExtra.height(), keep,
      {available.x(), available.y(), available.width(), available.height()});
  popup->move(place.Left, place.Top);
  if (forMyHand)
    popup->Init(2, 2, true, box->text());
  else
    popup->Init(3, 5, false, box->text());
  popup->show();
  popup->raise();
}

void OnLeftClick(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new ClickFilter(std::move(handler), widget));
}

}  // namespace dv
