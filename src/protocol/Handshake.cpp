/*
 * With the default rule (7, 3), challenge "12" gives (7*1+3)+(7*2+3) = 27; an empty challenge
 * gives "0".
 */
#include "protocol/Handshake.h"

#include "protocol/Wire.h"

QString Handshake_Cevabi(const QString &challenge, const HandshakeRule &rule)
{
    qint64 sum = 0;
    for (QChar c : challenge) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            throw ProtocolError("challenge holds a character that is not a digit");
        sum += rule.multiplier * (c.unicode() - u'0') + rule.addend;
    }
    return QString::number(sum);
}
