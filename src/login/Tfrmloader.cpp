/*
 * A frameless start-up dialog that runs three web requests in a chain: the top-10 list, the room
 * list and the radio list. Each callback, whether the request succeeded or not, sets the progress
 * bar to 30, 60 or 90 and starts the next request. After the radios it writes a desktop launcher
 * and accepts, which returns Tfrmgiris::FormShow from exec. A 10 ms single-shot timer started on
 * show begins the chain.
 */
#include "login/Tfrmloader.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "login/Tfrmupdater.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/WebClient.h"
#include "protocol/Wire.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>
#include <QUrlQuery>

Tfrmloader::Tfrmloader(Pencereler &pencereler, QWidget *parent)
    : QDialog(parent), w_(pencereler), services_(pencereler.services)
{
    setObjectName(QStringLiteral("frmloader"));
    setWindowTitle(QStringLiteral("Gedikhan"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(320, 90);
    setStyleSheet(QStringLiteral("QDialog { background: #1f3b5c; } QLabel { color: white; font-weight: bold; }"));

    auto *label = new QLabel(QStringLiteral("Yükleniyor..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(20, 14, 280, 24);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 46, 280, 22);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Tfrmloader::Timer1Timer);
}

void Tfrmloader::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each show restarts the whole chain from the top-10 request.
    Timer1->start();
}

QUrl Tfrmloader::Salon_Listesi_Adresi(const Config &config)
{
    QUrl url = config.webUrl(QStringLiteral("giris_oyuncu_listesi.asp"));
    QUrlQuery query;
    // The t parameter is today's date in the system locale's short format, so the address changes
    // from day to day.
    query.addQueryItem(QStringLiteral("t"), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    url.setQuery(query);
    return url;
}

void Tfrmloader::Timer1Timer()
{
    Timer1->stop();
    ProgressBar1->setValue(0);
    Top10_Al();
}

void Tfrmloader::Top10_Al()
{
    services_.web->get(services_.config.webUrl(QStringLiteral("giris_oyuncu_top10.asp")), this,
                       [this](bool ok, const QByteArray &body) {
                           if (ok)
                               Top10_Isle(body);
                           ProgressBar1->setValue(30);
                           Salonlar_Al();
                       });
}

void Tfrmloader::Top10_Isle(const QByteArray &body)
{
    try {
        const Fields satirlar = Veri_Parcala(QString::fromUtf8(body), QChar(u'\n'));
        // Reads at most the first 10 lines. Each row gives a number, a name and a trimmed third
        // field; a row that cannot be read ends the loop.
        for (qsizetype i = 0; i < 10 && i < satirlar.size(); ++i) {
            const Fields alan = Veri_Parcala(satirlar[i], wire::kAlanAyraci);
            w_.salon_girisi->Top10_Satiri_Ekle(alan.number(0), alan.at(1), alan.at(2).trimmed());
        }
    } catch (const std::exception &) {
        // The rows read so far stay.
    }
}

void Tfrmloader::Salonlar_Al()
{
    services_.web->get(Salon_Listesi_Adresi(services_.config), this, [this](bool ok, const QByteArray &body) {
        if (ok)
            Salonlar_Isle(body);
        ProgressBar1->setValue(60);
        Radyolar_Al();
    });
}

void Tfrmloader::Salonlar_Isle(const QByteArray &body)
{
    try {
        const QString text = wire::decode(body);
        const Fields satirlar = Veri_Parcala(text, QChar(u'\n'));
        if (satirlar.isEmpty())
            return;
        // When the first line differs from kSurum, the updater runs modally; the room list is
        // still stored after it returns.
        if (satirlar[0].trimmed() != QLatin1String(kSurum))
            w_.frmupdater->exec();
        // The whole text is passed on, because Salon_Listesi_Isle skips the version line itself.
        w_.frmgiris->Salon_Listesi_Isle(text);
    } catch (const std::exception &) {
    }
}

void Tfrmloader::Radyolar_Al()
{
    services_.web->get(services_.config.webUrl(QStringLiteral("radyo/radyolar.php")), this,
                       [this](bool ok, const QByteArray &body) {
                           if (ok)
                               Radyolar_Isle(body);
                           ProgressBar1->setValue(90);
                           Bitir();
                       });
}

void Tfrmloader::Radyolar_Isle(const QByteArray &body)
{
    try {
        // Records are separated by kAlanAyraci and fields by kKayitAyraci, and each record's index
        // is its radio number. The loop stops when Radyo_Ekle returns false, or at a record
        // without a second field, whose at(1) throws.
        const Fields radyolar = Veri_Parcala(wire::decode(body), wire::kAlanAyraci);
        for (qsizetype i = 0; i < radyolar.size(); ++i) {
            // A trailing empty field does not survive the split: a radio without a request line
            // ends with its stream address.
            const Fields alan = Veri_Parcala(radyolar[i], wire::kKayitAyraci);
            if (!w_.salon_girisi->Radyo_Ekle(int(i), alan.at(0), alan.at(1), alan.size() > 2 ? alan[2] : QString()))
                break;
        }
    } catch (const std::exception &) {
    }
}

// A launcher for the program on the user's desktop, replaced when one is there.
void Tfrmloader::Masaustu_Kisayolu_Yaz()
{
    const QString program = QCoreApplication::applicationFilePath();
    // QSaveFile writes to a temporary file, and commit replaces the launcher in one step; if the
    // file cannot be opened, no launcher is written.
    QSaveFile file(Paths::desktop() + QStringLiteral("/Gedikhan.desktop"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The program path is wrapped in double quotes, and any double quote inside it is escaped with
    // a backslash.
    const QString quoted = QLatin1Char('"') + QString(program).replace(QLatin1Char('"'), QStringLiteral("\\\""))
                           + QLatin1Char('"');
    file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Gedikhan\nComment=Gedikhan Oyun Sistemi\n"
                              "Exec=%1\nTerminal=false\nCategories=Game;\n")
                   .arg(quoted)
                   .toUtf8());
    // The owner-execute bit is added only when the commit succeeded.
    if (file.commit())
        QFile::setPermissions(file.fileName(), QFile::permissions(file.fileName()) | QFileDevice::ExeOwner);
}

void Tfrmloader::Bitir()
{
    // Runs after the last step, whether or not the radio list was read.
    Masaustu_Kisayolu_Yaz();
    accept();
}
