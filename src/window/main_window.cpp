#include "window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFont>

#include "window/qt_colours.h"

namespace dv {

namespace {
constexpr int ClientWidthTwips = 13425;
constexpr int ClientHeightTwips = 7500;
// Grid geometry: 375-twip blocks on a 360-twip pitch, so neighbours share their border.
constexpr int GridLeft = 4680, GridTop = 1200, GridPitch = 360, BlockSize = 375;

// Message texts of the core use CR LF line breaks; Qt's boxes want plain line feeds.
QString BoxText(std::string_view text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  s.replace("\r\n", "\n");
  return s;
}

std::string LocalPath(const QString& folder) {
  return QDir::toNativeSeparators(folder).toLocal8Bit().toStdString();
}
}  // namespace

MainWindow::MainWindow(const WindowOptions& options, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(title());
  if (options.messages) {
    messages_ = options.messages;
  } else {
    ownMessages_ = std::make_unique<DialogMessageLayer>(this);
    messages_ = ownMessages_.get();
  }

  central_ = new QWidget(this);
  central_->setObjectName("Form1Client");
  central_->setAutoFillBackground(true);
  QPalette pal = central_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  central_->setPalette(pal);
  setCentralWidget(central_);
  setFont(QFont("Verdana", 8));

  // Start-up, in the order later steps rely on: data paths, colour scheme, grid, profiles,
  // current profile, preferences.
  const QString folder =
      options.dataFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.dataFolder;
  paths_ = SetDataPaths(LocalPath(folder));
  scheme_.ColourSchemeDefault = true;
  scheme_.ApplyDefaultScheme();
  grid_ = BuildHandGrid(scheme_);
  createGrid();
  applyGridCaptions();
  if (!loadProfileFile()) return;
  CurrentProfile = FirstProfile(profiles_);
  loadPreferences();

  resize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
  startedUp_ = true;
}

QString MainWindow::title() const { return QStringLiteral("Davud Varnok"); }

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

bool MainWindow::loadProfileFile() {
  const ProfileLoadResult result = LoadProfiles(profiles_, paths_.ProfileFilePath);
  switch (result.Status) {
    case ProfileFileStatus::Loaded:
    case ProfileFileStatus::Missing:
      return true;
    case ProfileFileStatus::VersionMismatch:
    case ProfileFileStatus::Damaged:
      break;
  }
  // No: end the program and leave the file exactly as it is.
  if (!messages_->AskYesNo(BoxText(result.Message), title())) return false;
  if (result.Status == ProfileFileStatus::Damaged) {
    // Keep what the user had before anything can overwrite it.
    if (const std::error_code ec = KeepDamagedProfileFile(paths_.ProfileFilePath)) {
      messages_->ShowMessage(
          BoxText("The damaged profile file could not be kept aside (" + ec.message() +
                  "), so the program stops to leave it as it is: " + paths_.ProfileFilePath),
          title());
      return false;
    }
  }
  return true;
}

void MainWindow::loadPreferences() {
  const PrefsLoadResult result = LoadPrefs(paths_.PrefsFilePath);
  prefs_ = result.Prefs;
}

void MainWindow::saveDataFiles() {
  if (!startedUp_ || saved_) return;
  saved_ = true;
  if (const std::error_code ec = SaveProfiles(profiles_, paths_.ProfileFilePath))
    messages_->ShowMessage(BoxText(SaveFailedMessage(paths_.ProfileFilePath, ec)), title());
  if (const std::error_code ec = SavePrefs(prefs_, paths_.PrefsFilePath))
    messages_->ShowMessage(BoxText(SaveFailedMessage(paths_.PrefsFilePath, ec)), title());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  saveDataFiles();
  event->accept();
}

}  // namespace dv
