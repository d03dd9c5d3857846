#pragma once

// A desktop's session bus for the tests, never the machine's: a bus daemon of the test's own, with
// a configuration of its own (no services it could start), and a stand-in settings portal on it.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vostrel::test {

// The bus, for the whole test program: set as this process's session bus before anything connects.
class PrivateSessionBus final : public ::testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;

    // The address of the running bus.
    static QString address();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
};

// The stand-in portal (colourscheme_fake_portal), serving from construction to destruction.
class FakePortal final
{
public:
    // version: of the Settings interface (1: Read only, 2: ReadOne too); scheme: "0", "1", "2" or
    // "unset"; holding: answers nothing until answer() is called, as a portal still starting.
    FakePortal(int version, const QString &scheme, bool holding = false);
    ~FakePortal();
    FakePortal(const FakePortal &) = delete;
    FakePortal &operator=(const FakePortal &) = delete;

    // Sets the scheme anew, as the desktop's settings do when the reader changes them: the portal
    // sends SettingChanged. Returns once the portal has done so.
    void set(const QString &scheme);

    // Sends the answers held back, and answers at once from now on. Returns once it has.
    void answer();

private:
    QString line();
    QProcess m_process;
};

} // namespace vostrel::test
