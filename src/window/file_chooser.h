// The file dialogs of "Export Profiles..." and "Import Profiles...", behind a seam so tests
// answer them without a modal dialog.
#pragma once

#include <QString>

class QWidget;

namespace dv {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // A file to write; empty when cancelled.
  virtual QString SaveFileName(const QString& title, const QString& suggested,
                               const QString& filter) = 0;
  // A file to read; empty when cancelled.
  virtual QString OpenFileName(const QString& title, const QString& filter) = 0;
};

// The desktop's file dialogs, parented to the given window.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  QString SaveFileName(const QString& title, const QString& suggested,
                       const QString& filter) override;
  QString OpenFileName(const QString& title, const QString& filter) override;

 private:
  QWidget* parent_;
};

}  // namespace dv
