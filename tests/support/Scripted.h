// Test doubles of the seams that ask the member or leave the program: they answer from a script
// and record what was asked.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Sounds.h"
#include "platform/SystemBrowser.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class ScriptedDialogs : public Dialogs {
public:
    // Answers for MessageDlg, in order; when none is left the default button (or Iptal) is taken.
    QList<int> answers;
    QStringList fileNames;   // answers for OpenFileName; none left means cancelled
    QStringList asked;       // every text shown, in order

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
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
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
