/*
 * Registers substitutes for Tahoma, which Qt tries in the order listed when Tahoma itself is
 * missing.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace Fonts {

void Yerlestir()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans")});
}

} // namespace Fonts
