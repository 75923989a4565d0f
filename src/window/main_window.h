// The main window, Form1: the starting-hand grid and, as the program grows, the card boxes,
// the results tree, the equity display and the profile controls.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "cards/colour_scheme.h"
#include "cards/grid.h"
#include "range/blocks.h"
#include "storage/prefs_file.h"
#include "storage/profile_file.h"
#include "window/label_button.h"
#include "window/message_layer.h"

namespace dv {

struct WindowOptions {
  // Folder of the two data files; empty means the program's own folder.
  QString dataFolder;
  // The boxes' layer; null means real dialogs parented to the window.
  MessageLayer* messages = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(const WindowOptions& options = {}, QWidget* parent = nullptr);

  // False when start-up stopped because the user declined to go on without the profile file;
  // the program then ends without writing anything.
  bool startedUp() const { return startedUp_; }

  const HandGrid& grid() const { return grid_; }
  LabelButton* block(int index) const { return PFHand[index]; }
  const ProfileList& profiles() const { return profiles_; }
  int currentProfile() const { return CurrentProfile; }
  const DataPaths& dataPaths() const { return paths_; }

  // Writes both data files (shutdown). Each is saved whatever happened to the other; a
  // failure is told to the user with the file and the reason.
  void saveDataFiles();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createGrid();
  void applyGridCaptions();
  bool loadProfileFile();
  void loadPreferences();
  QString title() const;

  std::unique_ptr<DialogMessageLayer> ownMessages_;
  MessageLayer* messages_ = nullptr;
  bool startedUp_ = false;
  bool saved_ = false;

  DataPaths paths_;
  ColourScheme scheme_;
  HandGrid grid_;
  ProfileList profiles_;
  int CurrentProfile = -1;
  Preferences prefs_;

  QWidget* central_ = nullptr;
  std::array<LabelButton*, BlockCount> PFHand{};
};

}  // namespace dv
