// The room window's receive path against a hostile server: a line without end, a huge chat line,
// windows opened line after line, modal windows asked for in the middle of a batch, and seeded
// random batches through the real dispatcher. The window must go on answering after each.
#include "SalonTestu.h"
#include "Resim.h"

#include "admin/Tfrmonaylama.h"
#include "platform/HtmlView.h"
#include "rules/SohbetMetni.h"
#include "settings/Tfrmbrowser.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

class AlimYolu : public SalonTestu {
protected:
    // A chat line from the server reaches the chat view, and a line typed in the room reaches the
    // server: the window still lives.
    void halaCalisiyor(const QString &etiket)
    {
        const QString isaret = QStringLiteral("hala burada %1").arg(++sayac_);
        server.sendLine(QStringLiteral(":140 veli") + F + QStringLiteral("0") + F + F + QStringLiteral("1") + F
                        + QStringLiteral("0") + F + isaret);
        EXPECT_TRUE(QTest::qWaitFor([&] { return salon->chatbrowser->plainText().contains(isaret); }, 5000))
            << etiket.toStdString();
        salon->g_konusmaaktif = true;
        salon->Edit1->setText(QStringLiteral("cevap %1").arg(sayac_));
        salon->Edit1KeyPress();
        EXPECT_EQ(server.waitForLine(QByteArray(":140 cevap")), satir(QStringLiteral(":140 cevap %1").arg(sayac_)))
            << etiket.toStdString();
        server.clearLines();
    }

private:
    int sayac_ = 0;
};

template <typename T>
int acikSayisi()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<T *>(w) && w->isVisible() ? 1 : 0;
    return n;
}

TEST_F(AlimYolu, ALineWithoutEndIsDroppedAndTheConnectionGoesOn)
{
    gonder(QStringLiteral(":140 ali") + F + QStringLiteral("0") + F + F + QStringLiteral("1") + F + QStringLiteral("0") + F
           + QStringLiteral("önce"));
    const QByteArray parca(256 * 1024, 'x');
    for (int i = 0; i < 12; ++i) {   // 3 MiB without a line end
        server.sendRaw(parca);
        QTest::qWait(5);
        EXPECT_LE(salon->g_gelen_tampon.text().size(), LineBuffer::kEnUzunSatir);
    }
    server.sendRaw("kuyruk\n");
    gonder(QStringLiteral(":900 126") + F + QStringLiteral("sonra"));
    EXPECT_LE(salon->g_gelen_tampon.text().size(), LineBuffer::kEnUzunSatir);
    EXPECT_FALSE(salon->chatbrowser->plainText().contains(QStringLiteral("xxxx")));
    halaCalisiyor(QStringLiteral("after a line without end"));
}

TEST_F(AlimYolu, AHugeChatLineIsCutWithAMark)
{
    const QString dev(1024 * 1024, QLatin1Char('a'));
    gonder(QStringLiteral(":140 ") + dev.left(5000) + F + QStringLiteral("0") + F + F + QStringLiteral("1") + F
           + QStringLiteral("0") + F + dev);
    const QString metin = salon->chatbrowser->plainText();
    EXPECT_TRUE(metin.contains(QString(sohbet::kEnUzunSatir, QLatin1Char('a')) + sohbet::kKesikIsareti));
    EXPECT_LT(metin.size(), 3 * sohbet::kEnUzunSatir + 1000);
    // A picture of the cut line.
    salon->chatbrowser->scrollToEnd();
    QCoreApplication::processEvents();
    resimKaydet(salon, "kesik-satir");
    halaCalisiyor(QStringLiteral("after a huge chat line"));
}

TEST_F(AlimYolu, LinesThatOpenWindowsReuseOneWindowPerKind)
{
    h.services.config.ipLookupSite = QStringLiteral("http://127.0.0.1:1");
    QByteArray yigin;
    for (int i = 0; i < 200; ++i) {
        yigin += wire::encode(QStringLiteral(":900 10") + F + QStringLiteral("10.0.0.%1\n").arg(i % 250));
        yigin += wire::encode(QStringLiteral(":912 Uyarı %1").arg(i) + R + QStringLiteral("2\n"));
    }
    server.sendRaw(yigin);
    gonder(QStringLiteral(":900 126") + F + QStringLiteral("bitti"));
    EXPECT_EQ(acikSayisi<Tfrmbrowser>(), 1);
    EXPECT_EQ(acikSayisi<Tfrmonaylama>(), 1);
    ASSERT_TRUE(salon->p_uyari_penceresi);
    EXPECT_TRUE(salon->p_uyari_penceresi->Label1->text().contains(QStringLiteral("Uyarı 199"))) << "the latest request";
    salon->p_ip_penceresi->close();
    salon->p_uyari_penceresi->close();
    halaCalisiyor(QStringLiteral("after 400 window lines"));
}

TEST_F(AlimYolu, ModalWindowsOpenAfterTheirBatchIsHandled)
{
    struct Case {
        QString satir;
        bool dosya;   // asks for a file rather than showing a window
    };
    const Case cases[] = {
        {QStringLiteral(":900 601") + F + QStringLiteral("yonetici") + F + QStringLiteral("4"), false},
        {QStringLiteral(":900 602") + F + QStringLiteral("veli") + F + QStringLiteral("9"), false},
        {QStringLiteral(":900 130") + F + QStringLiteral("-"), true},
    };
    int n = 0;
    for (const Case &k : cases) {
        const QString sonraki = QStringLiteral("sonraki-%1").arg(++n);
        QString acilirken;
        auto bak = [&] { acilirken = salon->g_salon_oyun_ayar; };
        h.dialogs.whenAsked = bak;
        h.dialogs.modalActions = {[&](QDialog *d) {
            bak();
            return int(d->result());
        }};
        // The notice and the line after it come in one batch.
        server.sendRaw(wire::encode(k.satir + QStringLiteral("\n:900 126") + F + sonraki + QStringLiteral("\n")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !acilirken.isEmpty(); }, 5000)) << k.satir.toStdString();
        EXPECT_EQ(acilirken, sonraki) << "the rest of the batch was handled first: " << k.satir.toStdString();
        EXPECT_EQ(salon->g_salon_oyun_ayar, sonraki);
    }
    h.dialogs.whenAsked = nullptr;
    halaCalisiyor(QStringLiteral("after the modal windows"));
}

// Random batches: codes of the dispatcher (and others), fields of every shape, separators in and out
// of place, lines cut anywhere. ":108" is left out: it ends the program, as it should.
QByteArray rastgeleParti(QRandomGenerator &r, const QStringList &kodlar)
{
    static const QStringList parcalar = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("5"), QStringLiteral("150"),
        QStringLiteral("151"), QStringLiteral("32000"), QStringLiteral("32001"), QStringLiteral("2147483648"),
        QStringLiteral("-2147483649"), QStringLiteral("99999999999999999999"), QStringLiteral(""), QStringLiteral(" 7"),
        QStringLiteral("true"), QStringLiteral("x"), QStringLiteral("ali"), QStringLiteral("<b>kalın</b>"),
        QStringLiteral("&amp;"), QStringLiteral("/001/360/999"), QStringLiteral("../../x"), QStringLiteral("ğüşıöçİ"),
        QStringLiteral("1-2-3-53-54-0"), QStringLiteral("*"), QStringLiteral("{}"), QStringLiteral("\r"),
        QString(QChar(0)), QString(QChar(5)), QString(QChar(6)), QString(200, QLatin1Char('z')),
    };
    static const QString ayraclar = QString(QChar(8)) + QChar(7) + QChar(8) + QChar(8) + QLatin1Char('-');
    QString parti;
    const int satirSayisi = 1 + int(r.bounded(12));
    for (int s = 0; s < satirSayisi; ++s) {
        parti += r.bounded(10) == 0 ? QStringLiteral(":%1").arg(r.bounded(1000), 3, 10, QLatin1Char('0'))
                                    : kodlar[r.bounded(kodlar.size())];
        parti += r.bounded(2) ? QChar(QLatin1Char(' ')) : QChar(8);
        const int alanSayisi = int(r.bounded(40));
        for (int a = 0; a < alanSayisi; ++a) {
            if (a > 0)
                parti += ayraclar[r.bounded(ayraclar.size())];
            parti += parcalar[r.bounded(parcalar.size())];
        }
        parti += QLatin1Char('\n');
    }
    return wire::encode(parti);
}

TEST_F(AlimYolu, RandomBatchesThroughTheDispatcherLeaveTheWindowWorking)
{
    h.services.config.ipLookupSite = QStringLiteral("http://127.0.0.1:1");
    QStringList kodlar;
    for (const Dispatcher::Row &row : salon->Dispatch_Tablosu().rows())
        if (row.code != QLatin1String(":108"))
            kodlar << row.code;
    ASSERT_GE(kodlar.size(), 10);
    for (quint32 tohum = 1; tohum <= 40; ++tohum) {
        QRandomGenerator r(tohum);
        for (int i = 0; i < 50; ++i) {
            const QByteArray parti = rastgeleParti(r, kodlar);
            // Cut anywhere, as reads are.
            const qsizetype kes = parti.isEmpty() ? 0 : qsizetype(r.bounded(quint32(parti.size())));
            salon->Gelen_Baytlari_Isle(parti.left(kes));
            salon->Gelen_Baytlari_Isle(parti.mid(kes));
        }
        QCoreApplication::processEvents();
        // What a batch asked for later (modal windows) runs; nothing of it may stay open.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != salon && w->isVisible() && w->objectName() != QLatin1String("frmgiris"))
                w->close();
        ASSERT_TRUE(salon->isVisible()) << "seed " << tohum;
    }
    QCoreApplication::processEvents();
    halaCalisiyor(QStringLiteral("after random batches"));
}

} // namespace
