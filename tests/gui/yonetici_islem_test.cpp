// The manager dialog: what each kind asks for and the bytes "Tamam" sends.
#include "YonetimTestu.h"

#include "admin/YoneticiIslemTurleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// Exercises the manager dialog Tfrmyoneticiislem through islem, which takes a kind and a lambda
// that fills the open dialog, and compares the returned list with the one request expected for
// that kind. Each expected request is the kind's code, then F, then fields joined by R. The tests
// cover which inputs each kind shows, how a reason chosen in the list reaches the request, how the
// radio buttons change the code, and when the room's member list and the manager's level block an
// offline ban.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Picks a list entry and runs ComboBox1Change right away, so the fields it fills are ready when
// the caller reads them on the next line.
void sec(Tfrmyoneticiislem &p, int index)
{
    p.ComboBox1->setCurrentIndex(index);
    p.ComboBox1Change();
}
} // namespace

using YoneticiIslem = YonetimTestu;

TEST_F(YoneticiIslem, BanBytesFollowTheChosenReason)
{
    // A reason chosen in the list goes into the reason box; what the manager types then wins.
    QString kopyalanan;
    // For kind 2, index 2 gives 24 hours as a field and the list text as the last field. The
    // reason field carries what was typed afterwards, so the chosen text survives in the last
    // field even after the box is overwritten.
    EXPECT_EQ(islem(2,
                    [&](Tfrmyoneticiislem &p) {
                        sec(p, 2);
                        kopyalanan = p.txtnick->text();
                        p.txtnick->setText(QStringLiteral("ağır küfür"));
                    }),
              QStringList{QStringLiteral(":900 2") + F + QStringLiteral("42") + R + QStringLiteral("24") + R
                          + QStringLiteral("ağır küfür") + R + QStringLiteral("1") + R + QStringLiteral("1") + R
                          + QStringLiteral("Küfür")});
    // Read after islem returns: the lambda saved the box text before overwriting it, which shows
    // the choice copied the list text into txtnick.
    EXPECT_EQ(kopyalanan, QStringLiteral("Küfür"));

    // Nothing chosen: six hours and an empty last field.
    EXPECT_EQ(islem(2, [](Tfrmyoneticiislem &p) { p.txtnick->setText(QStringLiteral("hakaret")); }),
              QStringList{QStringLiteral(":900 2") + F + QStringLiteral("42") + R + QStringLiteral("6") + R
                          + QStringLiteral("hakaret") + R + QStringLiteral("1") + R + QStringLiteral("1") + R});

    // A separator typed into the reason cannot add a field.
    EXPECT_EQ(islem(1, [](Tfrmyoneticiislem &p) { p.txtnick->setText(QStringLiteral("a") + F + QStringLiteral("b")); }),
              QStringList{QStringLiteral(":900 1") + F + QStringLiteral("42") + R + QStringLiteral("ab")});
}

TEST_F(YoneticiIslem, BlacklistKeepsTheNickAndSendsTheHours)
{
    // Here index 2 gives 72 hours and "3 Gün", where kind 2 gave 24, so the list depends on the
    // kind. The nick typed first stays in txtnick because this kind's choice does not copy into
    // the box.
    EXPECT_EQ(islem(30,
                    [](Tfrmyoneticiislem &p) {
                        p.txtnick->setText(QStringLiteral("kotu"));
                        sec(p, 2);
                        EXPECT_EQ(p.txtnick->text(), QStringLiteral("kotu"));
                        EXPECT_TRUE(p.lbl1->isHidden());
                        EXPECT_EQ(p.groupbox1->title(), QStringLiteral("Karaliste için süre belirleyin"));
                    }),
              QStringList{QStringLiteral(":900 125") + F + QStringLiteral("42") + R + QStringLiteral("kotu") + R
                          + QStringLiteral("72") + R + QStringLiteral("3 Gün")});
    // With no choice, kind 30 sends 12 hours and an empty last field, against 6 for kind 2.
    EXPECT_EQ(islem(30, [](Tfrmyoneticiislem &p) { p.txtnick->setText(QStringLiteral("kotu")); }),
              QStringList{QStringLiteral(":900 125") + F + QStringLiteral("42") + R + QStringLiteral("kotu") + R
                          + QStringLiteral("12") + R});
}

TEST_F(YoneticiIslem, OfflineBanBelowLevelSixOnlyForMembersWhoCameIn)
{
    const auto yaz = [](Tfrmyoneticiislem &p) { p.txtnick->setText(QStringLiteral("yabanci")); };
    const QString istek = QStringLiteral(":900 3") + F + QStringLiteral("42") + R + QStringLiteral("6") + R
                          + QStringLiteral("yabanci") + R + QStringLiteral("1") + R + QStringLiteral("1") + R;
    // Level 2 is below six, so whether a nick may be banned offline depends on the room having
    // seen it.
    salon->GlobalBilgiler.yetki = 2;
    h.dialogs.asked.clear();
    // yabanci has not been seen yet, so kind 26 sends nothing and asks exactly the question
    // recorded here, since the list was cleared just before. Kind 29 also sends nothing for the
    // same nick.
    EXPECT_TRUE(islem(26, yaz).isEmpty());
    EXPECT_EQ(h.dialogs.asked, QStringList{QStringLiteral("Oyuncu sizden sonra bu salona girmemiş!")});
    EXPECT_TRUE(islem(29, yaz).isEmpty());

    // A member who came into the room meanwhile may be banned offline.
    gonder(QStringLiteral(":100 yabanci") + F + QStringLiteral("1500") + F + QStringLiteral("0") + F + QStringLiteral("77")
           + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("1") + F
           + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("0"));
    // Once the :100 message has brought yabanci into the room, kind 26 sends the request, whose
    // code is :900 3.
    EXPECT_EQ(islem(26, yaz), QStringList{istek});

    // At level 6 the room check no longer applies: a nick never seen is banned offline with the
    // same request shape.
    salon->GlobalBilgiler.yetki = 6;
    EXPECT_EQ(islem(26, [](Tfrmyoneticiislem &p) { p.txtnick->setText(QStringLiteral("hic_gelmedi")); }),
              QStringList{QString(istek).replace(QStringLiteral("yabanci"), QStringLiteral("hic_gelmedi"))});
}

TEST_F(YoneticiIslem, PenaltyRadioButtonsReplaceTheKind)
{
    // Each case gives a radio index, -1 for none, and the code expected. No button or the second
    // button gives :900 313, the first gives 318 and the third 317.
    const struct {
        int radyo;
        const char *kod;
    } durumlar[] = {{-1, ":900 313"}, {0, ":900 318"}, {1, ":900 313"}, {2, ":900 317"}};
    for (const auto &d : durumlar) {
        const QStringList giden = islem(
            32,
            [&](Tfrmyoneticiislem &p) {
                EXPECT_FALSE(p.RadioGroup1->isHidden());
                // The dialog opens with veli in txtnick, which is why the lambda never types a
                // nick and the request still carries it.
                EXPECT_EQ(p.txtnick->text(), QStringLiteral("veli"));   // starts with the selected nick
                const QList<QRadioButton *> r = {p.RadioButton1, p.RadioButton2, p.RadioButton3};
                if (d.radyo >= 0)
                    r[d.radyo]->setChecked(true);
                p.txtsebep->setText(QStringLiteral("haksız atma"));
            });
        EXPECT_EQ(giden, QStringList{QLatin1String(d.kod) + F + QStringLiteral("42") + R + QStringLiteral("veli") + R
                                     + QStringLiteral("haksız atma")})
            << d.radyo;
    }
}

TEST_F(YoneticiIslem, KindsSendTheirRequests)
{
    const auto yaz = [](const char *metin) {
        return [metin](Tfrmyoneticiislem &p) { p.txtnick->setText(QString::fromUtf8(metin)); };
    };
    const auto hic = [](Tfrmyoneticiislem &) {};
    // Some expected requests end in R with nothing after it and others do not, so the trailing
    // separator belongs to each kind's format.
    const struct {
        int tur;
        std::function<void(Tfrmyoneticiislem &)> doldur;
        QString beklenen;
    } durumlar[] = {
        {4, hic, QStringLiteral(":900 110") + F + QStringLiteral("42") + R},
        {9, hic, QStringLiteral(":900 120") + F + QStringLiteral("42")},
        {13, yaz("hoş geldiniz /002"), QStringLiteral(":900 101") + F + QStringLiteral("hoş geldiniz /002")},
        {15, hic, QStringLiteral(":900 103") + F + QStringLiteral("http://")},
        {25, hic, QStringLiteral(":900 210") + F + QStringLiteral("42")},
        {34, hic, QStringLiteral(":900 315") + F + QStringLiteral("42") + R + QStringLiteral("veli")},
        {38,
         [](Tfrmyoneticiislem &p) { p.txtsebep->setText(QStringLiteral("12.12.2026")); },
         QStringLiteral(":900 319") + F + QStringLiteral("42") + R + QStringLiteral("veli") + R + QStringLiteral("12.12.2026")},
        {42, hic, QStringLiteral(":900 210-1") + F + QStringLiteral("42") + R},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(islem(d.tur, d.doldur), QStringList{d.beklenen}) << d.tur;

    // An empty visible input sends nothing.
    EXPECT_TRUE(islem(1, hic).isEmpty());
    // Kinds 1 and 19 with nothing typed produce an empty list, not a request with an empty field.
    EXPECT_TRUE(islem(19, hic).isEmpty());

    // Kind 41 asks for the ban list of a nick and remembers that a ban list was asked for.
    salon->g_ban_liste_istek = QStringLiteral("karaliste");
    // g_ban_liste_istek is set to another value first, so the check after proves kind 41 wrote
    // "banlist" and not "banlinick" as in its request.
    EXPECT_EQ(islem(41, hic), QStringList{QStringLiteral(":105 banlinick") + F + QStringLiteral("veli")});
    EXPECT_EQ(salon->g_ban_liste_istek, QStringLiteral("banlist"));
}

TEST_F(YoneticiIslem, DialogShowsWhatTheKindNeeds)
{
    // Built directly so each Form_islem_tipi call can be followed by checks of the widget state it
    // leaves.
    Tfrmyoneticiislem p(*h.w);
    p.Form_islem_tipi(2, QStringLiteral("veli"), QStringLiteral("42"));
    // Form_islem_tipi stores the kind in g_islem_tipi, which the menu tests read to learn which
    // dialog a command opened.
    EXPECT_EQ(g_islem_tipi, 2);
    EXPECT_TRUE(p.lblislem->text().contains(QStringLiteral("veli oyuncusu sistemden banlanacaktır.")));
    EXPECT_FALSE(p.groupbox1->isHidden());
    EXPECT_FALSE(p.lbl1->isHidden());
    // Kind 2 offers eight reasons and keeps CheckBox1 checked but hidden; txtsebep is hidden, so
    // the reason goes through txtnick.
    EXPECT_EQ(p.ComboBox1->count(), 8);
    EXPECT_TRUE(p.CheckBox1->isChecked());
    EXPECT_TRUE(p.CheckBox1->isHidden());
    EXPECT_TRUE(p.txtsebep->isHidden());

    // One dialog is reused, so each kind must hide what the last one showed. Kind 7 hides the nick
    // row and the group.
    p.Form_islem_tipi(7, QStringLiteral("veli"), QStringLiteral("42"));
    EXPECT_TRUE(p.txtnick->isHidden());
    EXPECT_TRUE(p.lblnick->isHidden());
    EXPECT_TRUE(p.groupbox1->isHidden());

    // Kind 13 turns the nick row into a message row of at most 255 characters and shows BitBtn1.
    p.Form_islem_tipi(13, QStringLiteral("veli"), QStringLiteral("42"));
    EXPECT_FALSE(p.BitBtn1->isHidden());
    EXPECT_EQ(p.lblnick->text(), QStringLiteral("Mesaj:"));
    EXPECT_EQ(p.txtnick->maxLength(), 255);

    // Kind 38 relabels the second row for a date and hides BitBtn1 again after kind 13 showed it.
    p.Form_islem_tipi(38, QStringLiteral("veli"), QStringLiteral("42"));
    EXPECT_EQ(p.Label2->text(), QStringLiteral("Tarih:"));
    EXPECT_FALSE(p.txtsebep->isHidden());
    EXPECT_TRUE(p.BitBtn1->isHidden());

    // Every kind the table knows has an explanation and a request.
    for (int tur : yonetici::islemTurleri()) {
        // Each kind from yonetici::islemTurleri must set an explanation, and yonetici::istek at
        // level 6 with x as text must build a non-empty request.
        p.Form_islem_tipi(tur, QStringLiteral("veli"), QStringLiteral("42"));
        EXPECT_FALSE(p.lblislem->text().isEmpty()) << tur;
        EXPECT_FALSE(yonetici::istek(tur, QStringLiteral("42"), QStringLiteral("x"), QString(), 6, QString()).isEmpty()) << tur;
    }
}
