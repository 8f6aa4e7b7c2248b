// Widget icons made from the drawn pictures of platform/artwork.
#pragma once

#include <QIcon>
#include <QImage>

namespace Simgeler {
// A drawn picture as an icon for a list row, a button or a label.
QIcon simge(const QImage &resim);
// The program's icon at the sizes window managers ask for.
QIcon programSimgesi();
} // namespace Simgeler
