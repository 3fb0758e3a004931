#pragma once
// A temporary program folder for one test: the program folder points at it
// and today's date is fixed, both restored when the test ends.

#include "common/clock.h"
#include "platform/paths.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

class TestFolder {
public:
    explicit TestFolder(const QDate& today = QDate(2024, 3, 15))
    {
        platform::SetProgramFolder(m_dir.path());
        common::SetToday(today);
    }
    ~TestFolder()
    {
        platform::SetProgramFolder(QString());
        common::SetToday(QDate());
    }
    // Full path of a file in the folder.
    QString Path(const QString& name) const { return platform::ProgramFolder() + name; }
    QByteArray Read(const QString& name) const
    {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    bool Exists(const QString& name) const { return QFile::exists(Path(name)); }

private:
    QTemporaryDir m_dir;
};
