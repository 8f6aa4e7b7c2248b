// "Ban Kaldır": the lists with their reversed separators, the row colours, the penalty list and the
// buttons' requests.
#include "YonetimTestu.h"

#include "admin/Tfrmbankaldir.h"
#include "settings/Tfrminputbox.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {
// Checks the ban-removal window fed by :105 ban and blacklist answers and by :107 penalty answers.
// In these lines the fields of a record are joined with R and the records with F, which is the
// order kayit and the tests build. Each test sets the member's level, sends a server line with
// gonder, or gonderBozuk when it is malformed, then reads the rows of ListView1. It also reads the
// outgoing lines from gidenler(), which is called bare to drop what was sent before a step.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// An empty field list gives an empty string, so F+F in a line is an empty record.
QString kayit(const QStringList &alanlar)
{
    return alanlar.join(R);
}

// The seventh field is the id the window's buttons send; column 0 shows the nick and column 4 the
// reason.
QStringList ban(const char *nick, const char *id)
{
    return {QLatin1String(nick), QStringLiteral("Sistem"), QStringLiteral("01.12.2026 10:00"), QStringLiteral("24 saat"),
            QStringLiteral("Küfür"), QStringLiteral("op"), QLatin1String(id)};
}

// Comparing channels tells the approved colour from the unapproved one without fixing exact RGB
// values.
bool yesil(const QTreeWidgetItem *s)
{
    const QColor c = s->background(0).color();
    return c.green() > c.red();
}

bool kirmizi(const QTreeWidgetItem *s)
{
    const QColor c = s->background(0).color();
    return c.red() > c.green();
}
} // namespace

class BanListesi : public YonetimTestu {
protected:
    // One window on h.w is reused for every request, so each answer rebuilds its list and buttons.
    Tfrmbankaldir *pencere() { return h.w->frmbankaldir; }
    QTreeWidget *liste() { return pencere()->ListView1; }
    // The buttons act on the current item, so selecting a row by index prepares each click.
    void sec(int satir) { liste()->setCurrentItem(liste()->topLevelItem(satir)); }
};

TEST_F(BanListesi, RecordsAtBackspaceFieldsAtBellAndTheirColours)
{
    // Level 6 is the lowest that shows the approval button, as the last test shows at level 5.
    salon->GlobalBilgiler.yetki = 6;
    salon->Ban_Listesi_Iste(QStringLiteral("banlist"));
    // The request is :105, the list kind and 0; the window stays hidden until the answer.
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":105 banlist") + F + QStringLiteral("0")});
    EXPECT_FALSE(pencere()->isVisible());   // the window comes with the answer

    // An approved record has two extra fields, the approver and the date, shown in columns 9 and
    // 10; such a row is green, the others red.
    const QStringList onayli = ban("onayli", "11") + QStringList{QStringLiteral("denetmen"), QStringLiteral("02.12.2026")};
    gonder(QStringLiteral(":105 ") + kayit(ban("birinci", "10")) + F + kayit(onayli) + F + kayit(ban("ucuncu", "12")));
    ASSERT_TRUE(pencere()->isVisible());
    ASSERT_EQ(liste()->topLevelItemCount(), 3);
    const QTreeWidgetItem *ilk = liste()->topLevelItem(0);
    EXPECT_EQ(ilk->text(0), QStringLiteral("birinci"));
    EXPECT_EQ(ilk->text(4), QStringLiteral("Küfür"));
    EXPECT_EQ(ilk->text(Tfrmbankaldir::kIdSutunu), QStringLiteral("10"));
    EXPECT_TRUE(kirmizi(ilk));
    EXPECT_EQ(liste()->topLevelItem(1)->text(9), QStringLiteral("denetmen"));
    EXPECT_EQ(liste()->topLevelItem(1)->text(10), QStringLiteral("02.12.2026"));
    EXPECT_TRUE(yesil(liste()->topLevelItem(1)));
    EXPECT_FALSE(pencere()->Button1->isHidden());
    EXPECT_FALSE(pencere()->btn_banonayla->isHidden());
    // Column 6 holds the id and is hidden at width 0; on a ban list the approval column 9 is 70
    // wide.
    EXPECT_EQ(liste()->columnWidth(6), 0);
    EXPECT_EQ(liste()->columnWidth(9), 70);

    // An empty second record ends the list.
    gonder(QStringLiteral(":105 ") + kayit(ban("tek", "1")) + F + F + kayit(ban("gorunmez", "2")));
    EXPECT_EQ(liste()->topLevelItemCount(), 1);

    // A record of fewer than seven fields ends the batch; the rows before it stay.
    gonderBozuk(QStringLiteral(":105 ") + kayit(ban("iyi", "3")) + F + kayit(ban("eksik", "4").mid(0, 5)) + F
           + kayit(ban("sonra", "5")));
    // The five-field record stops the batch; iyi before it stays and sonra after it never arrives.
    ASSERT_EQ(liste()->topLevelItemCount(), 1);
    EXPECT_EQ(liste()->topLevelItem(0)->text(0), QStringLiteral("iyi"));
}

TEST_F(BanListesi, ButtonsSendTheirRequests)
{
    salon->GlobalBilgiler.yetki = 6;
    // Setting the pending request directly makes the next answer read as a ban list without
    // sending a request.
    salon->g_ban_liste_istek = QStringLiteral("banlist");
    gonder(QStringLiteral(":105 ") + kayit(ban("birinci", "10")) + F + kayit(ban("ikinci", "11")));
    gidenler();

    // Nothing selected: no request.
    pencere()->Button1Click();
    pencere()->btn_banonayla->click();
    EXPECT_TRUE(gidenler().isEmpty());

    sec(1);
    pencere()->btn_banonayla->click();
    // Approval sends :105 banonay with the id and nick, and the row stays in the list.
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":105 banonay") + F + QStringLiteral("11") + F + QStringLiteral("ikinci")});
    EXPECT_EQ(liste()->topLevelItemCount(), 2);

    // The queued action handles the next modal box: it checks the title, enters a reason and
    // clicks OK.
    h.dialogs.modalActions.append([](QDialog *d) {
        auto *box = qobject_cast<Tfrminputbox *>(d);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Ban kaldırma sebep"));
        box->Edit1->setText(QStringLiteral("af edildi"));
        box->Button1->click();
        return int(QDialog::Accepted);
    });
    sec(1);
    pencere()->Button1->click();
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":105 bankaldir") + F + QStringLiteral("11") + F
                                      + QStringLiteral("ikinci") + F + QStringLiteral("af edildi")});
    // Lifting a ban removes its row from the list.
    ASSERT_EQ(liste()->topLevelItemCount(), 1);

    // A cancelled box still lifts the ban, with the default reason.
    sec(0);
    // With no action queued for this box, the reason sent is a single space.
    pencere()->Button1->click();
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":105 bankaldir") + F + QStringLiteral("10") + F
                                      + QStringLiteral("birinci") + F + QStringLiteral(" ")});
}

TEST_F(BanListesi, BlacklistWindowsByRequest)
{
    salon->GlobalBilgiler.yetki = 9;
    const struct {
        const char *istek;
        bool kaldir, temizle;
        const char *baslik;
    } durumlar[] = {
        {"karaliste", false, false, "Ban Kaldır"},
        {"karalistecikar", true, false, "Kara Listeden Çıkar"},
        {"karalistetemizle", false, true, "Ban Kaldır"},
    };
    for (const auto &d : durumlar) {
        salon->Ban_Listesi_Iste(QLatin1String(d.istek));
        // Every blacklist request goes out as karaliste; the request kind only chooses which
        // buttons the window shows.
        EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":105 karaliste") + F + QStringLiteral("0")}) << d.istek;
        gonder(QStringLiteral(":105 ") + kayit(ban("kara", "7")));
        EXPECT_EQ(pencere()->Button1->isHidden(), !d.kaldir) << d.istek;
        EXPECT_EQ(pencere()->Button3->isHidden(), !d.temizle) << d.istek;
        EXPECT_EQ(pencere()->Button1->text(), QString::fromUtf8(d.baslik));
        EXPECT_TRUE(pencere()->btn_banonayla->isHidden()) << d.istek;   // never on a blacklist, even at level 9
        // The approval column is hidden on blacklists as well as its button.
        EXPECT_EQ(liste()->columnWidth(9), 0);
    }

    // The two answers are used by two clicks: Cancel sends nothing and keeps the row, then OK
    // sends bantemizle and empties the list.
    h.dialogs.answers = {Dialogs::Iptal, Dialogs::Tamam};
    pencere()->Button3->click();
    EXPECT_TRUE(gidenler().isEmpty());
    EXPECT_EQ(liste()->topLevelItemCount(), 1);
    pencere()->Button3->click();
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":105 bantemizle") + F + QStringLiteral("0")});
    EXPECT_EQ(liste()->topLevelItemCount(), 0);

    // Below level 6 a ban list has no approval button.
    salon->GlobalBilgiler.yetki = 5;
    // A sistembanlist request is sent under its own name, unlike the blacklist kinds.
    salon->Ban_Listesi_Iste(QStringLiteral("sistembanlist"));
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":105 sistembanlist") + F + QStringLiteral("0")});
    EXPECT_TRUE(pencere()->btn_banonayla->isHidden());
    EXPECT_FALSE(pencere()->Button1->isHidden());
}

TEST_F(BanListesi, PenaltyListSkipsItsFirstRecordAndMendsLetters)
{
    // Level 8 shows the penalty-removal button; level 7 at the end hides it.
    salon->GlobalBilgiler.yetki = 8;
    // The nine penalty fields carry letters from the wrong code page, which the window repairs for
    // display.
    const QString ceza = kayit({QStringLiteral("op1"), QStringLiteral("UyarÄ± CezasÄ±"), QStringLiteral("01.12.2026"),
                                QStringLiteral("24 saat"), QStringLiteral("gÃ¶revi ihmal"), QStringLiteral("denetmen"),
                                QStringLiteral("5"), QStringLiteral("Salon 1"), QStringLiteral("denetmen")});
    // The first record is a header and never becomes a row.
    gonder(QStringLiteral(":107 ") + kayit({QStringLiteral("Ceza Bilgileri"), QStringLiteral("op1")}) + F + ceza);
    ASSERT_TRUE(pencere()->isVisible());
    ASSERT_EQ(liste()->topLevelItemCount(), 1);
    const QTreeWidgetItem *s = liste()->topLevelItem(0);
    EXPECT_EQ(s->text(0), QStringLiteral("op1"));
    EXPECT_EQ(s->text(1), QStringLiteral("Uyarı Cezası"));
    EXPECT_EQ(s->text(4), QStringLiteral("görevi ihmal"));
    EXPECT_EQ(s->text(8), QStringLiteral("denetmen"));
    EXPECT_EQ(s->background(0).style(), Qt::NoBrush);   // penalties keep the default colour
    EXPECT_EQ(liste()->headerItem()->text(1), QStringLiteral("Ceza Türü"));
    EXPECT_EQ(liste()->columnWidth(7), 100);
    EXPECT_FALSE(pencere()->btn_cezakaldir->isHidden());
    // The penalty layout widens the window to 942 and sets column 7 to 100.
    EXPECT_EQ(pencere()->width(), 942);

    h.dialogs.modalActions.append([](QDialog *d) {
        auto *box = qobject_cast<Tfrminputbox *>(d);
        box->Edit1->setText(QStringLiteral("yanlış ceza"));
        box->Button1->click();
        return int(QDialog::Accepted);
    });
    gidenler();
    sec(0);
    pencere()->btn_cezakaldir->click();
    // Removing a penalty sends :106 cezakaldir with the seventh field as id, the nick and the
    // typed reason.
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":106 cezakaldir") + F + QStringLiteral("5") + F
                                      + QStringLiteral("op1") + F + QStringLiteral("yanlış ceza")});
    EXPECT_EQ(liste()->topLevelItemCount(), 0);

    // Only the first record: an empty list. A record of eight fields ends the batch.
    gonder(QStringLiteral(":107 ") + kayit({QStringLiteral("Ceza Bilgileri")}));
    EXPECT_EQ(liste()->topLevelItemCount(), 0);
    // The header x is skipped, one full record becomes a row, and the eight-field record stops the
    // batch before the last record.
    gonderBozuk(QStringLiteral(":107 x") + F + ceza + F + kayit(QString(ceza).split(R).mid(0, 8)) + F + ceza);
    EXPECT_EQ(liste()->topLevelItemCount(), 1);

    salon->GlobalBilgiler.yetki = 7;
    gonder(QStringLiteral(":107 x") + F + ceza);
    EXPECT_TRUE(pencere()->btn_cezakaldir->isHidden());
}

TEST(CezaMetni, LettersFromTheWrongCodePage)
{
    const struct {
        const char16_t *gelen, *gosterilen;
    } durumlar[] = {
        {u"Ã¶", u"ö"}, {u"Ã", u"Ü"}, {u"Ã–zel", u"Özel"}, {u"Ä°stanbul", u"İstanbul"},
        {u"Ä±", u"ı"}, {u"Ã¼Ã§", u"üÇ"}, {u"Ä", u"Ğ"}, {u"Å", u"Ş"},
    };
    // Ceza_Metni_Duzelt is static, so each letter pair in the table is checked without a window.
    for (const auto &d : durumlar)
        EXPECT_EQ(Tfrmbankaldir::Ceza_Metni_Duzelt(QString::fromUtf16(d.gelen)), QString::fromUtf16(d.gosterilen));
}
