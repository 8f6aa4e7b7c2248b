/*
 * Runs the check program once and caches its answer. Callers that ask while it runs are queued.
 * bitti() settles the state and answers the queue exactly once, whether the end comes from the
 * process finishing, a failure to start, or the ten-second timeout.
 */
#include "platform/MedyaDenetimi.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

namespace {
constexpr int kEnUzunSureMs = 10000;
}

MedyaDenetimi::MedyaDenetimi(QString program, QObject *parent) : QObject(parent), program_(std::move(program)) {}

MedyaDenetimi::~MedyaDenetimi()
{
    if (surec_) {
        // The process is disconnected before it is killed, so its finished signal cannot reach
        // bitti() during destruction.
        surec_->disconnect(this);
        surec_->kill();
        surec_->waitForFinished(1000);
    }
}

QString MedyaDenetimi::varsayilanProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/gedikhan-medya");
}

void MedyaDenetimi::sor(QObject *context, std::function<void(bool)> sonuc)
{
    if (durum_ == Durum::Var || durum_ == Durum::Yok) {
        sonuc(durum_ == Durum::Var);
        return;
    }
    bekleyenler_.append({QPointer<QObject>(context), std::move(sonuc)});
    if (durum_ == Durum::Soruluyor)
        return;
    durum_ = Durum::Soruluyor;
    surec_ = new QProcess(this);
    surec_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    surec_->setStandardOutputFile(QProcess::nullDevice());
    sure_ = new QTimer(this);
    sure_->setSingleShot(true);
    // On timeout the process is disconnected before it is killed, so its later finished signal
    // cannot report a second result.
    connect(sure_, &QTimer::timeout, this, [this] {
        surec_->disconnect(this);
        surec_->kill();
        bitti(false);
    });
    connect(surec_, &QProcess::finished, this, [this](int kod, QProcess::ExitStatus nasil) {
        // A crash arrives here as CrashExit and counts as no playing, as does any nonzero exit
        // code.
        bitti(nasil == QProcess::NormalExit && kod == 0);
    });
    connect(surec_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError hata) {
        if (hata == QProcess::FailedToStart)
            bitti(false);
    });
    // bitti() stops the timer, so it is created before the process starts, in case a failure to
    // start is reported at once.
    sure_->start(kEnUzunSureMs);
    surec_->start(program_, QStringList());
}

void MedyaDenetimi::bitti(bool var)
{
    // Later or duplicate reports are ignored.
    if (durum_ != Durum::Soruluyor)
        return;
    durum_ = var ? Durum::Var : Durum::Yok;
    sure_->stop();
    surec_->deleteLater();
    surec_ = nullptr;
    // The state is set and the queue is emptied before any callback runs, so a callback that calls
    // sor() again is answered at once.
    const auto bekleyenler = std::exchange(bekleyenler_, {});
    for (const auto &[context, sonuc] : bekleyenler)
        if (context)
            sonuc(var);
}
