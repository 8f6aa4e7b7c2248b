// The drawing of one picture of each list; Artwork.cpp keeps what these draw.
#pragma once

#include "platform/artwork/Artwork.h"

#include <QImage>
#include <QPainter>

namespace Artwork::Cizer {

QImage anaResim(int index);    // a valid index of the main list
QImage yildiz(int index);      // a valid index of the star list
QImage topon(int index);       // 0 to 9
QImage uyeIkonu(int n);        // member icon 0 or 265 to 300 (the others are shared pictures)
QImage dugme(Dugme dugme);
QImage programIkonu(int boyut);

// Chat icon `kod` (0 to 360) drawn in a 22-unit grid on the painter.
void ikon(QPainter &p, int kod);
// The rows of eight that follow the faces: motif row `sira`, variant 0 to 7, in a 22-unit grid.
// Rows of nature, food and animals, then rows of things, then two rows of faces in eight colours.
inline constexpr int kDogaSirasi = 16;
inline constexpr int kEsyaSirasi = 22;
inline constexpr int kMotifSirasi = kDogaSirasi + kEsyaSirasi + 2;
void motif(QPainter &p, int sira, int cesit);
void esya(QPainter &p, int sira, int cesit);       // the rows of things
void renkliYuz(QPainter &p, int satir, int cesit); // satir 0 smiling, 1 grinning

// Tile face v (1 to 53, 54 the blank face) in a 30 x 40 unit box; nothing for other values.
void tasYuzu(QPainter &p, int v);
QImage istakaZemini(QSize boyut, int sira1Alt, int sira2Alt);

QImage arkaPlan(int n);        // 0 to 16
QImage masaDeseni(int n);      // 1 to 10
QImage salonListesiZemini();

} // namespace Artwork::Cizer
