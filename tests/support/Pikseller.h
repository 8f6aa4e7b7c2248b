// Counting what a grabbed picture shows.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdlib>

// Pixels within a small distance of the colour (anti-aliased text keeps its colour in its middle).
inline int pikseller(const QImage &resim, QColor renk)
{
    int n = 0;
    for (int y = 0; y < resim.height(); ++y) {
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (std::abs(c.red() - renk.red()) < 40 && std::abs(c.green() - renk.green()) < 40
                && std::abs(c.blue() - renk.blue()) < 40)
                ++n;
        }
    }
    return n;
}
