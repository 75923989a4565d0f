// The pictures of the results tree, compiled in from resources/icons and looked up by the
// picture keys of the catalogue and of the win, lose and tie marks.
#pragma once

#include <QCursor>
#include <QIcon>
#include <string_view>

namespace dv {

// Resource path of a picture key (":/icons/<key>.svg").
QString IconPath(std::string_view key);
// The picture of a key; a null icon for a key without a picture.
QIcon ResultIcon(std::string_view key);
// The tree's error pointer.
QCursor TreeErrorCursor();

}  // namespace dv
