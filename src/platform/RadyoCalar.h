// The room radio: stands where the service's radio player page stood and offers that page's
// elements: "BtnPlay", "BtnStop" and "BtnVol" to click, "ses" (the volume, 0 to 100) to write.
// Loading a station starts it, as the page did. Whatever goes wrong (no station loaded, an unknown
// element, a stream that cannot be played) is ignored.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

// What plays a network stream.
class YayinOynatici {
public:
    virtual ~YayinOynatici() = default;
    virtual void cal(const QUrl &adres) = 0;
    virtual void durdur() = 0;
    virtual void sesAyarla(int yuzde) = 0;
};

// Plays with Qt Multimedia; the player is made on first use.
class QtYayinOynatici : public QObject, public YayinOynatici {
    Q_OBJECT
public:
    explicit QtYayinOynatici(QObject *parent = nullptr);
    ~QtYayinOynatici() override;
    void cal(const QUrl &adres) override;
    void durdur() override;
    void sesAyarla(int yuzde) override;

private:
    QMediaPlayer *oynatici_ = nullptr;
    QAudioOutput *cikis_ = nullptr;
    int ses_ = 100;
};

class RadyoCalar : public QObject {
    Q_OBJECT
public:
    // Without a player the radio keeps its state and stays silent.
    explicit RadyoCalar(YayinOynatici *oynatici, QObject *parent = nullptr);

    // Loads the station with this stream address and starts it.
    void Navigate(const QString &yayinAdresi);
    void ElementClick(const QString &id);
    void SetElementValue(const QString &id, const QString &value);
    QString ElementValue(const QString &id) const;

    QString Istasyon() const { return istasyon_; }
    bool Caliyor() const { return caliyor_; }
    int Ses() const { return ses_; }

private:
    void Cal();
    void Durdur();

    YayinOynatici *oynatici_;
    QString istasyon_;
    bool caliyor_ = false;
    int ses_ = 100;
    QString sesDegeri_ = QStringLiteral("100");
};
