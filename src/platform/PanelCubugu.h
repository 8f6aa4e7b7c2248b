// A status bar of panels of fixed widths, drawn in colours of the window's own choice. Each panel
// is a label (so its text can be read), and a click anywhere on the bar names the panel under the
// mouse; a click right of the last panel counts as the last panel.
#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QWidget>

class QLabel;

class PanelCubugu : public QWidget {
    Q_OBJECT
public:
    explicit PanelCubugu(QWidget *parent = nullptr);

    void setPanels(const QList<QPair<QString, int>> &paneller);
    void setRenkler(const QColor &zemin, const QColor &yazi);
    int panelSayisi() const { return int(etiketler_.size()); }
    QString panelMetni(int i) const;
    // The panel under x; -1 when there is none (no panels, or left of the first).
    static int panelIndeksi(const QList<int> &genislikler, int x);
    int panelIndeksi(int x) const;
    // A passing message ("Bağlanıyor…") shown over the whole bar instead of the panels, which take
    // no clicks meanwhile; an empty text brings the panels back.
    void mesajGoster(const QString &mesaj);
    QString mesaj() const;

signals:
    void panelTiklandi(int panel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QList<QLabel *> etiketler_;
    QLabel *mesaj_ = nullptr;
    QList<int> genislikler_;
    QColor zemin_ = Qt::white;
    QColor yazi_ = Qt::black;
};
