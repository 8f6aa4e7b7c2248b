/*
 * Wraps Artwork pictures as QIcons; the program icon carries one pixmap per listed size so Qt can
 * pick the closest.
 */
#include "platform/Simgeler.h"

#include "platform/artwork/Artwork.h"

#include <QPixmap>

namespace Simgeler {

QIcon simge(const QImage &resim)
{
    return QIcon(QPixmap::fromImage(resim));
}

QIcon programSimgesi()
{
    QIcon ikon;
    for (const int boyut : {16, 24, 32, 48, 64, 128})
        ikon.addPixmap(QPixmap::fromImage(Artwork::programIkonu(boyut)));
    return ikon;
}

} // namespace Simgeler
