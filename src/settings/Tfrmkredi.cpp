/*
 * Shows the member's credits, system time, online time and memberships from the session record. It
 * counts online seconds to keep the shown credit in step, and sends a spend request for one of
 * five choices. A 500 ms timer started in the constructor drives Timer1Timer whether or not the
 * window is shown. The radio buttons carry ids 1 to 5: Secim_Degisti uses the id to set up Edit3,
 * and btnKrediKullanClick sends it as the choice number.
 */
#include "settings/Tfrmkredi.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "settings/Tfrmiconlist.h"
#include "settings/Tfrminputbox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *etiket(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h = 18)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, w, h);
    return label;
}

QString ikiHane(int n)
{
    // Gives two digits for 0 to 9: 7 becomes "07", while 12 stays "12".
    return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

// A whole number, or nothing when the text is not one.
std::optional<qint64> sayi(const QString &text)
{
    bool ok = false;
    // toLongLong fails on empty text, spaces or letters, so those give nullopt rather than 0.
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Edit3 labels for choices 4 and 5, set through Mesaj_Girisi.
const QString kKayanEtiket = QStringLiteral("Kayan Mesaj :");
const QString kOfflineEtiket = QStringLiteral("Offline Mesaj :");

} // namespace

Tfrmkredi::Tfrmkredi(Pencereler &pencereler, QWidget *parent) : QDialog(parent, Qt::Tool), w_(pencereler)
{
    setObjectName(QStringLiteral("frmkredi"));
    setWindowTitle(QStringLiteral("Kredi"));
    setFixedSize(690, 346);

    auto *bilgi = new QGroupBox(QStringLiteral("Kredi Bilgileriniz"), this);
    bilgi->setObjectName(QStringLiteral("GroupBox1"));
    bilgi->setGeometry(8, 6, 380, 176);
    etiket(bilgi, "Label1", QStringLiteral("Krediniz :"), 10, 22, 130);
    lblkredi = etiket(bilgi, "lblkredi", QStringLiteral("0"), 140, 22, 180);
    lblkredi->setStyleSheet(QStringLiteral("font-weight: bold; color: #00008B;"));
    etiket(bilgi, "Label2", QStringLiteral("Sistemde geçen süre :"), 10, 42, 130);
    lblsistemsure = etiket(bilgi, "lblsistemsure", QStringLiteral("0 Gün 0 Saat 0 Dk "), 140, 42, 180);
    etiket(bilgi, "Label4", QStringLiteral("Online süre :"), 10, 62, 130);
    lblonlinesure = etiket(bilgi, "lblonlinesure", QStringLiteral("00:00"), 140, 62, 180);
    Label3 = etiket(bilgi, "Label3", QStringLiteral("1 dakikada 1 kredi kazanacaksınız"), 10, 84, 310);
    Label3->setStyleSheet(QStringLiteral("color: #006400;"));
    lbl_golduyelik = etiket(bilgi, "lbl_golduyelik", QStringLiteral("Gold üyeliğiniz bulunmamakta"), 10, 104, 310);
    lbl_avataruyelik =
        etiket(bilgi, "lbl_avataruyelik", QStringLiteral("Avatar üyeliğiniz bulunmamakta"), 10, 122, 310);
    auto *not1 = etiket(bilgi, "Label5", QStringLiteral("Yardım salonunda geçen süreniz kredinize eklenmeyecektir."),
                        10, 142, 360, 30);
    not1->setWordWrap(true);
    not1->setStyleSheet(QStringLiteral("color: #B00000; font-size: 8pt;"));

    auto *kullan = new QGroupBox(QStringLiteral("Krediyi Kullan"), this);
    kullan->setObjectName(QStringLiteral("GroupBox2"));
    kullan->setGeometry(8, 186, 380, 152);
    RadioButton1 = new QRadioButton(QStringLiteral("Puana çevir"), kullan);
    RadioButton2 = new QRadioButton(QStringLiteral("Gold üyeliğe çevir"), kullan);
    RadioButton3 = new QRadioButton(QStringLiteral("Avatar üyeliğe çevir"), kullan);
    RadioButton4 = new QRadioButton(QStringLiteral("Kayan mesaj yayınla"), kullan);
    RadioButton5 = new QRadioButton(QStringLiteral("Üyeye offline mesaj gönder"), kullan);
    auto *grup = new QButtonGroup(this);
    const QList<QRadioButton *> secimler = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    const QList<QRect> yerler = {{10, 20, 150, 20}, {10, 40, 150, 20}, {10, 60, 150, 20},
                                 {175, 20, 200, 20}, {175, 40, 200, 20}};
    for (int i = 0; i < secimler.size(); ++i) {
        secimler[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        secimler[i]->setGeometry(yerler[i]);
        // Button ids 1 to 5 match the choice numbers used by Secim_Degisti, Secili_Tur and the
        // sent request.
        grup->addButton(secimler[i], i + 1);
    }
    RadioButton1->setChecked(true);
    // idClicked fires only on a member's click, not on setChecked, so code that checks a button
    // must set up the input itself.
    connect(grup, &QButtonGroup::idClicked, this, &Tfrmkredi::Secim_Degisti);

    lblceviri = etiket(kullan, "lblceviri", QStringLiteral("Kredi Girin     :"), 10, 88, 92, 22);
    Edit3 = new QLineEdit(kullan);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(102, 88, 236, 22);
    lblceviri->setBuddy(Edit3);
    connect(Edit3, &QLineEdit::textChanged, this, &Tfrmkredi::Edit3Change);
    BitBtn1 = new QPushButton(QStringLiteral("☺"), kullan);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Mesajınıza eklemek için resim seçebilirsiniz"));
    BitBtn1->setAccessibleName(QStringLiteral("Resim seç"));
    BitBtn1->setGeometry(344, 88, 26, 22);
    // Picked icon codes are appended to Edit3. Nothing happens while the icon window does not
    // exist.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (w_.frmiconlist)
            w_.frmiconlist->Goster(Edit3);
    });

    btnKrediKullan = new QPushButton(QStringLiteral("Krediyi Kullan"), kullan);
    btnKrediKullan->setObjectName(QStringLiteral("btnKrediKullan"));
    btnKrediKullan->setGeometry(152, 118, 110, 26);
    connect(btnKrediKullan, &QPushButton::clicked, this, &Tfrmkredi::btnKrediKullanClick);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), kullan);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setGeometry(268, 118, 102, 26);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);

    auto *nedir = new QGroupBox(QStringLiteral("Kredi Nedir?"), this);
    nedir->setObjectName(QStringLiteral("GroupBox3"));
    nedir->setGeometry(396, 6, 286, 332);
    auto *metin = new QLabel(nedir);
    metin->setObjectName(QStringLiteral("lblkredinedir"));
    metin->setWordWrap(true);
    metin->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    metin->setText(QStringLiteral(
        "Sistemde çevrimiçi kaldığınız süre boyunca kredi kazanırsınız.\n\n"
        "Her 1 kredi 1 puan kazandırır.\n"
        "Her 3000 kredi ile 30 günlük gold üyelik alabilirsiniz.\n"
        "Her 6000 kredi ile 1 yıllık avatar üyelik alabilirsiniz.\n"
        "Her 500 kredi ile 24 saat boyunca geçerli 50 harften oluşan kayan mesajlar yayınlayabilirsiniz.\n"
        "Her 100 kredi ile üyeye offline mesaj gönderebilirsiniz.\n\n"
        "Kredi kazanma süreleri:\n"
        "Normal üyeler: 60 dakikada 1 kredi\n"
        "Yöneticiler: 45 dakikada 1 kredi\n"
        "Gold üyeler: 30 dakikada 1 kredi\n"
        "Gold yöneticiler: 15 dakikada 1 kredi"));
    auto *duzen = new QVBoxLayout(nedir);
    duzen->addWidget(metin);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ticks every 500 ms. Timer1Timer counts a tick only when the clock shows a new second, so
    // each second is counted at most once.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Tfrmkredi::Timer1Timer);
    Timer1->start();

    // Starts on choice 1: digits only, nine at most, and no icon button.
    Puan_Girisi();
}

void Tfrmkredi::Uyari(const QString &text)
{
    w_.services.dialogs->ShowMessage(this, text);
}

void Tfrmkredi::sistem_kredi_bilgileri_goster()
{
    const TGlobalBilgiler &g = w_.oturum->Oturum_Bilgileri();
    lblkredi->setText(g.kredizaman);
    // An empty or non-numeric sistem_sure leaves the label as it was.
    if (!g.sistem_sure.isEmpty())
        if (const auto dakika = sayi(g.sistem_sure))
            Sistem_Suresi_Yaz(*dakika);
    if (!g.kredi_orani.isEmpty())
        Label3->setText(g.kredi_orani + QStringLiteral(" dakikada 1 kredi kazanacaksınız"));
    // A remaining time of "0" empties the label.
    lbl_avataruyelik->setText(g.avatar_kalan_sure != QLatin1String("0")
                                  ? QStringLiteral("Avatar üyeliğinizin bitmesine ") + g.avatar_kalan_sure
                                        + QStringLiteral(" gün kaldı.")
                                  : QString());
    lbl_golduyelik->setText(g.gold_kalan_sure != QLatin1String("0")
                                ? QStringLiteral("Gold üyeliğinizin bitmesine ") + g.gold_kalan_sure
                                      + QStringLiteral(" gün kaldı.")
                                : QString());
}

void Tfrmkredi::Sistem_Suresi_Yaz(qint64 m)
{
    // m is in minutes. For 1530, d is 1, h is 1 and dk is 30, written as "1 Saat 30 Dakika 1 Gün".
    const qint64 d = m / 1440;
    const qint64 h = (m - 1440 * d) / 60;
    const qint64 dk = m - 1440 * d - 60 * h;
    lblsistemsure->setText(QString::number(h) + QStringLiteral(" Saat ") + QString::number(dk)
                           + QStringLiteral(" Dakika ") + QString::number(d) + QStringLiteral(" Gün"));
}

void Tfrmkredi::Timer1Timer()
{
    TGlobalBilgiler &g = w_.oturum->Oturum_Bilgileri();
    // While disconnected, the online seconds restart from zero and the rate is cleared. Counting
    // then waits until kredi_orani is filled again.
    if (!w_.oturum->Salon_Bagli()) {
        g_toplamsure = 0;
        g.kredi_orani.clear();
        return;
    }
    if (g.kredi_orani.isEmpty())
        return;
    // Only the seconds text is compared, so two ticks within one second count once.
    const QString simdi = saat().toString(QStringLiteral("hh:mm:ss"));
    if (simdi == g_simdikizaman)
        return;
    g_simdikizaman = simdi;

    // Values that are not numbers (or a rate of zero) leave the credits alone; the time still counts.
    const auto oran = sayi(g.kredi_orani);
    const auto kredi = sayi(g.kredizaman);
    const bool sayilir = oran && *oran > 0 && kredi;
    if (sayilir) {
        const qint64 r = *oran;
        // When the server's credit changes, the seconds already turned into whole credits are
        // taken off and the remainder is kept. At a rate of 60, 4000 seconds hold 4000 / 60 / 60 =
        // 1 credit, so 3600 go and 400 stay.
        if (*kredi != g_sunucu_kredi)
            g_kredi_sure -= int(r * 60 * (g_kredi_sure / r / 60));
        g_sunucu_kredi = int(*kredi);
    }
    ++g_toplamsure;
    ++g_kredi_sure;
    // The expected credit is the server's value plus the whole credits from counted seconds. While
    // it differs from the shown label, ":PONG " is sent on every new second.
    if (sayilir && QString::number(*kredi + g_kredi_sure / *oran / 60) != lblkredi->text())
        w_.oturum->Veri_Gonder(QStringLiteral(":PONG "));

    const int dakika = g_toplamsure / 60;
    // System time grows by whole online minutes, which are added to the session's value rather
    // than stored.
    if (!g.sistem_sure.isEmpty())
        if (const auto sure = sayi(g.sistem_sure))
            Sistem_Suresi_Yaz(*sure + dakika);
    // At 125 seconds, dakika is 2 and the label reads "02:05".
    lblonlinesure->setText(ikiHane(dakika) + QLatin1Char(':') + ikiHane(g_toplamsure % 60));
}

void Tfrmkredi::Puan_Girisi()
{
    lblceviri->setText(QStringLiteral("Kredi Girin     :"));
    lblceviri->show();
    Edit3->show();
    Edit3->clear();
    Edit3->setMaxLength(9);
    // Allowing only digits, nine at most, keeps the value below 2^31.
    Edit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit3));
    BitBtn1->hide();
}

void Tfrmkredi::Mesaj_Girisi(const QString &text, int enFazla)
{
    lblceviri->setText(text);
    lblceviri->show();
    // The digit validator is removed so messages can hold any text.
    delete Edit3->validator();
    Edit3->setValidator(nullptr);
    Edit3->clear();
    // The limit is 150 for the scrolling message and 255 for the offline one, matching the
    // warnings in Edit3Change.
    Edit3->setMaxLength(enFazla);
    Edit3->show();
    BitBtn1->show();
}

int Tfrmkredi::Secili_Tur() const
{
    const QList<QRadioButton *> secimler = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    for (int i = 0; i < secimler.size(); ++i)
        if (secimler[i]->isChecked())
            return i + 1;
    // With no button checked, the choice counts as 1.
    return 1;
}

void Tfrmkredi::Secim_Degisti(int tur)
{
    switch (tur) {
    case 1:
        Puan_Girisi();
        break;
    case 2:
    // Memberships take no input: the field and icon button are hidden, and the request sends "0".
    case 3:
        lblceviri->hide();
        Edit3->hide();
        BitBtn1->hide();
        break;
    case 4:
        Mesaj_Girisi(kKayanEtiket, 150);
        break;
    case 5: {
        // A cancelled box returns "null". That, or a blank nick, puts the choice back to 1.
        const QString nick = Tfrminputbox::Sor(*w_.services.dialogs, this, QStringLiteral("Üye Nicki"),
                                               QStringLiteral("Mesaj gönderilecek üyenin nickini girin"), QString());
        if (nick != QLatin1String("null") && !nick.trimmed().isEmpty()) {
            // Kept for btnKrediKullanClick, which sends the nick before the message.
            p_uyenick = wire::userText(nick);
            Mesaj_Girisi(kOfflineEtiket, 255);
        } else {
            Uyari(QStringLiteral("Üye nicki girmediniz"));
            // setChecked does not emit idClicked, so Puan_Girisi is called directly.
            RadioButton1->setChecked(true);
            Puan_Girisi();
        }
        break;
    }
    default:
        break;
    }
}

void Tfrmkredi::Edit3Change(const QString &text)
{
    const int tur = Secili_Tur();
    const qsizetype n = text.size();
    if (tur == 4) {
        // Warnings fire only when the length is exactly 50, 100 or 150. The field turns red once
        // the text passes 50.
        if (n == 50)
            Uyari(QStringLiteral("50 karaktere ulaştınız, mesajınız 50 karakter üzerinde olursa 1000 krediniz "
                                 "kesilecektir."));
        else if (n == 100)
            Uyari(QStringLiteral("100 karaktere ulaştınız, mesajınız 100 karakter üzerinde olursa 1500 krediniz "
                                 "kesilecektir."));
        else if (n == 150)
            Uyari(QStringLiteral("150 karaktere ulaştınız, 150 karakterden fazla mesaj yazamazsınız."));
        Edit3->setStyleSheet(n > 50 ? QStringLiteral("QLineEdit { background: #FF4040; }") : QString());
    } else {
        Edit3->setStyleSheet(QString());
        // For choice 5, only reaching the 255 limit is announced.
        if (tur == 5 && n == 255)
            Uyari(QStringLiteral("255 karaktere ulaştınız. Daha fazla yazamazsınız"));
    }
}

void Tfrmkredi::btnKrediKullanClick()
{
    const int tur = Secili_Tur();
    // The text passes through wire::userText before any check, so the checks see the converted
    // text.
    const QString text = wire::userText(Edit3->text());
    QString deger;
    switch (tur) {
    case 1:
        if (text.isEmpty()) {
            Uyari(QStringLiteral("Kredinizi rakamlarla girmeniz gerekmektedir"));
            return;
        }
        // Zero and text that is not a number both fail here.
        if (sayi(text).value_or(0) == 0) {
            Uyari(QStringLiteral("Sıfırdan büyük bir değer girin"));
            return;
        }
        deger = text;
        break;
    case 2:
    case 3:
        deger = QStringLiteral("0");
        break;
    default:
        if (text.isEmpty()) {
            Uyari(QStringLiteral("Mesajınızı girin"));
            return;
        }
        // For choice 5, the stored nick and the message are joined by wire::kAlanAyraci.
        deger = tur == 5 ? p_uyenick + wire::kAlanAyraci + text : text;
        break;
    }
    // The request is ":912 ", then the choice number, wire::kAlanAyraci and the value. For
    // example, choice 1 with 250 sends ":912 1", the separator, then "250".
    w_.oturum->Veri_Gonder(QStringLiteral(":912 ") + QString::number(tur) + wire::kAlanAyraci + deger);
}
