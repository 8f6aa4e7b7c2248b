// The logged-in member's session record.
#pragma once

#include <QString>

struct TGlobalBilgiler {
    int yetki = 0;
    QString gold = QStringLiteral("0");
    QString avatargold = QStringLiteral("0");
    QString cafegold = QStringLiteral("0");
    QString sistem_sure;
    QString kredizaman;
    // Until the room sends its own colours the lobby is light blue with black text, never black on black.
    int zemin_renk = 15780518;
    int buton_renk = 0;
    int zemin_desen = 1;
    int salon_no = 0;
    int masa_zemin_renk = 0;
    int masa_zemin_desen = 0;
    QString secili_oyuncu_nick;
    QString secili_oyuncu_Sck;
    int oyuncu_masano = 0;
    int izleyici_masano = 0;
    QString oyuncu_nick;
    int socketno = 0;
    QString temp_path;
    QString eski_salon_ip;
    int eski_salon_port = 0;
    int eski_salon_no = 0;
    QString eski_salon_ad;
    QString kredi_orani;
    QString avatar_kalan_sure = QStringLiteral("0");
    QString gold_kalan_sure = QStringLiteral("0");
    int n_renk = 0;
    int m_renk = 0;
};
