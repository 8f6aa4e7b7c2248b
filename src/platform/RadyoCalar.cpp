/*
 * Two layers: QtYayinOynatici plays a stream with Qt Multimedia once a MedyaDenetimi check allows
 * it, and RadyoCalar keeps the page-like state (station, playing flag, volume text) and drives any
 * YayinOynatici. Failures flow back through the player's calinamadi callback, which RadyoCalar
 * installs in its constructor and clears in its destructor; it reports once per station through
 * bildirildi_, which Navigate resets.
 */
#include "platform/RadyoCalar.h"

#include <QAudioOutput>
#include <QMediaPlayer>

QtYayinOynatici::QtYayinOynatici(const QString &denetimProgrami, QObject *parent)
    : QObject(parent), denetim_(denetimProgrami)
{
}

QtYayinOynatici::~QtYayinOynatici()
{
    if (oynatici_)
        oynatici_->stop();
}

void QtYayinOynatici::cal(const QUrl &adres)
{
    if (oynatici_) {
        if (oynatici_->source() != adres)
            oynatici_->setSource(adres);
        oynatici_->play();
        return;
    }
    switch (denetim_.durum()) {
    case MedyaDenetimi::Durum::Yok:
        sorunVar();
        return;
    case MedyaDenetimi::Durum::Var:
        oynaticiyiKur();
        // The player now exists, so this call takes the first branch.
        cal(adres);
        return;
    case MedyaDenetimi::Durum::Bilinmiyor:
    case MedyaDenetimi::Durum::Soruluyor:
        bekleyen_ = adres;
        denetim_.sor(this, [this](bool var) {
            // Taking the address also clears it, so a durdur() during the check leaves nothing to
            // play.
            const QUrl bekleyen = std::exchange(bekleyen_, QUrl());
            if (!var)
                sorunVar();
            else if (!bekleyen.isEmpty())
                cal(bekleyen);
        });
        return;
    }
}

void QtYayinOynatici::oynaticiyiKur()
{
    oynatici_ = new QMediaPlayer(this);
    cikis_ = new QAudioOutput(this);
    // A volume set before the player existed is applied here.
    cikis_->setVolume(float(ses_) / 100.0f);
    oynatici_->setAudioOutput(cikis_);
    connect(oynatici_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error hata) {
        if (hata == QMediaPlayer::NoError)
            return;
        oynatici_->stop();
        sorunVar();
    });
}

void QtYayinOynatici::sorunVar()
{
    if (calinamadi)
        calinamadi();
}

void QtYayinOynatici::durdur()
{
    bekleyen_.clear();
    if (oynatici_)
        oynatici_->stop();
}

void QtYayinOynatici::sesAyarla(int yuzde)
{
    ses_ = yuzde;
    if (cikis_)
        cikis_->setVolume(float(ses_) / 100.0f);
}

RadyoCalar::RadyoCalar(YayinOynatici *oynatici, QObject *parent) : QObject(parent), oynatici_(oynatici)
{
    if (!oynatici_)
        return;
    oynatici_->calinamadi = [this] {
        caliyor_ = false;
        // caliyor_ drops on every failure, but Calinamiyor fires only for the first one since the
        // last Navigate.
        if (std::exchange(bildirildi_, true))
            return;
        emit Calinamiyor();
    };
}

RadyoCalar::~RadyoCalar()
{
    // Clears the callback so the player cannot call into this object once it is gone.
    if (oynatici_)
        oynatici_->calinamadi = nullptr;
}

void RadyoCalar::Navigate(const QString &yayinAdresi)
{
    Durdur();
    istasyon_ = yayinAdresi.trimmed();
    bildirildi_ = false;
    Cal();
}

void RadyoCalar::ElementClick(const QString &id)
{
    if (istasyon_.isEmpty())
        return;   // no page loaded
    if (id == QLatin1String("BtnPlay")) {
        Cal();
    } else if (id == QLatin1String("BtnStop")) {
        Durdur();
    } else if (id == QLatin1String("BtnVol")) {
        bool ok = false;
        const int ses = sesDegeri_.trimmed().toInt(&ok);
        if (!ok)
            return;
        // Example: 'ses' written as ' 150 ' sets 100; text that is not a whole number is ignored.
        ses_ = qBound(0, ses, 100);
        if (oynatici_)
            oynatici_->sesAyarla(ses_);
    }
}

void RadyoCalar::SetElementValue(const QString &id, const QString &value)
{
    if (istasyon_.isEmpty() || id != QLatin1String("ses"))
        return;
    sesDegeri_ = value;
}

QString RadyoCalar::ElementValue(const QString &id) const
{
    return id == QLatin1String("ses") && !istasyon_.isEmpty() ? sesDegeri_ : QString();
}

void RadyoCalar::Cal()
{
    const QUrl adres(istasyon_);
    const QString sema = adres.scheme().toLower();
    // Only network streams: an address from the web server must not play the member's own files.
    if (!adres.isValid() || (sema != QLatin1String("http") && sema != QLatin1String("https")))
        return;
    // Marked playing before the player answers; a failure reported later sets it false again.
    caliyor_ = true;
    if (oynatici_) {
        oynatici_->sesAyarla(ses_);
        oynatici_->cal(adres);
    }
}

void RadyoCalar::Durdur()
{
    caliyor_ = false;
    if (oynatici_)
        oynatici_->durdur();
}
