// The member list's administration commands: each group's level checks and requests.
#include "YonetimTestu.h"

#include "admin/Tfrmbankaldir.h"
#include "admin/Tfrmsalonyonetim.h"
#include "admin/Tfrmyonetimmesaj.h"
#include "platform/HtmlView.h"
#include "settings/Tfrminputbox.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTreeView>

namespace {
// Triggers administration menu actions by name at chosen levels and checks what each sends or
// which manager dialog kind it opens. SetUp makes 42 and veli the selected member, so many
// expected requests carry them. calistir sets the level, clears the modal record and g_islem_tipi,
// triggers the action and returns what went out. grubuDene runs each command once just below its
// level and once at it. Row commands first call satirSec to add and select a member, and the
// colour, input box and upload tests queue dialog answers before triggering.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
} // namespace

class YonetimMenusuTesti : public YonetimTestu {
protected:
    void SetUp() override
    {
        YonetimTestu::SetUp();
        // Every request built from the selected member uses these two values, which is why
        // expected strings below carry 42 and veli.
        salon->GlobalBilgiler.secili_oyuncu_Sck = QStringLiteral("42");
        salon->GlobalBilgiler.secili_oyuncu_nick = QStringLiteral("veli");
    }

    // Runs the item at the level; returns what was sent and, through tur, the kind of the manager
    // dialog it opened (0: none).
    QStringList calistir(const QString &ad, int yetki, int *tur = nullptr)
    {
        // A missing action fails here and returns before *tur is written. grubuDene starts tur at
        // -1, so its check on tur fails as well.
        QAction *oge = salon->yonetimMenusu.oge(ad);
        EXPECT_TRUE(oge) << ad.toStdString();
        if (!oge)
            return {};
        salon->GlobalBilgiler.yetki = yetki;
        // Both are cleared on each run, so a dialog opened by an earlier call cannot count for
        // this one.
        h.dialogs.modals.clear();
        g_islem_tipi = 0;
        oge->trigger();
        if (tur)
            *tur = h.dialogs.modals.contains(QStringLiteral("frmyoneticiislem")) ? g_islem_tipi : 0;
        return gidenler();
    }

    // One row per command: its action name, its lowest level, the single request expected at that
    // level (empty when the command only opens a dialog), and that dialog's kind.
    struct Durum {
        const char *ad;
        int seviye;   // the lowest level that runs the command
        QString istek;
        int tur = 0;  // the manager dialog's kind, when the command opens it
    };
    // Below its level a command does nothing; at its level it sends its request or opens its dialog.
    void grubuDene(const std::vector<Durum> &durumlar)
    {
        for (const Durum &d : durumlar) {
            const QString ad = QLatin1String(d.ad);
            int tur = -1;
            // At level 0 there is no lower level to try, so only the run at level 0 is checked.
            if (d.seviye > 0) {
                // One level below, the command must send nothing and open no manager dialog.
                EXPECT_TRUE(calistir(ad, d.seviye - 1, &tur).isEmpty()) << d.ad;
                EXPECT_EQ(tur, 0) << d.ad;
            }
            const QStringList giden = calistir(ad, d.seviye, &tur);
            // An empty istek means no request at all, not a list holding one empty string.
            EXPECT_EQ(giden, d.istek.isEmpty() ? QStringList() : QStringList{d.istek}) << d.ad;
            EXPECT_EQ(tur, d.tur) << d.ad;
        }
    }
    // Selects the member list's row of this member number.
    void satirSec(const QString &id)
    {
        // The :100 message adds a member named secilen with this number. The loop then finds its
        // row by the first column's text and makes it current, which is what the row commands
        // read.
        gonder(QStringLiteral(":100 secilen") + F + QStringLiteral("1500") + F + QStringLiteral("0") + F + id + F
               + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("1") + F
               + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("0"));
        QAbstractItemModel *model = salon->lstviewoyuncular->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toString() == QStringLiteral("secilen"))
                salon->lstviewoyuncular->setCurrentIndex(model->index(r, 0));
    }
};

TEST_F(YonetimMenusuTesti, TopLevelCommands)
{
    grubuDene({
        {"pp_sistemdenat", 2, {}, 1},
        {"pp_sistemdenatbankoy", 2, {}, 2},
        {"pp_Offlineban", 1, {}, 26},
        {"pp_sustur", 2, QStringLiteral(":900 4") + F + QStringLiteral("42")},
        {"pp__sesver", 2, QStringLiteral(":900 20") + F + QStringLiteral("42")},
        {"pp_cafegold", 2, QStringLiteral(":900 5") + F + QStringLiteral("42")},
        {"pp_genelsohbet_ac_kapat", 0, QStringLiteral(":900 7") + F + QStringLiteral("-")},
        {"pp_genel_sohbet_sil", 0, QStringLiteral(":900 8") + F + QStringLiteral("-")},
        {"pp_banlistesi", 0, QStringLiteral(":105 banlist") + F + QStringLiteral("0")},
    });

    // The row commands need a selected row.
    EXPECT_TRUE(calistir(QStringLiteral("pp_Ipogren"), 0).isEmpty());
    satirSec(QStringLiteral("77"));
    // The request carries the row's number 77, not 42, the member set in SetUp.
    EXPECT_EQ(calistir(QStringLiteral("pp_Ipogren"), 0), QStringList{QStringLiteral(":900 9") + F + QStringLiteral("77")});
    EXPECT_EQ(calistir(QStringLiteral("pp_1500yap"), 0), QStringList{QStringLiteral(":900 6") + F + QStringLiteral("77")});

    // Leaving the management asks first; cancelled, nothing goes.
    h.dialogs.answers = {Dialogs::Iptal, Dialogs::Tamam};
    // Answers are used in order: Iptal cancels this first call, and Tamam lets the next one send.
    EXPECT_TRUE(calistir(QStringLiteral("pp_yonetici_ayril"), 2).isEmpty());
    EXPECT_EQ(h.dialogs.asked.last(), QStringLiteral("Yöneticilikten ayrılmak istediğinize emin misniz?"));
    EXPECT_EQ(calistir(QStringLiteral("pp_yonetici_ayril"), 2), QStringList{QStringLiteral(":900 119") + F + QStringLiteral(" ")});

    // This command opens an address in the browser instead of sending anything; only the end of
    // the address is checked.
    calistir(QStringLiteral("pp_yonetimlst"), 2);
    ASSERT_FALSE(h.browser.opened.isEmpty());
    EXPECT_TRUE(h.browser.opened.last().toString().endsWith(QStringLiteral("yonetici.php?salon=1")));
    calistir(QStringLiteral("pp_yonetimmsj"), 2);
    EXPECT_TRUE(salon->frmyonetimmesaj->isVisible());
}

TEST_F(YonetimMenusuTesti, SuperOpGroup)
{
    grubuDene({
        {"pop_superop_masalari_izleyiciye_ac_kapat", 0, QStringLiteral(":900 19") + F + QStringLiteral("-")},
        {"pop_superop_masa_adi_iznini_ac_kapat", 0, QStringLiteral(":900 18") + F + QStringLiteral("-")},
        {"pop_superop_yarisma_baslat_durdur", 3, QStringLiteral(":900 129") + F + QStringLiteral(" ")},
    });
}

TEST_F(YonetimMenusuTesti, SiteManagementGroup)
{
    grubuDene({
        {"pop_sadmin_nicki_askiya_al", 6, {}, 31},
        {"pop_sadmin_nicki_askidan_indir", 2, {}, 39},
        {"pop_sadmin_yoneticiye_uyari_mesaji", 6, {}, 35},
        {"pop_sadmin_ban_onaylama", 6, {}, 41},
        {"pop_sadmin_ceza_islemleri_yonetici_cezasi_ver", 2, {}, 32},
        {"pop_sadmin_ceza_islemleri_yonetici_ceza_bilgileri", 2, {}, 40},
        {"pop_sadmin_diskalifiye_turnuvadan_diskalifiye_et", 2, {}, 20},
        {"pop_sadmin_oduller_ust_yonetim_odulu_ver", 2, {}, 42},
        {"pop_sadmin_salon_islemleri_salon_admin_ata", 2, {}, 4},
        {"pop_sadmin_salon_islemleri_salon_suresini_1_gun_uzat", 6, QStringLiteral(":900 401") + F + QStringLiteral("1")},
        {"pop_sadmin_salon_islemleri_salonu_resetle", 6, QStringLiteral(":900 402") + F + QStringLiteral("1")},
        {"pop_sadmin_salon_islemleri_salonu_oyuncuya_kapat_ac", 2, QStringLiteral(":900 311") + F + QStringLiteral("-")},
        {"pop_sadmin_salon_islemleri_salon_detayi", 0, QStringLiteral(":900 400") + F + QStringLiteral("-")},
        {"pop_sadmin_ust_yonetim_mesajini_sil", 1, QStringLiteral(":900 123") + F + QStringLiteral(" ")},
        {"pop_sadmin_yonetim_sohbetini_ac_kapat", 0, QStringLiteral(":900 122") + F + QStringLiteral(" ")},
        {"pop_sadmin_butun_salonlara_mesaj", 2, {}, 33},
    });
    // The system ban command sends its request, records its name in g_ban_liste_istek and shows
    // frmbankaldir.
    EXPECT_EQ(calistir(QStringLiteral("pop_sadmin_sistem_banlari"), 0),
              QStringList{QStringLiteral(":105 sistembanlist") + F + QStringLiteral("0")});
    EXPECT_EQ(salon->g_ban_liste_istek, QStringLiteral("sistembanlist"));
    EXPECT_TRUE(h.w->frmbankaldir->isVisible());
    calistir(QStringLiteral("pop_sadmin_salon_islemleri_salon_yonetim_ac_kapat"), 9);
    EXPECT_TRUE(h.w->frmsalonyonetim->isVisible());
    calistir(QStringLiteral("pop_sadmin_ust_yonetim_paneli"), 6);
    EXPECT_TRUE(salon->frmustyonetimmesaj->isVisible());
}

TEST_F(YonetimMenusuTesti, ComplaintsItemStartsUnchecked)
{
    // The sadmin item's trigger sends false; after it the admin item reads checked, and triggering
    // that item sends true.
    EXPECT_EQ(calistir(QStringLiteral("pop_sadmin_sikayet_alma"), 7),
              QStringList{QStringLiteral(":900 128") + F + QStringLiteral("false")});
    EXPECT_TRUE(salon->yonetimMenusu.oge(QStringLiteral("pop_admin_sikayet_alma"))->isChecked());
    EXPECT_EQ(calistir(QStringLiteral("pop_admin_sikayet_alma"), 7),
              QStringList{QStringLiteral(":900 128") + F + QStringLiteral("true")});
}

TEST_F(YonetimMenusuTesti, AdminGroup)
{
    grubuDene({
        {"pop_admin_yonetici_islemleri_super_op_ata", 2, {}, 5},
        {"pop_admin_yonetici_islemleri_off_line_yoneticilikten_al", 2, {}, 8},
        {"pop_admin_yonetici_islemleri_yonetici_seviyesi_ogren", 2, QStringLiteral(":900 115") + F + QStringLiteral("42")},
        {"pop_admin_yonetici_islemleri_yonetim_sohbetini_ac_kapat", 0, QStringLiteral(":900 122") + F + QStringLiteral(" ")},
        {"pop_admin_radyo_islemleri_radyoyu_ac", 0, QStringLiteral(":900 106") + F + QStringLiteral("-")},
        {"pop_admin_radyo_islemleri_radyoyu_kapat", 0, QStringLiteral(":900 107") + F + QStringLiteral("-")},
        {"pop_admin_salon_islemleri_acilis_mesajini_belirle", 2, {}, 13},
        {"pop_admin_salon_islemleri_ust_yonetim_mesajini_sil", 1, QStringLiteral(":900 123") + F + QStringLiteral(" ")},
        {"pop_admin_salon_islemleri_orjinal_renklere_don", 1, QStringLiteral(":900 17") + F + QStringLiteral(" ")},
        {"pop_admin_salon_islemleri_yarisma_baslat_durdur", 3, QStringLiteral(":900 129") + F + QStringLiteral(" ")},
        {"pop_admin_kara_liste_karalisteye_ekle", 2, {}, 30},
        {"pop_admin_uye_islemleri_off_line_diger_nickleri", 2, {}, 29},
        {"pop_admin_salon_turnuvasi_turnuva_baslat", 4, QStringLiteral(":900 131") + F + QStringLiteral(" ")},
        {"pop_admin_salon_turnuvasi_turnuva_bitir", 4, QStringLiteral(":900 132") + F + QStringLiteral(" ")},
        {"pop_admin_masa_islemleri_butun_masalara_mesaj", 2, {}, 18},
        {"pop_admin_masa_islemleri_masalari_izleyiciye_kapat", 0, QStringLiteral(":900 19") + F + QStringLiteral("-")},
    });

    // "Diğer Nickleri" needs the level and a selected row, and sends the row's nick too.
    EXPECT_TRUE(calistir(QStringLiteral("pop_admin_uye_islemleri_diger_nickleri"), 2).isEmpty());
    // Until now no row was selected, so level 2 alone sent nothing. After this call the row
    // exists, but level 1 is too low.
    satirSec(QStringLiteral("77"));
    EXPECT_TRUE(calistir(QStringLiteral("pop_admin_uye_islemleri_diger_nickleri"), 1).isEmpty());
    // Sends the row's number and its nick secilen, each after F.
    EXPECT_EQ(calistir(QStringLiteral("pop_admin_uye_islemleri_diger_nickleri"), 2),
              QStringList{QStringLiteral(":900 117") + F + QStringLiteral("77") + F + QStringLiteral("secilen")});

    // The pattern goes through the input box, 0 to 16 only.
    h.dialogs.modalActions.append([](QDialog *d) {
        // The queued action plays the user: it checks the title, types 12 and presses Button1,
        // then returns Accepted so the command goes on with the value.
        auto *box = qobject_cast<Tfrminputbox *>(d);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Zemin Deseni Belirle"));
        box->Edit1->setText(QStringLiteral("12"));
        box->Button1->click();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(calistir(QStringLiteral("pop_admin_salon_islemleri_zemin_deseni"), 4),
              QStringList{QStringLiteral(":900 14") + F + QStringLiteral("12")});
}

TEST_F(YonetimMenusuTesti, ColoursAreChosenAndSent)
{
    // Colours are used in queue order, one per picker call below; after three, the fourth call is
    // the cancelled case at the end.
    h.dialogs.colors = {QColor(0x10, 0x20, 0x30), QColor(0xFF, 0, 0), QColor(0, 0, 0xFF)};
    // Packed with red in the low byte: 0x10 + 0x20*256 + 0x30*65536 = 3153936, the number both
    // sent and stored as zemin_renk.
    const QString zemin = QString::number(0x10 | (0x20 << 8) | (0x30 << 16));
    EXPECT_EQ(calistir(QStringLiteral("pop_admin_salon_islemleri_salon_zemin_rengi"), 4),
              QStringList{QStringLiteral(":900 15") + F + zemin});
    EXPECT_EQ(salon->GlobalBilgiler.zemin_renk, zemin.toInt());
    EXPECT_EQ(salon->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    // By the same packing, pure red (255,0,0) becomes 255.
    EXPECT_EQ(calistir(QStringLiteral("pop_admin_salon_islemleri_salon_yazi_rengi"), 4),
              QStringList{QStringLiteral(":900 16") + F + QStringLiteral("255")});
    salon->GlobalBilgiler.masa_zemin_desen = 3;
    // Pure blue packs to 0xFF0000 and is sent with the pattern 3 set just before, separated by R.
    EXPECT_EQ(calistir(QStringLiteral("pop_admin_masa_islemleri_masa_rengini_belirle"), 4),
              QStringList{QStringLiteral(":900 127") + F + QString::number(0xFF0000) + R + QStringLiteral("3")});
    EXPECT_EQ(salon->GlobalBilgiler.masa_zemin_renk, 0xFF0000);
    // Cancelled: nothing.
    EXPECT_TRUE(calistir(QStringLiteral("pop_admin_salon_islemleri_salon_zemin_rengi"), 4).isEmpty());
}

TEST_F(YonetimMenusuTesti, TableAdvertisementIsUploadedAsAForm)
{
    // A 40 by 20 PNG is written, so its exact bytes can be searched for in the uploaded body.
    const QString dosya = h.dir.filePath(QStringLiteral("reklam.png"));
    QImage resim(40, 20, QImage::Format_RGB32);
    resim.fill(Qt::darkGreen);
    ASSERT_TRUE(resim.save(dosya));
    h.dialogs.fileNames = {dosya};
    h.web.set("/upload_islem/masa_banner_upload.php", QByteArray("OK"));
    calistir(QStringLiteral("pop_admin_masa_islemleri_masa_reklam_resmini_belirle"), 4);
    // The start message appears at once; the finished message comes later, so the test waits up to
    // five seconds for it.
    EXPECT_TRUE(salon->chatbrowser->plainText().contains(QStringLiteral("Masa reklam resmi sisteme yükleniyor...")));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return salon->chatbrowser->plainText().contains(QStringLiteral("Masa reklam resmi sisteme yüklendi"));
    }, 5000));
    // Exactly one POST is expected, as multipart form data with the file under bfile plus user and
    // salon fields, and with the file bytes unchanged.
    const QList<FakeWeb::Request> istekler = h.web.requestsFor("/upload_islem/masa_banner_upload.php");
    ASSERT_EQ(istekler.size(), 1);
    EXPECT_EQ(istekler[0].method, QByteArray("POST"));
    const QByteArray govde = istekler[0].body;
    EXPECT_TRUE(istekler[0].headers.value("content-type").startsWith("multipart/form-data; boundary="));
    EXPECT_TRUE(govde.contains("name=\"bfile\"; filename=\"reklam.png\"\r\nContent-Type: application/octet-stream"));
    EXPECT_TRUE(govde.contains("name=\"user\"\r\n\r\nali\r\n"));
    EXPECT_TRUE(govde.contains("name=\"salon\"\r\n\r\n1\r\n"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(govde.contains(f.readAll()));
}
