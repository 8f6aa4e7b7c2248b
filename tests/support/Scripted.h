// Test doubles of the seams that ask the member or leave the program: they answer from a script
// and record what was asked.
#pragma once

#include "platform/Dialogs.h"
#include "platform/RadyoCalar.h"
#include "platform/Sounds.h"
#include "platform/SystemBrowser.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>

class ScriptedDialogs : public Dialogs {
public:
    // Answers for MessageDlg, in order; when none is left the default button (or Iptal) is taken.
    QList<int> answers;
    QStringList fileNames;   // answers for OpenFileName; none left means cancelled
    QList<QColor> colors;    // answers for ColorDialog; none left means cancelled
    QStringList asked;       // every text shown, in order
    // What the member does in each modal window of the program's own, in order: the action gets the
    // shown window (visible, not running a loop of its own) and returns its result. When none is
    // left the window is closed at once as rejected.
    QList<std::function<int(QDialog *)>> modalActions;
    QStringList modals;      // objectName of every window shown modally, in order
    std::function<void()> whenAsked;   // called whenever the member is asked something

    void ShowMessage(QWidget *, const QString &text) override { asked.append(text); }
    int MessageDlg(QWidget *, const QString &text, Tur, const QList<int> &, const QStringList &,
                   int defaultButton) override
    {
        asked.append(text);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return defaultButton == Yok ? Iptal : defaultButton;
    }
    QString OpenFileName(QWidget *, const QString &caption, const QString &) override
    {
        asked.append(caption);
        if (whenAsked)
            whenAsked();
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QColor ColorDialog(QWidget *, const QColor &) override
    {
        asked.append(QStringLiteral("renk"));
        return colors.isEmpty() ? QColor() : colors.takeFirst();
    }
    int ShowModal(QDialog *dialog) override
    {
        modals.append(dialog->objectName());
        QPointer<QDialog> alive(dialog);
        dialog->show();
        int result = QDialog::Rejected;
        if (!modalActions.isEmpty())
            result = modalActions.takeFirst()(dialog);
        if (alive && alive->isVisible())
            alive->hide();
        return result;
    }
};

class RecordingBrowser : public SystemBrowser {
public:
    QList<QUrl> opened;
    void open(const QUrl &url) override { opened.append(url); }
};

class RecordingSounds : public Sounds {
public:
    QStringList known = {QStringLiteral("basla"), QStringLiteral("masagir"), QStringLiteral("tas"),
                         QStringLiteral("titresim"), QStringLiteral("yanatas")};
    QStringList played;
    bool has(const QString &name) const override { return known.contains(name.toLower()); }
    void play(const QString &name) override { played.append(name.toLower()); }
};

class RecordingStream : public YayinOynatici {
public:
    QList<QUrl> played;   // every stream started, in order
    int stops = 0;
    int volume = 100;
    void cal(const QUrl &adres) override { played.append(adres); }
    void durdur() override { ++stops; }
    void sesAyarla(int yuzde) override { volume = yuzde; }
};
