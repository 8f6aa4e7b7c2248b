// The room radio: stands where the service's radio player page stood and offers that page's
// elements: "BtnPlay", "BtnStop" and "BtnVol" to click, "ses" (the volume, 0 to 100) to write.
// Loading a station starts it, as the page did. Mistakes of the page's use (no station loaded, an
// unknown element) are ignored; a stream that cannot be played is told once per station, so the
// member can be shown a notice instead of silence.
#pragma once

#include "platform/MedyaDenetimi.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QAudioOutput;
class QMediaPlayer;

// What plays a network stream.
class YayinOynatici {
public:
    virtual ~YayinOynatici() = default;
    virtual void cal(const QUrl &adres) = 0;
    virtual void durdur() = 0;
    virtual void sesAyarla(int yuzde) = 0;
    // Called when a stream that was started cannot be played (no backend, no device, a stream error).
    std::function<void()> calinamadi;
};

// Plays with Qt Multimedia. The player is made on first use, and only after the media check said
// that a player can be made here; until then the last wish waits.
class QtYayinOynatici : public QObject, public YayinOynatici {
    Q_OBJECT
public:
    explicit QtYayinOynatici(const QString &denetimProgrami = MedyaDenetimi::varsayilanProgram(),
                             QObject *parent = nullptr);
    ~QtYayinOynatici() override;
    void cal(const QUrl &adres) override;
    void durdur() override;
    void sesAyarla(int yuzde) override;

private:
    void oynaticiyiKur();
    void sorunVar();

    MedyaDenetimi denetim_;
    QMediaPlayer *oynatici_ = nullptr;
    QAudioOutput *cikis_ = nullptr;
    QUrl bekleyen_;   // asked to play while the check runs
    int ses_ = 100;
};

class RadyoCalar : public QObject {
    Q_OBJECT
public:
    // Without a player the radio keeps its state and stays silent.
    explicit RadyoCalar(YayinOynatici *oynatici, QObject *parent = nullptr);
    ~RadyoCalar() override;

    // Loads the station with this stream address and starts it.
    void Navigate(const QString &yayinAdresi);
    void ElementClick(const QString &id);
    void SetElementValue(const QString &id, const QString &value);
    QString ElementValue(const QString &id) const;

    QString Istasyon() const { return istasyon_; }
    bool Caliyor() const { return caliyor_; }
    int Ses() const { return ses_; }

signals:
    // The station cannot be played here; raised once per station loaded.
    void Calinamiyor();

private:
    void Cal();
    void Durdur();

    YayinOynatici *oynatici_;
    QString istasyon_;
    bool caliyor_ = false;
    bool bildirildi_ = false;
    int ses_ = 100;
    QString sesDegeri_ = QStringLiteral("100");
};
