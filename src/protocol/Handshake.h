// The login handshake: the answer to the room server's challenge of decimal digits.
#pragma once

#include <QString>

struct HandshakeRule {
    qint64 multiplier = 7;
    qint64 addend = 3;
};

// Each challenge character is one decimal digit d; the answer is the sum of multiplier * d + addend,
// written in decimal. A character that is not a digit throws ProtocolError.
QString Handshake_Cevabi(const QString &challenge, const HandshakeRule &rule);
