// A client at a tile table of a fake room server: the member "ali" (11) in seat 1 of table 5 with
// veli (12), ayse (13) and can (14); deals, turns and meld lines go through the dispatcher.
#pragma once

#include "SalonTestu.h"

#include "rules/Taslar.h"
#include "table/Tfrmoyunmasasi.h"
#include "tiles/IstakaParcasi.h"
#include "tiles/TasOyunu.h"

#include <QLabel>
#include <QMouseEvent>

class TasMasasiTestu : public SalonTestu {
protected:
    static constexpr int M = 0, S = 1, K = 2, Y = 3;   // blue, yellow, red, black
    static constexpr int t(int renk, int sayi) { return tas::deger(renk, sayi); }
    static inline const QString A{wire::kAlanAyraci};

    static QString uyeKaydi(const QString &nick, int id)
    {
        return QStringList{nick, QStringLiteral("1500"), QStringLiteral("0"), QString::number(id), QStringLiteral("1"),
                           QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("0")}
            .join(A);
    }

    static QString alanlar(std::initializer_list<const char *> f)
    {
        QStringList s;
        for (const char *a : f)
            s << QString::fromUtf8(a);
        return s.join(A);
    }

    // Opens table 5 of the given kind; koltuk 5 opens it as a spectator.
    void masaAc(int oyun_turu, int koltuk = 1, int esli = 0)
    {
        gonder(QStringLiteral(":100 ") + QStringList{uyeKaydi(QStringLiteral("ali"), 11),
                                                       uyeKaydi(QStringLiteral("veli"), 12),
                                                       uyeKaydi(QStringLiteral("ayse"), 13),
                                                       uyeKaydi(QStringLiteral("can"), 14)}
                                              .join(QChar(wire::kKayitAyraci)));
        // The service's own table colour, so that pictures show the table as members see it.
        gonder(QStringLiteral(":900 127") + A + QStringLiteral("5737262") + A + QStringLiteral("0"));
        const bool izleyici = koltuk == 5;
        gonder((izleyici ? QStringLiteral(":121 5") : QStringLiteral(":120 5")) + A + QStringLiteral("tas"));
        gonder(QStringLiteral(":113 ") + alanlar({"5", "11", "1", "0"}) + A + QString::number(koltuk) + A
               + alanlar({"11", "12", "13", "14"}));
        gonder(QStringLiteral(":111 ") + alanlar({"5", "Masa"}) + A + QString::number(oyun_turu) + A + alanlar({"1", "3", "1"})
               + A + QString::number(esli) + A + alanlar({"0", "0", "1", "1", "0", "0", "0", "0", "11", "12", "13", "14"}));
        masa = izleyici ? salon->frmizleyici : salon->frmoyuncu;
        ASSERT_TRUE(masa);
        oyun = dynamic_cast<TasOyunu *>(&masa->Tas_Parcasi());
        ASSERT_NE(oyun, nullptr);
        istaka = oyun->Istaka();
        server.clearLines();
    }

    // A :560 for table 5: the hand (padded to 22 with zeros), then the rest of the fields.
    void dagit(std::vector<int> el, int gosterge, int sira = 1, int yerdeki = 30, const char *cekti = "0",
               int sol = 0, const char *kalan = "48", int acti = 0, const char *aldi = "0")
    {
        QStringList f;
        for (const int v : el)
            f << QString::number(v);
        while (f.size() < 22)
            f << QStringLiteral("0");
        f << QString::number(gosterge) << QString::fromLatin1(kalan) << QString::number(sol) << QString::number(yerdeki)
          << QString::fromLatin1(cekti) << QString::fromLatin1(aldi) << QString::number(sira) << QStringLiteral("1")
          << QString::number(acti);
        gonder(QStringLiteral(":560 5") + A + f.join(A));
    }

    // Fourteen tiles that are no finished hand, with the red 4 as the indicator's partner.
    static std::vector<int> karisikEl()
    {
        return {t(M, 1), t(M, 5), t(M, 9), t(S, 2), t(S, 6), t(S, 10), t(K, 3), t(K, 7), t(K, 11),
                t(Y, 4), t(Y, 8), t(Y, 12), t(M, 13), t(S, 13)};
    }

    QLabel *resim(const QString &ad) const { return masa->findChild<QLabel *>(ad); }
    QLabel *slot(int i) const { return resim(QStringLiteral("imgistaka_") + QString::number(i)); }
    static void tikla(QWidget *w, Qt::MouseButton d = Qt::LeftButton) { QTest::mouseClick(w, d, {}, QPoint(10, 10)); }
    int slotBul(int v) const
    {
        for (int i = 1; i <= kIstakaSlotu; ++i)
            if (istaka->G_istaka[std::size_t(i)] == v)
                return i;
        return 0;
    }
    int bosSlot() const { return slotBul(0); }

    // Lines the client sent that start with the prefix, after a moment for them to arrive.
    QStringList gelenler(const char *onek, int bekle = 150)
    {
        QTest::qWait(bekle);
        QStringList s;
        for (const QByteArray &l : server.lines())
            if (l.startsWith(onek))
                s << QString::fromLatin1(l).chopped(1);
        return s;
    }
    QString bekle(const char *onek)
    {
        const QByteArray l = server.waitForLine(onek);
        return l.isEmpty() ? QString() : QString::fromLatin1(l).chopped(1);
    }
    QString uyari() const { return masa->lbluyari->isVisible() ? masa->lbluyari->text() : QString(); }
    QStringList &sesler() { return h.sounds.played; }

    Tfrmoyunmasasi *masa = nullptr;
    TasOyunu *oyun = nullptr;
    IstakaParcasi *istaka = nullptr;
};
