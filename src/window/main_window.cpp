#include "window/main_window.h"

#include <QFont>

#include "window/qt_colours.h"

namespace dv {

namespace {
constexpr int ClientWidthTwips = 13425;
constexpr int ClientHeightTwips = 7500;
// Grid geometry: 375-twip blocks on a 360-twip pitch, so neighbours share their border.
constexpr int GridLeft = 4680, GridTop = 1200, GridPitch = 360, BlockSize = 375;
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle("Davud Varnok");
  central_ = new QWidget(this);
  central_->setObjectName("Form1Client");
  central_->setAutoFillBackground(true);
  QPalette pal = central_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  central_->setPalette(pal);
  setCentralWidget(central_);
  setFont(QFont("Verdana", 8));

  scheme_.ColourSchemeDefault = true;
  scheme_.ApplyDefaultScheme();
  grid_ = BuildHandGrid(scheme_);
  createGrid();
  applyGridCaptions();

  resize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
}

void MainWindow::createGrid() {
  for (int i = 0; i < BlockCount; ++i) {
    auto* b = new LabelButton(QString(), central_);
    b->setObjectName("PFHand");
    b->setProperty("index", i);
    b->setIndex(i);
    b->setGeometry(TwipsRect(GridLeft + GridPitch * BlockColumn(i),
                             GridTop + GridPitch * BlockRow(i), BlockSize, BlockSize));
    b->setOpaque(true);
    PFHand[i] = b;
  }
}

void MainWindow::applyGridCaptions() {
  for (int i = 0; i < BlockCount; ++i) {
    PFHand[i]->setText(QString::fromStdString(grid_.Captions[i]));
    PFHand[i]->setBackColour(ToQColor(grid_.BlockBaseColours[i]));
  }
}

}  // namespace dv
