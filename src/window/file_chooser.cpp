/*
 * Passes both requests to Qt's static file dialogs, which block until the user answers and return
 * a path without opening the file.
 */
#include "window/file_chooser.h"

#include <QFileDialog>

namespace dv {

QString DialogFileChooser::SaveFileName(const QString& title, const QString& suggested,
                                        const QString& filter) {
  return QFileDialog::getSaveFileName(parent_, title, suggested, filter);
}

QString DialogFileChooser::OpenFileName(const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent_, title, QString(), filter);
}

}  // namespace dv
