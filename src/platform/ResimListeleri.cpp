/*
 * Caches each image list in a function-static vector, sized on the first valid request and filled
 * slot by slot as indices are asked for.
 */
#include "platform/ResimListeleri.h"

#include "platform/artwork/Artwork.h"

#include <vector>

namespace {

QPixmap al(std::vector<QPixmap> &liste, int sayi, int index, QImage (*ciz)(int))
{
    if (index < 0 || index >= sayi)
        return QPixmap();
    if (liste.empty())
        liste.resize(std::size_t(sayi));
    QPixmap &p = liste[std::size_t(index)];
    // A slot whose drawing came out null stays null and is drawn again on the next request.
    if (p.isNull())
        p = QPixmap::fromImage(ciz(index));
    return p;
}

} // namespace

namespace ResimListeleri {

QPixmap ana(int index)
{
    static std::vector<QPixmap> liste;
    return al(liste, Artwork::kAnaResimSayisi, index, &Artwork::anaResim);
}

QPixmap yildiz(int index)
{
    static std::vector<QPixmap> liste;
    return al(liste, Artwork::kYildizSayisi, index, &Artwork::yildizResim);
}

} // namespace ResimListeleri
