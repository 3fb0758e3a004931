#pragma once
// The shell's windows as the program creates them (login, start menu,
// change password) over a temporary program folder holding a password
// store, with the recording dialog host.

#include "shell/crypt.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"

#include "recording_host.h"
#include "test_folder.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class ShellForms : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingHost host;
    std::unique_ptr<TfrmPassword> login;
    std::unique_ptr<TfrmAvvio> menu;
    std::unique_ptr<TfrmCambiaPassword> change;

    void SetUp() override
    {
        WriteStore("CHIAVEDIACCESS");
        login = std::make_unique<TfrmPassword>();
        frmPassword = login.get();
        menu = std::make_unique<TfrmAvvio>();
        frmAvvio = menu.get();
        change = std::make_unique<TfrmCambiaPassword>();
        frmCambiaPassword = change.get();
        login->show();
    }

    void TearDown() override
    {
        frmPassword = nullptr;
        frmAvvio = nullptr;
        frmCambiaPassword = nullptr;
    }

    void WriteStore(const QString& plain)
    {
        folder.Write("unins000.dll", "[Accesso]\r\nValore=" + TCrypt::Encripta(plain).toLatin1() + "\r\n");
    }
    QByteArray Store() const { return folder.Read("unins000.dll"); }

    void Login(const QString& typed)
    {
        login->txtPassword->setText(typed);
        login->cmdOKClick();
    }
};

// Runs the event loop, doing `action` once it runs; returns the loop's exit
// code: 0 when the program was asked to end, 99 when nothing ended it.
inline int RunEventLoop(const std::function<void()>& action)
{
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(500);
    return QCoreApplication::exec();
}

// Makes the password store impossible to replace for as long as it lives:
// the folder loses its write permission, or, for the superuser (whom
// permissions do not stop), the store file is made immutable.
class UnwritableStore {
public:
    UnwritableStore(const QString& folder, const QString& file) : m_folder(folder), m_file(file)
    {
        if (geteuid() != 0) {
            m_chmod = ::chmod(m_folder.toLocal8Bit().constData(), 0555) == 0;
            m_ok = m_chmod;
        } else {
            m_ok = SetImmutable(true);
        }
    }
    ~UnwritableStore()
    {
        if (m_chmod)
            ::chmod(m_folder.toLocal8Bit().constData(), 0755);
        else if (m_ok)
            SetImmutable(false);
    }
    bool Ok() const { return m_ok; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(m_file.toLocal8Bit().constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    QString m_folder, m_file;
    bool m_ok = false;
    bool m_chmod = false;
};
