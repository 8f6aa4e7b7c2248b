// Headers that nearly every translation unit of the client includes; precompiled once per target.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#ifdef GEDIKHAN_PCH_WIDGETS
#include <QColor>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#endif
#include <functional>
#include <memory>
#include <optional>
#include <vector>
