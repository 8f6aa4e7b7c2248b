/*
 * Serves the web side of the service over HTTP: the plain-text lists the client reads (top ten,
 * rooms, radios), generated icons, backgrounds and radio sounds, and small HTML pages. listen
 * creates the guarding WebListener, registers the two POST forms, binds the HTTP server to it,
 * reads back the port, builds the radio list from base() and then registers every handler in
 * routes(). The two form routes take a responder, check the login through service_.checkLogin off
 * the event loop, and send their page later through WebListener::later, which drops the answer
 * when the client has gone.
 */
#include "WebServer.h"

#include "Room.h"
#include "Service.h"
#include "Listening.h"
#include "Storage.h"
#include "WebListener.h"
#include "protocol/Wire.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrlQuery>
#include <QUuid>
#include <QtEndian>
#include <cmath>

#if __has_include("platform/artwork/Artwork.h")
#include "platform/artwork/Artwork.h"
// Set only when the artwork header is present; without it the icon and background routes answer
// 404 for every file.
#define GEDIKHAN_SERVER_ARTWORK 1
#endif

namespace {

using Status = QHttpServerResponse::StatusCode;

// A table advertisement picture is at most this large.
constexpr qsizetype kLargestBanner = 512 * 1024;

// Plain-text UTF-8 error with the given status, used by the upload route for every refusal.
QHttpServerResponse refusal(const char *why, Status status)
{
    return QHttpServerResponse("text/plain; charset=utf-8", QByteArray(why), status);
}

// Every nick, room name, query value or log line placed into HTML passes through this, so markup
// characters from outside show as text.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QHttpServerResponse page(const QString &title, const QString &body)
{
    // The title is escaped here, but the body is inserted as it stands, so each caller escapes the
    // outside text it puts into the body.
    const QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + esc(title)
                         + QStringLiteral("</title><style>body{font-family:Tahoma,Verdana,sans-serif;font-size:13px;"
                                          "background:#f4f8fc;color:#222;margin:12px}h1{font-size:18px;color:#1d4f91}"
                                          "table{border-collapse:collapse}td,th{border:1px solid #b8c8dc;padding:3px 8px}"
                                          "th{background:#dde8f5}</style></head><body>")
                         + body + QStringLiteral("</body></html>");
    // No status given, so the page goes out as 200.
    return QHttpServerResponse("text/html; charset=utf-8", html.toUtf8());
}

QHttpServerResponse notFound()
{
    return QHttpServerResponse("text/plain", QByteArray("Bulunamadı"), Status::NotFound);
}

// "name.ext" with a number 0..limit-1 as name, -1 otherwise.
int numberedFile(const QString &file, const QString &prefix, const QString &suffix, int limit)
{
    // For example ("back12.jpg", "back", ".jpg", 20) gives digits "12" and returns 12;
    // "back012.jpg" and "back+1.jpg" parse to 12 and 1, but QString::number gives "12" and "1",
    // which differ from the digits, so they return -1 and each number has exactly one file name;
    // "back.jpg" has empty digits and returns -1.
    if (!file.startsWith(prefix) || !file.endsWith(suffix))
        return -1;
    const QString digits = file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    if (digits.isEmpty() || digits.size() > 4)
        return -1;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n >= 0 && n < limit && QString::number(n) == digits ? n : -1;
}

// A few seconds of soft chords as a WAV file: the local radio channels play this.
QByteArray radioTone(int channel)
{
    // 8 s of mono 16-bit sound at 22050 Hz: 176400 samples, 352800 bytes of sample data.
    constexpr int rate = 22050;
    constexpr int seconds = 8;
    const int samples = rate * seconds;
    static const double roots[] = {220.0, 196.0, 246.94, 174.61, 261.63};
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        // Each 2-second bar takes a root note, and the channel shifts where the walk through the
        // five roots begins: channel 1, bar 0 uses 196 Hz; over the 8 s the bars are 0 to 3 once
        // each, so every channel uses four of the five roots.
        const int bar = int(t / 2) % 4;
        const double root = roots[(channel + bar) % 5];
        // A raised cosine over each bar: 0 at the bar's start, 1 at 1 s, back to 0 at 2 s, so the
        // chord changes while silent and makes no click.
        const double envelope = 0.5 - 0.5 * std::cos(2 * M_PI * std::fmod(t, 2.0) / 2.0);
        // The root with its major third (×1.25) and fifth (×1.5); the amplitudes add to at most
        // 2.1, times 0.18 about 0.38, so the clamp below seldom bites and the scale stays well
        // inside 16 bits.
        const double v = envelope * 0.18
                         * (std::sin(2 * M_PI * root * t) + 0.6 * std::sin(2 * M_PI * root * 1.25 * t)
                            + 0.5 * std::sin(2 * M_PI * root * 1.5 * t));
        // WAV sample data is little-endian, two bytes per sample.
        qToLittleEndian<qint16>(qint16(std::clamp(v, -1.0, 1.0) * 32000), pcm.data() + 2 * i);
    }
    QByteArray wav;
    // The standard 44-byte PCM header follows: RIFF size is 36 plus the data size; the fmt chunk
    // of 16 bytes gives format 1 (PCM), 1 channel, the rate, rate × 2 bytes per second, 2 bytes
    // per sample frame and 16 bits.
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    return wav;
}

// A fixed information page served under /oyun/ by file name; title and text are UTF-8 literals
// escaped when shown.
struct InfoPage {
    const char *file;
    const char *title;
    const char *text;
};

const InfoPage kInfoPages[] = {
    {"signup.php", "Üye Ol", "Üye olmak için giriş ekranında yeni bir nick ve şifre yazıp Bağlan düğmesine basmanız yeterli: nick ilk girişte sizin adınıza kaydedilir."},
    {"sss.php", "Bağlanamıyorum", "Bağlanamıyorsanız yerel Gedikhan sunucusunun çalıştığından emin olun ve salon listesinden bir salon seçip tekrar deneyin."},
    {"search_friend.php", "Arkadaşım Nerede", "Arkadaşınızın hangi salonda olduğunu öğrenmek için salon penceresindeki \"Arkadaşım Nerede\" bölümünü kullanın."},
    {"remind_pass.php", "Şifremi Unuttum", "Şifrenizi unuttuysanız bir yöneticiden yardım isteyin ya da yeni bir nick ile üye olun."},
    {"gold_member.php", "Gold Üyelik", "Gold üyelik, kredi penceresinden 3000 kredi karşılığında 30 günlüğüne alınabilir."},
    {"gold_avatar.php", "Avatar Üyelik", "Avatar üyelik, kredi penceresinden 6000 kredi karşılığında bir yıllığına alınabilir."},
    {"gold_cafe.php", "Zezi Zidu", "Zezi Zidu üyeliği kafe işletmeleri içindir."},
    {"help.php", "Yardım", "Salondaki masalardan birinde Oyna düğmesine basarak oturabilir, İzle ile masayı izleyebilir, Yeni Masa ile kendi masanızı açabilirsiniz."},
    {"sikayet.php", "Şikayet Prosedürü", "Şikayetlerinizi özel mesaj penceresindeki ş düğmesiyle salondaki yöneticilere iletebilirsiniz."},
    {"change_profil.php", "Üye Bilgilerimi Değiştir", "Renk, avatar ve diğer ayarlarınızı salon penceresindeki Ayarlar düğmesinden değiştirebilirsiniz."},
};

} // namespace

WebServer::WebServer(Service &service, QObject *parent) : QObject(parent), service_(service)
{
}

WebServer::~WebServer() = default;

// Built from the configured host rather than the listening address, with the port actually bound,
// so the URLs handed to clients point where they can connect.
QString WebServer::base() const
{
    return QStringLiteral("http://%1:%2/").arg(service_.config().host).arg(port_);
}

bool WebServer::listen(const QHostAddress &address, quint16 port, QString *error)
{
    // On failure the listener is deleted and listener_ reset, so a failed listen leaves nothing
    // half made; the error names the port.
    listener_ = new WebListener(service_.config().web, this);
    if (!listener_->listen(address, port)) {
        if (error)
            *error = QStringLiteral("web server: port %1: %2").arg(port).arg(listener_->errorString());
        delete listener_;
        listener_ = nullptr;
        return false;
    }
    listening::keepAccepting(*listener_);
    // Every path takes GET and HEAD only, except the forms named here.
    listener_->setPostPath(QStringLiteral("/oyun/yonetim/00masalog.asp"), service_.config().web.maxBody);
    // A table advertisement picture of at most 512 KB, with the form around it.
    listener_->setPostPath(QStringLiteral("/upload_islem/masa_banner_upload.php"), 512 * 1024 + 64 * 1024);
    http_.bind(listener_);
    // Read back from the listener, so a configured port of 0 yields the port the system picked.
    port_ = listener_->serverPort();
    const QString b = base();
    // Stream numbers 0 to 2 match the three tones served under radyo/yayin and the indexes the
    // request page looks up.
    radios_ = {
        {QStringLiteral("Gedikhan FM"), b + QStringLiteral("radyo/yayin/0.wav"), b + QStringLiteral("radyo/istek.php?radyo=0")},
        {QStringLiteral("Türkü Radyo"), b + QStringLiteral("radyo/yayin/1.wav"), b + QStringLiteral("radyo/istek.php?radyo=1")},
        {QStringLiteral("Slow Şarkılar"), b + QStringLiteral("radyo/yayin/2.wav"), b + QStringLiteral("radyo/istek.php?radyo=2")},
    };
    routes();
    return true;
}

QByteArray WebServer::topTen() const
{
    // One line per member: rank, nick and points joined by wire::kAlanAyraci, sent as UTF-8
    // without wire::encode, for example "1", the separator, "Ali", the separator, "2100".
    QString body;
    int rank = 0;
    for (const Member &m : service_.storage().topTen())
        body += QString::number(++rank) + wire::kAlanAyraci + m.nick + wire::kAlanAyraci + QString::number(m.points)
                + QLatin1Char('\n');
    return body.toUtf8();
}

QByteArray WebServer::roomList() const
{
    // First a fixed "1.2.12" line, then one line per room: number, name, configured host, port,
    // members present and capacity joined by "{}"; the whole text goes through wire::encode and
    // the route labels it windows-1254.
    const QString sep = QStringLiteral("{}");
    QString body = QStringLiteral("1.2.12\n");
    for (const Room *room : service_.rooms())
        body += QString::number(room->info().number) + sep + room->info().name + sep + service_.config().host + sep
                + QString::number(room->port()) + sep + QString::number(room->present()) + sep
                + QString::number(room->info().capacity) + QLatin1Char('\n');
    return wire::encode(body);
}

QByteArray WebServer::radioList() const
{
    // Within a radio the name, stream URL and request URL are joined by kKayitAyraci, and the
    // radios by kAlanAyraci.
    QStringList items;
    for (const Radio &r : radios_)
        items << r.name + wire::kKayitAyraci + r.stream + wire::kKayitAyraci + r.request;
    return wire::encode(items.join(wire::kAlanAyraci));
}

namespace {

// The parts of a multipart form: name -> (file name, content). Empty when the body is no such form.
QHash<QByteArray, QPair<QByteArray, QByteArray>> formParts(const QByteArray &contentType, const QByteArray &body)
{
    QHash<QByteArray, QPair<QByteArray, QByteArray>> parts;
    // The boundary is everything after "boundary=" to the end of the content type, with
    // surrounding quotes removed; an empty one or one over 200 bytes yields no parts.
    const qsizetype b = contentType.indexOf("boundary=");
    if (!contentType.startsWith("multipart/form-data") || b < 0)
        return parts;
    QByteArray boundary = contentType.mid(b + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() > 1)
        boundary = boundary.mid(1, boundary.size() - 2);
    if (boundary.isEmpty() || boundary.size() > 200)
        return parts;
    const QByteArray mark = "--" + boundary;
    qsizetype pos = body.indexOf(mark);
    while (pos >= 0) {
        const qsizetype start = pos + mark.size();
        // A mark followed by "--" is the closing one and ends the walk; a mark with no later mark
        // also ends it, so an unterminated last part is dropped.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype next = body.indexOf(mark, start);
        if (next < 0)
            break;
        // The part runs from after the CRLF that ends the mark to before the CRLF that precedes
        // the next mark, hence start + 2 and a length of next − start − 4.
        const QByteArray part = body.mid(start + 2, next - start - 4);   // without the line ends around it
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            const QByteArray head = part.left(headEnd);
            auto quoted = [&](const QByteArray &key) {
                // Searching for "; name=\"" cannot match inside "; filename=\"", since there
                // "file" follows the "; "; from skips the "; ", the key, '=' and the quote, which
                // is key.size() + 4 bytes.
                const qsizetype k = head.indexOf(QByteArray("; " + key + "=\""));
                if (k < 0)
                    return QByteArray();
                const qsizetype from = k + key.size() + 4;
                return head.mid(from, head.indexOf('"', from) - from);
            };
            const QByteArray name = quoted("name");
            // Parts without a name are left out; a name given twice keeps the later part, since
            // insert replaces.
            if (!name.isEmpty())
                parts.insert(name, {quoted("filename"), part.mid(headEnd + 4)});
        }
        pos = next;
    }
    return parts;
}

} // namespace

QString WebServer::uploadFolder() const
{
    // An in-memory database has no folder, so uploads go to a temporary folder named after the
    // process id; otherwise to masa_reklam beside the database file.
    const QString db = service_.config().resolvedDatabasePath();
    if (db == QLatin1String(":memory:"))
        return QDir::tempPath() + QStringLiteral("/gedikhan-masa-reklam-") + QString::number(QCoreApplication::applicationPid());
    return QFileInfo(db).absolutePath() + QStringLiteral("/masa_reklam");
}

void WebServer::routes()
{
    // The room and radio lists go out labelled windows-1254, the top ten as UTF-8.
    const QByteArray plain = "text/plain; charset=utf-8";
    const QByteArray codePage = "text/plain; charset=windows-1254";
    http_.route(QStringLiteral("/giris_oyuncu_top10.asp"), [this, plain] { return QHttpServerResponse(plain, topTen()); });
    http_.route(QStringLiteral("/giris_oyuncu_listesi.asp"), [this, codePage] { return QHttpServerResponse(codePage, roomList()); });
    http_.route(QStringLiteral("/radyo/radyolar.php"), [this, codePage] { return QHttpServerResponse(codePage, radioList()); });

    http_.route(QStringLiteral("/yicon/<arg>"), [](const QString &file) {
#ifdef GEDIKHAN_SERVER_ARTWORK
        // The requested name is just the number with ".gif", but the bytes sent are PNG and
        // labelled so; numbers at or above the icon count give 404.
        const int n = numberedFile(file, QString(), QStringLiteral(".gif"), Artwork::kUyeIkonuSayisi);
        if (n >= 0)
            return QHttpServerResponse("image/png", Artwork::uyeIkonuPng(n));
#else
        Q_UNUSED(file);
#endif
        return notFound();
    });
    http_.route(QStringLiteral("/backpic/<arg>"), [](const QString &file) {
#ifdef GEDIKHAN_SERVER_ARTWORK
        // Backgrounds are named "backN.jpg" with N below the background count.
        const int n = numberedFile(file, QStringLiteral("back"), QStringLiteral(".jpg"), Artwork::kArkaPlanSayisi);
        if (n >= 0)
            return QHttpServerResponse("image/jpeg", Artwork::arkaPlanJpg(n));
#else
        Q_UNUSED(file);
#endif
        return notFound();
    });

    http_.route(QStringLiteral("/girisbanner.php"), [] {
        return page(QStringLiteral("Gedikhan"),
                    QStringLiteral("<div style=\"text-align:center;padding:6px;background:#1d4f91;color:white;"
                                   "border-radius:6px\"><b style=\"font-size:16px\">Gedikhan Oyun Sistemi</b><br>"
                                   "Okey, 101, Batak ve Nezere: arkadaşlarınızla oynayın, sohbet edin.</div>"));
    });
    http_.route(QStringLiteral("/ustbanner.php"), [] {
        return page(QStringLiteral("Gedikhan"),
                    QStringLiteral("<div style=\"text-align:center;padding:4px;background:#2a7a3b;color:white\">"
                                   "<b>Gedikhan</b> - Salonlarda iyi eğlenceler!</div>"));
    });
    http_.route(QStringLiteral("/oyunkural.html"), [] {
        return page(QStringLiteral("Kurallar"),
                    QStringLiteral("<h1>Gedikhan Kuralları</h1><ol><li>Diğer üyelere saygılı olun; hakaret ve küfür "
                                   "yasaktır.</li><li>Masa dağıtmak ve oyunu yarım bırakmak ceza sebebidir.</li>"
                                   "<li>Yöneticilerin uyarılarına uyun.</li><li>Başkasının hesabını kullanmayın.</li></ol>"));
    });
    http_.route(QStringLiteral("/oyun/<arg>"), [](const QString &file) {
        // Only a file name in kInfoPages gets a page; anything else under this route is 404.
        for (const InfoPage &p : kInfoPages)
            if (file == QLatin1String(p.file))
                return page(QString::fromUtf8(p.title), QStringLiteral("<h1>") + esc(QString::fromUtf8(p.title))
                                                            + QStringLiteral("</h1><p>") + esc(QString::fromUtf8(p.text))
                                                            + QStringLiteral("</p>"));
        return notFound();
    });
    http_.route(QStringLiteral("/yoneticikurallari.php"), [] {
        return page(QStringLiteral("Yönetici Kuralları"),
                    QStringLiteral("<h1>Yönetici Kuralları</h1><ol><li>Yetkinizi yalnızca salonun düzeni için "
                                   "kullanın.</li><li>Ban ve atma işlemlerinde sebep yazın.</li><li>Şikayetleri "
                                   "tarafsız değerlendirin.</li></ol>"));
    });
    http_.route(QStringLiteral("/yonetici.php"), [this](const QHttpServerRequest &request) {
        // A missing or non-numeric salon value reads as 0; with no room of that number the answer
        // is 404.
        const int number = request.query().queryItemValue(QStringLiteral("salon")).toInt();
        const Room *room = service_.roomByNumber(number);
        if (!room)
            return notFound();
        QString rows;
        // Lists only members present in the room right now whose level is 2 or higher.
        for (const auto &[id, s] : room->members())
            if (s->member.level >= 2)
                rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(esc(s->member.nick)).arg(s->member.level);
        return page(QStringLiteral("Yöneticiler"),
                    QStringLiteral("<h1>%1 - %2 salonundaki yöneticiler</h1>").arg(number).arg(esc(room->info().name))
                        + (rows.isEmpty() ? QStringLiteral("<p>Şu an salonda yönetici yok.</p>")
                                          : QStringLiteral("<table><tr><th>Nick</th><th>Seviye</th></tr>") + rows
                                                + QStringLiteral("</table>")));
    });
    http_.route(QStringLiteral("/oyuncu_sayfa.php"), [this](const QHttpServerRequest &request) {
        // Fully decoded, so a percent-encoded nick with Turkish letters arrives as text; an
        // unknown nick still gets a page, with the nick escaped.
        const QString nick = request.query().queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded);
        const std::optional<Member> m = service_.storage().memberByNick(nick);
        if (!m)
            return page(QStringLiteral("Üye"), QStringLiteral("<p>") + esc(nick) + QStringLiteral(" adında bir üye yok.</p>"));
        // Online members show the number of the room their session is in, others "Sistemde değil".
        const Session *s = service_.online(m->nick);
        return page(m->nick,
                    QStringLiteral("<h1>%1</h1><table><tr><th>Puan</th><td>%2</td></tr><tr><th>Oynadığı</th><td>%3</td></tr>"
                                   "<tr><th>Kazandığı</th><td>%4</td></tr><tr><th>Kaybettiği</th><td>%5</td></tr>"
                                   "<tr><th>Durum</th><td>%6</td></tr></table>")
                        .arg(esc(m->nick))
                        .arg(m->points)
                        .arg(m->played)
                        .arg(m->won)
                        .arg(m->lost)
                        .arg(s ? QStringLiteral("%1 nolu salonda").arg(s->room.info().number)
                               : QStringLiteral("Sistemde değil")));
    });
    http_.route(QStringLiteral("/uyeresim.php"), [this](const QHttpServerRequest &request) {
        const QString nick = request.query().queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded);
        const std::optional<Member> m = service_.storage().memberByNick(nick);
        // No member gives icon 0; an avatar gives avatar + 9 (avatar 3 shows 12.gif); otherwise
        // the sex value, 1 or 2.
        const int icon = !m ? 0 : m->avatar > 0 ? m->avatar + 9 : m->sex;
        return page(nick, QStringLiteral("<div style=\"text-align:center\"><img src=\"/yicon/%1.gif\" width=\"64\" "
                                         "height=\"64\"><br>%2</div>")
                              .arg(icon)
                              .arg(esc(nick)));
    });
    http_.route(QStringLiteral("/table_reklam.php"), [] {
        return page(QStringLiteral("Gedikhan"),
                    QStringLiteral("<div style=\"text-align:center;padding-top:90px;color:#1d4f91\"><b style=\"font-size:"
                                   "20px\">Gedikhan</b><br>İyi oyunlar!</div>"));
    });
    http_.route(QStringLiteral("/radyo/radioplayer.php"), [](const QHttpServerRequest &request) {
        const QString stream = request.query().queryItemValue(QStringLiteral("radyo"), QUrl::FullyDecoded);
        const bool local = stream.startsWith(QLatin1String("http://")) || stream.startsWith(QLatin1String("https://"));
        return page(QStringLiteral("Radyo"),
                    QStringLiteral("<audio id=\"oynatici\" src=\"%1\" loop></audio>"
                                   "<button id=\"BtnPlay\">Çal</button> <button id=\"BtnStop\">Dur</button> "
                                   "<input id=\"ses\" value=\"50\" size=\"3\"> <button id=\"BtnVol\">Ses</button>")
                        .arg(local ? esc(stream) : QString()));
    });
    http_.route(QStringLiteral("/radyo/istek.php"), [this](const QHttpServerRequest &request) {
        const int n = request.query().queryItemValue(QStringLiteral("radyo")).toInt();
        // A missing or non-numeric value reads as 0, channel 0; a number outside the three
        // channels gets the name "Radyo".
        const QString name = n >= 0 && n < radios_.size() ? radios_[n].name : QStringLiteral("Radyo");
        return page(name, QStringLiteral("<h1>%1 İstek Hattı</h1><p>İsteklerinizi salon sohbetine yazabilirsiniz.</p>")
                              .arg(esc(name)));
    });
    http_.route(QStringLiteral("/radyo/yayin/<arg>"), [](const QString &file) {
        const int n = numberedFile(file, QString(), QStringLiteral(".wav"), 3);
        if (n < 0)
            return notFound();
        // Each channel's sound is made on its first request and then kept for the life of the
        // process.
        static QByteArray tones[3];
        if (tones[n].isEmpty())
            tones[n] = radioTone(n);
        return QHttpServerResponse("audio/wav", tones[n]);
    });
    http_.route(QStringLiteral("/oyun/yonetim/00masalog.asp"), [this](const QHttpServerRequest &request,
                                                                        QHttpServerResponder &&responder) {
        // Only the first 4096 bytes are read; '+' becomes a space as form encoding requires before
        // QUrlQuery decodes, while a literal plus sent as %2B survives.
        QByteArray body = request.body().left(4096);
        body.replace('+', ' ');
        const QUrlQuery form(QString::fromUtf8(body));
        const QString nick = form.queryItemValue(QStringLiteral("uname"), QUrl::FullyDecoded);
        const QString password = form.queryItemValue(QStringLiteral("passwd"), QUrl::FullyDecoded);
        const QString what = form.queryItemValue(QStringLiteral("islem"), QUrl::FullyDecoded);
        // The password is checked on the thread pool, under the login limits of the rooms, so the
        // rooms go on while the hash is worked out; the page is answered when it is done.
        const WebListener::Answer answer = listener_->later(std::move(responder));
        // The callback builds the page from the login result and sends it through answer, which
        // writes only while the connection is still open.
        service_.checkLogin(nick, password, request.remoteAddress().toString(), false, this,
                            [this, what, answer](const LoginResult &login) { answer(tableRecordPage(login, what)); });
    });
    // A table advertisement picture from a manager: a picture of at most 512 KB, stored under a
    // name of the service's own making; the managers look at it before it is shown.
    http_.route(QStringLiteral("/upload_islem/masa_banner_upload.php"), QHttpServerRequest::Method::Post,
                [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        // Taken first so that every outcome, the early refusal included, is sent through the same
        // answer.
        const WebListener::Answer answer = listener_->later(std::move(responder));
        // The same 64 KB allowance for the form around the picture as the POST limit given to the
        // listener.
        if (request.body().size() > kLargestBanner + 64 * 1024)
            return answer(refusal("Dosya çok büyük.", Status::PayloadTooLarge));
        // User and password parts go through wire::decode while the picture bytes stay raw; a
        // missing part gives empty values.
        const auto parts = formParts(request.value("Content-Type"), request.body());
        // The password is checked on the thread pool like a room login; the picture is looked at
        // once the member is known.
        service_.checkLogin(wire::decode(parts.value("user").second), wire::decode(parts.value("pass").second),
                            request.remoteAddress().toString(), false, this,
                            [this, answer, picture = parts.value("bfile").second](const LoginResult &login) {
                                answer(bannerUpload(login, picture));
                            });
    });
}

QHttpServerResponse WebServer::bannerUpload(const LoginResult &login, const QByteArray &picture) const
{
    // Checked in order: login, level 2 or higher, picture size, then whether the bytes decode as
    // an image.
    if (!login.ok())
        return refusal("Giriş bilgileri hatalı.", Status::Forbidden);
    if (login.member.level < 2)
        return refusal("Bu işlem için yetkiniz yok.", Status::Forbidden);
    if (picture.isEmpty() || picture.size() > kLargestBanner)
        return refusal("Resim en fazla 512 KB olabilir.", Status::PayloadTooLarge);
    QImage image;
    // The format is read from the bytes themselves; wider or taller than 2000 pixels counts as
    // refused.
    if (!image.loadFromData(picture) || image.width() > 2000 || image.height() > 2000)
        return refusal("Dosya bir resim değil.", Status::UnsupportedMediaType);
    QDir folder(uploadFolder());
    // Creates the folder, with any missing parents, when it does not exist yet.
    if (!folder.mkpath(QStringLiteral(".")))
        return refusal("Resim kaydedilemedi.", Status::InternalServerError);
    // The stored name is "masa-", the 32 hex digits of a fresh UUID and ".png", and the decoded
    // image is written anew as PNG, so neither the uploader's file name nor its raw bytes reach
    // the disk.
    const QString name = QStringLiteral("masa-") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".png");
    if (!image.save(folder.filePath(name), "PNG"))
        return refusal("Resim kaydedilemedi.", Status::InternalServerError);
    qInfo("web: table advertisement %s from %s", qPrintable(name), qPrintable(login.member.nick));
    return QHttpServerResponse("text/plain; charset=utf-8", QByteArray("OK"));
}

QHttpServerResponse WebServer::tableRecordPage(const LoginResult &login, const QString &what) const
{
    const QString title = QStringLiteral("Masa Kaydı");
    if (!login.ok())
        return page(title, QStringLiteral("<p>") + esc(login.message()) + QStringLiteral("</p>"));
    // The value is "room-table", for example "3-17" for table 17 of room 3; anything without
    // exactly one '-' finds no room and gets the refusal page.
    const QStringList parts = what.split(QLatin1Char('-'));
    const Room *room = parts.size() == 2 ? service_.roomByNumber(parts[0].toInt()) : nullptr;
    const int tableNo = parts.size() == 2 ? parts[1].toInt() : 0;
    // Level 2 and above may read any table of an existing room; others only a table that
    // wasAtTable says they sat at.
    if (!room || (login.member.level < 2 && !room->wasAtTable(tableNo, login.member.id)))
        return page(title, QStringLiteral("<p>Bu masanın kaydını görme yetkiniz yok.</p>"));
    QString rows;
    // Each log line is escaped and ended with a line break; an empty log shows "Kayıt yok.".
    for (const QString &line : room->tableLog(tableNo))
        rows += esc(line) + QStringLiteral("<br>");
    return page(title, QStringLiteral("<h1>Masa kaydı: ") + esc(what) + QStringLiteral("</h1>")
                           + (rows.isEmpty() ? QStringLiteral("<p>Kayıt yok.</p>") : rows));
}
