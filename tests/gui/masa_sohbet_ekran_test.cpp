// Pictures of a table with the room's pattern, chat lines and a treat at the four seats, of the
// table settings dialog, the room game settings dialog and the pattern dialog. Saved as PNG files
// when GEDIKHAN_SCREENSHOTS names a folder.
#include "SahteOturum.h"
#include "Resim.h"
#include "Scripted.h"
#include "login/Pencereler.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"
#include "table/MasaSohbeti.h"
#include "table/Tfrmmasaac.h"
#include "table/Tfrmoyunayarlari.h"
#include "table/Tfrmoyunmasasi.h"
#include "table/Tfrmzemindeseni.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Field separator of the wire protocol.
const QChar F = wire::kAlanAyraci;

// Joins UTF-8 literals with the field separator into one payload line.
QString satir(std::initializer_list<const char *> alanlar)
{
    QStringList s;
    for (const char *a : alanlar)
        s << QString::fromUtf8(a);
    return s.join(F);
}

TEST(MasaSohbetEkrani, TableWithPatternChatAndTreatAndTheSettingsDialogs)
{
    // Icons are written at size 40 into a temporary folder and the session points at it, so chat
    // pictures and treats have files to load.
    QTemporaryDir ikonlar;
    ASSERT_TRUE(Artwork::ikonlariYaz(ikonlar.path(), 40));
    ScriptedDialogs dialogs;
    Services services;
    services.dialogs = &dialogs;
    SahteOturum oturum;
    oturum.ikon_klasoru = ikonlar.path();
    oturum.bilgiler.masa_zemin_renk = 5737262;
    // Pattern 7 over the background colour, and yetki 5, are set so the room's pattern appears in
    // the picture.
    oturum.bilgiler.masa_zemin_desen = 7;
    oturum.bilgiler.yetki = 5;
    oturum.uye(31, QStringLiteral("Karaağaç"));
    oturum.uye(32, QStringLiteral("Yıldız"), QStringLiteral("98400"), 2);
    oturum.uye(33, QStringLiteral("Çınar"));
    oturum.uye(34, QStringLiteral("Gülsüm"), QStringLiteral("2300"), 2);

    Tfrmoyunmasasi masa(oturum, services);
    masa.Masa_Oyun_Turu_Kagit_Tas(satir({"12", "tas"}));
    masa.Masa_Oyuncu_Izleyici(QStringLiteral("oyuncu"));
    // State 1 (play) with the member in seat 2: the treat code in a chat line below counts as a
    // treat only during play.
    masa.Masa_Kontrol_Bilgilerim(satir({"12", "31", "0", "1", "2", "31", "32", "33", "34"}));
    masa.Masa_Oyunculari_Yerlestir(satir({"12", "Akşam keyfi", "2", "1", "5", "1", "0", "0", "0", "1", "1", "0", "0",
                                           "0", "150", "31", "32", "33", "34"}));
    masa.Genel_Yapilacak_Islem();
    masa.Masa_Mesaj_Goster(satir({"12", "Karaağaç", "255", "", "3", "16711680", "Hoş geldiniz :)"}));
    masa.Masa_Mesaj_Goster(satir({"12", "Gülsüm", "32768", "", "2", "0", "Bol şans herkese"}));
    // Four /009 codes during play are a tea treat, which sets g_caykahve to 4.
    masa.Masa_Mesaj_Goster(satir({"12", "Yıldız", "128", "", "2", "8388736", "Çaylar benden /009/009/009/009"}));
    masa.show();
    auto *sohbet = dynamic_cast<MasaSohbeti *>(&masa.Sohbet_Parcasi());
    ASSERT_TRUE(sohbet);
    EXPECT_EQ(sohbet->g_caykahve, 4);
    resimKaydet(masa, "masa_desen_ikram");
    // Two frame ticks move the animation on before the seat picture is saved.
    sohbet->Masa_Ikram_Goster(QStringLiteral("sigara"));
    sohbet->tmrikramkareTimer();
    sohbet->tmrikramkareTimer();
    resimKaydet(*masa.Imagecay[1], "ikram_sigara");
    sohbet->Masa_Ikram_Goster(QStringLiteral("kahve"));
    resimKaydet(*masa.Imagecay[1], "ikram_kahve");
    sohbet->Masa_Ikram_Goster(QStringLiteral("msuyu"));
    resimKaydet(*masa.Imagecay[1], "ikram_msuyu");

    // Thirty fields of -1 joined with the record separator make the room's game settings that the
    // table dialog reads.
    oturum.salon_oyun_ayar = QStringList(30, QStringLiteral("-1")).join(wire::kKayitAyraci);
    Tfrmmasaac ayar(oturum);
    ayar.show();
    // Choosing the third game option before the picture shows the options that depend on it.
    ayar.rdoyun[2]->click();
    resimKaydet(ayar, "masa_ayarlari");

    Tfrmoyunayarlari oyun(oturum);
    QStringList alanlar(30, QStringLiteral("-1"));
    // Only fields 12, 16, 17, 20 and 25 differ from -1 in the loaded settings.
    alanlar[16] = QStringLiteral("1000");
    alanlar[17] = QStringLiteral("3");
    alanlar[12] = alanlar[20] = alanlar[25] = QStringLiteral("0");
    oyun.Ayarlari_Yukle(alanlar.join(wire::kKayitAyraci));
    oyun.show();
    resimKaydet(oyun, "salon_oyun_ayarlari");

    // The pattern dialog is built from the window set, which reaches the session through this
    // pointer.
    Pencereler w(services);
    w.oturum = &oturum;
    Tfrmzemindeseni desen(w);
    desen.show();
    resimKaydet(desen, "zemin_deseni");
}

} // namespace
