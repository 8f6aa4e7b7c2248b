// Pictures of the friend list, a private conversation, a friend request and an invitation, filled
// as a member sees them. Saved as PNG files when GEDIKHAN_SCREENSHOTS names a folder.
#include "SosyalTestu.h"
#include "Resim.h"

#include "social/Davetler.h"
#include "social/Tfrmdavetgoster.h"
#include "social/Tfrmdavetlistesi.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using SosyalEkran = SosyalTestu;

TEST_F(SosyalEkran, FriendListConversationRequestAndInvitation)
{
    gonder(QStringLiteral(":100 ") + uye(QStringLiteral("ali"), 5) + R + uye(QStringLiteral("veli"), 7, 0, 1) + R
           + uye(QStringLiteral("ayşe"), 8, 0, 2));
    salon->GlobalBilgiler.socketno = 5;
    ASSERT_FALSE(baglan().isEmpty());
    // No markers here: the lines' own effects are waited for, so the room chat shows only notices.
    arkadas.sendLine(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 1, true, 1, 17, 900) + R
                     + kayit(QStringLiteral("ayşe"), 2, true, 126, 18, 901) + R
                     + kayit(QStringLiteral("deniz"), 1, false, 0, 0, 902) + R + kayit(QStringLiteral("elif"), 2, false, 0, 0, 903));
    ASSERT_TRUE(QTest::qWaitFor([&] { return arkadaslar().size() == 4; }, 5000));
    arkadas.sendLine(QStringLiteral(":011 ") + kayit(QStringLiteral("ayşe"), 2, true, 2, 18, 901));
    arkadas.sendLine(QStringLiteral(":011 ") + kayit(QStringLiteral("deniz"), 1, false, 0, 0, 902));
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->chatbrowser->plainText().contains(QStringLiteral("deniz")); }, 5000));
    resimKaydet(salon, "arkadas_listesi");

    // A conversation with pictures, a profile and the typing panel.
    salon->ozelMesajlar->Genel_Ozel_Mesaj_Ac(QStringLiteral("veli"), QStringLiteral("7"), QStringLiteral("1"), QString());
    Tfrmozel *pencere = ozel->g_ozel_pencereler.bul(7);
    ASSERT_NE(pencere, nullptr);
    gonder(QStringLiteral(":241 7") + F + QStringLiteral("15420") + F + QStringLiteral("340") + F + QStringLiteral("190")
           + F + QStringLiteral("141") + F + QStringLiteral("9") + F + QStringLiteral("veli") + F + QStringLiteral("Salon: 1")
           + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("0"));
    gonder(QStringLiteral(":240 veli") + F + QStringLiteral("0") + F + QStringLiteral("7") + F
           + QStringLiteral("selam ali /002 nasılsın? <b>bu kalın değil</b>"));
    pencere->Kendi_Mesajini_Yaz(QStringLiteral("iyiyim sağol /004 bir el okey? /012"));
    gonder(QStringLiteral(":240 veli") + F + QStringLiteral("0") + F + QStringLiteral("7") + F
           + QStringLiteral("olur, masa 4'e gel /021"));
    gonder(QStringLiteral(":243 7") + F + QStringLiteral("1"));
    pencere->Edit1->setText(QStringLiteral("geliyorum"));
    QTest::qWait(300);
    resimKaydet(pencere, "ozel_pencere");
    // The picture codes became pictures: the body holds their files and the view draws them.
    EXPECT_TRUE(pencere->chatbrowser->bodyHtml().contains(QStringLiteral("21.ico")));

    // A friend request in the window and as a request box.
    gonder(QStringLiteral(":240 ayşe") + F + QStringLiteral("0") + F + QStringLiteral("8") + F + F + QStringLiteral("1"));
    Tfrmozel *istek = ozel->g_ozel_pencereler.bul(8);
    ASSERT_NE(istek, nullptr);
    EXPECT_TRUE(istek->GroupBox1->isVisibleTo(istek));
    resimKaydet(istek, "arkadaslik_istegi_pencere");
    Tfrmdavetgoster *kutu = salon->davetler->Arkadaslik_Istek_Al(QStringLiteral("ayşe") + F + QStringLiteral("0") + F
                                                                 + QStringLiteral("8"));
    resimKaydet(kutu, "arkadaslik_istegi");
    kutu->close();

    Tfrmdavetgoster *davet = salon->davetler->Masa_Daveti_Al(QStringLiteral("veli") + F + QStringLiteral("4"));
    resimKaydet(davet, "masa_daveti");
    davet->close();

    h.dialogs.modalActions.append([](QDialog *d) {
        resimKaydet(d, "davet_listesi");
        return int(QDialog::Rejected);
    });
    salon->davetler->Genel_Davet_Listesi_Ac(4);
    gonder(QStringLiteral(":280 -") + F + QStringLiteral("7") + F + QStringLiteral("veli") + F + QStringLiteral("7") + F
           + QStringLiteral("15420") + F + QStringLiteral("8") + F + QStringLiteral("ayşe") + F + QStringLiteral("8") + F
           + QStringLiteral("2210"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.dialogs.modals == QStringList{QStringLiteral("frmdavetlistesi")}; }, 5000));
}

} // namespace
