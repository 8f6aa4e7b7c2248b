#include "platform/ResimListeleri.h"

// The pictures are drawn by the artwork library; until it is linked in, the lists are empty.

namespace ResimListeleri {

QPixmap ana(int)
{
    return QPixmap();
}

QPixmap yildiz(int)
{
    return QPixmap();
}

} // namespace ResimListeleri
