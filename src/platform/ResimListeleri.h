// The image lists of the windows as pixmaps: the pictures Artwork draws, turned into pixmaps once
// and kept, so that list views can ask for them on every paint.
#pragma once

#include <QPixmap>

namespace ResimListeleri {

// The main image list (member icons, seats, avatars, game kinds); a null pixmap outside it.
QPixmap ana(int index);
// The star and status list; a null pixmap outside it.
QPixmap yildiz(int index);

} // namespace ResimListeleri
