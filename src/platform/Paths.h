// Folders of the current user.
#pragma once

#include <QString>

namespace Paths {
QString desktop();         // the desktop folder (created when missing)
QString temp();            // the temporary folder, with a trailing separator
QString data();            // the program's data folder (created when missing)
QString settingsFile();    // $XDG_CONFIG_HOME/Gedikhan/Gedikhan.conf
// A file name made from outside text that cannot leave its folder: no separators, no "..",
// no control characters, not empty.
QString safeFileName(const QString &name);
} // namespace Paths
