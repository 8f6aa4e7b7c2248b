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
// A face of the chat icons (codes 0 to 40 that are faces) in a 22-unit grid; false for the
// codes that are no faces.
bool yuz(QPainter &p, int kod);
// The rows of eight that follow the faces: motif row `sira`, variant 0 to 7, in a 22-unit grid.
inline constexpr int kMotifSirasi = 40;
void motif(QPainter &p, int sira, int cesit);
// Faces in eight colours for the last motif rows: satir 0 smiling, 1 grinning.
void renkliYuz(QPainter &p, int satir, int cesit);

QImage arkaPlan(int n);        // 0 to 16
QImage masaDeseni(int n);      // 1 to 10
QImage salonListesiZemini();

} // namespace Artwork::Cizer
