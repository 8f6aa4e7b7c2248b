// Whether Qt Multimedia can play on this machine. A media backend without its plugins, or a broken
// one, can take the process down when a player is made, so the answer comes from the small program
// gedikhan-medya run in a process of its own, once per run. A check that crashes, hangs, cannot be
// started or finds no device to play on means: no playing.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QProcess;
class QTimer;

class MedyaDenetimi : public QObject {
    Q_OBJECT
public:
    enum class Durum { Bilinmiyor, Soruluyor, Var, Yok };

    explicit MedyaDenetimi(QString program, QObject *parent = nullptr);
    ~MedyaDenetimi() override;

    // The check program next to the client's own executable.
    static QString varsayilanProgram();

    Durum durum() const { return durum_; }
    // Calls sonuc(usable) on this thread once the answer is known: at once when it is, otherwise
    // after the check (unless context is gone by then).
    void sor(QObject *context, std::function<void(bool)> sonuc);

private:
    void bitti(bool var);

    QString program_;
    Durum durum_ = Durum::Bilinmiyor;
    QProcess *surec_ = nullptr;
    QTimer *sure_ = nullptr;
    QList<QPair<QPointer<QObject>, std::function<void(bool)>>> bekleyenler_;
};
