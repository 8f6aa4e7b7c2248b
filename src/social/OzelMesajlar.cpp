/*
 * Keeps the private windows with room members in g_ozel_pencereler, keyed by member number, and
 * handles the room server's private codes. A message (kind "1") is checked against the member
 * registry, the user's private-message setting and the block flag before a window opens or
 * receives it. The other kinds go to an open window's Durum_Bildirimi; a nudge also shakes the
 * window when that call returns false.
 */
#include "social/OzelMesajlar.h"

#include "lobby/OyuncuKayitlari.h"
#include "protocol/Wire.h"
#include "social/OzelOturum.h"
#include "social/Tfrmozel.h"

#include <QLineEdit>

namespace {
const QChar F = wire::kAlanAyraci;
} // namespace

void OzelMesajlar::Genel_Ozel_Mesaj_Ac(const QString &str, const QString &id, const QString &islem,
                                       const QString &mesaj)
{
    // A member number outside 0..32000 opens nothing.
    const int n = wire::toNumber(id);
    if (!OzelPencereTablosu::gecerli(n))
        return;
    Tfrmozel *pencere = g_ozel_pencereler.bul(n);
    // A new window is registered with a close hook that empties only its own slot. It is titled
    // with the nick, and ":241 " with the number goes to the room server. A sound plays for kinds
    // "2" and "3" while extra sounds are on.
    if (!pencere) {
        pencere = new Tfrmozel(oturum_, services_);
        g_ozel_pencereler.koy(n, pencere);
        pencere->Pencere_Kapandi = [this, n](Tfrmozel *kapanan) { g_ozel_pencereler.bosalt(n, kapanan); };
        pencere->show();
        pencere->setWindowTitle(QStringLiteral("[") + str + QStringLiteral("]"));
        pencere->Bilgileri_Tanimla(n, str, QStringLiteral("genel"), QStringLiteral("0"));
        oturum_.Veri_Gonder(QStringLiteral(":241 ") + QString::number(n));
        if (!oturum_.ekstraSeslerKapali() && (islem == QLatin1String("2") || islem == QLatin1String("3")))
            oturum_.Oyun_Sesleri(QStringLiteral("masagir"));
    } else if (islem == QLatin1String("1")) {
        pencere->show();
        pencere->raise();
        pencere->activateWindow();
    }
    if (islem == QLatin1String("2")) {
        pencere->Mesaj(str, mesaj);
        // A message from the system cannot be answered.
        if (n == 0)
            pencere->Edit1->setEnabled(false);
    } else if (islem == QLatin1String("3")) {
        // Kind "3" passes the request event to the window instead of showing a message.
        pencere->ArkadaslikIstek(str, mesaj);
    }
}

void OzelMesajlar::Genel_Ozel_Mesaj_Kapat(int id)
{
    g_ozel_pencereler.bosalt(id);
}

void OzelMesajlar::Ozel_Mesaj_Veri_Isle(const QString &payload, const QString &islem)
{
    const Fields f = Veri_Parcala(payload, F);
    if (islem == QLatin1String("1")) {
        const QString nick = f.at(0);
        // The sender's member number comes from field 2; a sender missing from the registry is
        // ignored.
        const int n = f.number(2);
        const TOyuncuBilgileri *gonderen = oturum_.oyuncular().bul(n);
        if (!gonderen)
            return;
        // Every answer starts with ":240 ", the member number and the field separator.
        const QString cevap = QStringLiteral(":240 ") + QString::number(n) + F;
        // With the user's private messages closed and no permission for this sender, rank 0 gets a
        // refusal and the message is dropped. Ranks 1–5 get a notice and the message is still
        // shown; for rank 3, both happen.
        if (!oturum_.ozelMesajlarAcik() && !gonderen->ozel_konusma_izin) {
            if (gonderen->yetki == 0) {
                oturum_.Veri_Gonder(cevap + QStringLiteral("Oyuncu özel mesajlaşmayı kapattığı için mesajlarınızı görmeyecek."));
                return;
            }
            if (gonderen->yetki >= 1 && gonderen->yetki <= 5)
                oturum_.Veri_Gonder(cevap + QStringLiteral("Oyuncunun özeli kapalı. Yönetici olduğunuz için siz yazabilirisniz."));
        }
        // The block check comes after the permission check, so a blocked rank-2 sender gets both
        // answers.
        if (gonderen->gozardi_edildi) {
            oturum_.Veri_Gonder(cevap + QStringLiteral("Sizi engellediği için mesajlarınızı görmeyecek."));
            return;
        }
        // The field count picks the case: four fields means a message in field 3, five means a
        // friend request in field 4, and any other count shows nothing.
        if (f.size() == 4)
            Genel_Ozel_Mesaj_Ac(nick, QString::number(n), QStringLiteral("2"), f[3]);
        else if (f.size() == 5)
            Genel_Ozel_Mesaj_Ac(nick, QString::number(n), QStringLiteral("3"), f[4]);
        return;
    }
    Tfrmozel *pencere = g_ozel_pencereler.bul(f.number(0));
    // The window under field 0 handles the code; when it returns true, or no window is open,
    // nothing more happens.
    if (!pencere || pencere->Durum_Bildirimi(islem, payload, f.at(1)))
        return;
    if (islem == QLatin1String("5"))
        oturum_.Genel_NudgeWindow(pencere, 3, true);
}

void OzelMesajlar::Oyuncu_Ayrildi(int id)
{
    // The window stays open and in its slot; it is only marked as offline.
    if (Tfrmozel *pencere = g_ozel_pencereler.bul(id))
        pencere->Oyuncu_Offline();
}
